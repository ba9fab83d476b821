/*
 * Turns the reminder content file into a list of NotiData and finds records in such a list by
 * kind. Load passes readRecords to eng::loadContent as the parser; readRecords runs readRecord on
 * each object, and both report problems through the FieldReader they hold. Reading stops at the
 * first record that failed.
 */
#include "game/notifications/NotificationConfig.h"

#include <filesystem>

#include "engine/data/ContentFile.h"

namespace game {

namespace {

constexpr int kLongestPattern = 64;

// A missing key returns true and leaves out untouched, so the pattern is optional. readRecord
// ignores the result, because a failure also goes through r.fail and readRecords then sees it in
// r.ok().
bool readPattern(eng::FieldReader& r, std::vector<std::int64_t>& out) {
    const nlohmann::json* it = r.value("virationPattern");
    if (!it) return true;
    if (!it->is_array() || it->size() > std::size_t(kLongestPattern)) {
        r.fail("virationPattern", "must be an array of at most 64 whole milliseconds");
        return false;
    }
    for (const auto& v : *it) {
        // The type is tested before get, which would otherwise convert a fraction to a whole
        // number. 1500.5 fails on type and 60001 on range, while 0 and 60000 both pass.
        if (!v.is_number_integer() || v.get<std::int64_t>() < 0 || v.get<std::int64_t>() > 60000) {
            r.fail("virationPattern", "must hold whole milliseconds from 0 to 60000");
            return false;
        }
        out.push_back(v.get<std::int64_t>());
    }
    return true;
}

void readRecord(eng::FieldReader& r, NotiData& d) {
    r.onlyKeys({"notiType", "channelID", "channelName", "channelDes", "canShowBadge", "canBypassDnd",
                "enableLights", "enableVibration", "virationPattern", "explicitID", "title", "content", "group",
                "smallIconName", "largeIconName"});
    r.choice("notiType", d.notiType,
             {{"Monday_Thursday", NotiType::Monday_Thursday}, {"Friday", NotiType::Friday},
              {"Weekend", NotiType::Weekend}});
    // The r.ok() guard keeps this message for records in which nothing has failed yet.
    if (r.ok() && !r.has("notiType")) r.fail("notiType", "is missing (Monday_Thursday, Friday or Weekend)");
    r.text("channelID", d.channelID, false);
    if (r.ok() && d.channelID.empty()) r.fail("channelID", "is missing");
    r.text("channelName", d.channelName);
    r.text("channelDes", d.channelDes);
    r.boolean("canShowBadge", d.canShowBadge);
    r.boolean("canBypassDnd", d.canBypassDnd);
    r.boolean("enableLights", d.enableLights);
    r.boolean("enableVibration", d.enableVibration);
    readPattern(r, d.virationPattern);
    r.integer("explicitID", d.explicitID, 0, 2147483647);
    r.text("title", d.title);
    r.textList("content", d.content);
    if (r.ok() && d.content.empty()) r.fail("content", "must hold at least one text");
    r.text("group", d.group);
    r.text("smallIconName", d.smallIconName);
    r.text("largeIconName", d.largeIconName);
}

void readRecords(eng::FieldReader& top, std::vector<NotiData>& out) {
    top.onlyKeys({"records"});
    top.need("records");
    for (eng::FieldReader r : top.objects("records")) {
        NotiData d;
        readRecord(r, d);
        if (!r.ok()) return;
        // Accepted records all differ in kind, so with three kinds this loop compares at most
        // three times.
        for (const NotiData& seen : out)
            if (seen.notiType == d.notiType)
                return r.fail("notiType", std::string(toString(d.notiType)) + " appears twice");
        out.push_back(std::move(d));
    }
}

}  // namespace

// The pointer leads into dataList and lasts only until that vector changes.
const NotiData* NotificationConfig::FindByType(NotiType type) const {
    for (const NotiData& d : dataList)
        if (d.notiType == type) return &d;
    return nullptr;
}

std::optional<std::vector<NotiData>> NotificationConfig::Load(const std::string& path, std::string& error) {
    std::string file = std::filesystem::path(path).filename().string();
    return eng::loadContent<std::vector<NotiData>>(path, file, error, readRecords);
}

}  // namespace game
