// One kind of reminder: the notification channel it goes to, its title, its texts and
// icons. The channel options, vibration pattern, explicit identifier and group are kept
// with the record but not passed on by the game.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/notifications/NotiType.h"

namespace game {

struct NotiData {
    std::string channelID, channelName, channelDes;
    bool canShowBadge = false, canBypassDnd = false, enableLights = false, enableVibration = false;
    std::vector<std::int64_t> virationPattern;
    int explicitID = 0;
    std::string title;
    std::vector<std::string> content;  // used when the built-in pools are off; never empty
    std::string group;
    std::string smallIconName, largeIconName;
    game::NotiType notiType = game::NotiType::NONE;

    const std::string& ChannelID() const { return channelID; }
    const std::string& ChannelName() const { return channelName; }
    const std::string& ChannelDes() const { return channelDes; }
    const std::string& Title() const { return title; }
    const std::vector<std::string>& Content() const { return content; }
    const std::string& Group() const { return group; }
    const std::string& SmallIconName() const { return smallIconName; }
    const std::string& LargeIconName() const { return largeIconName; }
    game::NotiType NotiType() const { return notiType; }
};

}  // namespace game
