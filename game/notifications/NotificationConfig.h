// The kinds of reminders, as designers write them in content/notifications.json:
//
//   {"records": [{"notiType": "Friday", "channelID": "friday", "channelName": "Friday",
//                 "channelDes": "...", "title": "...", "content": ["..."],
//                 "smallIconName": "icon_small", "largeIconName": "icon_large"}, ...]}
//
// Optional keys: the channel options (canShowBadge, canBypassDnd, enableLights,
// enableVibration), virationPattern (whole milliseconds), explicitID and group. A record
// must have a channel identifier and a non-empty list of texts, and each kind appears at
// most once.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/AssetRegistry.h"
#include "game/notifications/NotiData.h"

namespace game {

class NotificationConfig : public eng::DataAsset {
public:
    static constexpr const char* kAssetName = "NotificationConfig";

    std::vector<NotiData> dataList;

    // The first record of the kind, or null.
    const NotiData* FindByType(NotiType type) const;

    // The records of the file; on bad data nothing, with `error` set to the one message.
    static std::optional<std::vector<NotiData>> Load(const std::string& path, std::string& error);
};

}  // namespace game
