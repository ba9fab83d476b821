#include "game/notifications/NotificationConfig.h"

#include <filesystem>

#include "engine/data/FieldReader.h"
#include "engine/data/JsonFile.h"

namespace game {

namespace {

constexpr int kLongestPattern = 64;

bool readPattern(const nlohmann::json& record, eng::FieldReader& r, std::vector<std::int64_t>& out) {
    auto it = record.find("virationPattern");
    if (it == record.end()) return true;
    if (!it->is_array() || it->size() > std::size_t(kLongestPattern)) {
        r.fail("virationPattern", "must be an array of at most 64 whole milliseconds");
        return false;
    }
    for (const auto& v : *it) {
        if (!v.is_number_integer() || v.get<std::int64_t>() < 0 || v.get<std::int64_t>() > 60000) {
            r.fail("virationPattern", "must hold whole milliseconds from 0 to 60000");
            return false;
        }
        out.push_back(v.get<std::int64_t>());
    }
    return true;
}

std::optional<NotiData> readRecord(const nlohmann::json& record, const std::string& place, std::string& error) {
    eng::FieldReader r(record, place);
    NotiData d;
    if (!record.is_object()) {
        error = place + ": must be an object";
        return std::nullopt;
    }
    r.onlyKeys({"notiType", "channelID", "channelName", "channelDes", "canShowBadge", "canBypassDnd",
                "enableLights", "enableVibration", "virationPattern", "explicitID", "title", "content", "group",
                "smallIconName", "largeIconName"});
    r.choice("notiType", d.notiType,
             {{"Monday_Thursday", NotiType::Monday_Thursday}, {"Friday", NotiType::Friday},
              {"Weekend", NotiType::Weekend}});
    if (r.ok() && !r.has("notiType")) r.fail("notiType", "is missing (Monday_Thursday, Friday or Weekend)");
    r.text("channelID", d.channelID, false);
    if (r.ok() && d.channelID.empty()) r.fail("channelID", "is missing");
    r.text("channelName", d.channelName);
    r.text("channelDes", d.channelDes);
    r.boolean("canShowBadge", d.canShowBadge);
    r.boolean("canBypassDnd", d.canBypassDnd);
    r.boolean("enableLights", d.enableLights);
    r.boolean("enableVibration", d.enableVibration);
    readPattern(record, r, d.virationPattern);
    r.integer("explicitID", d.explicitID, 0, 2147483647);
    r.text("title", d.title);
    r.textList("content", d.content);
    if (r.ok() && d.content.empty()) r.fail("content", "must hold at least one text");
    r.text("group", d.group);
    r.text("smallIconName", d.smallIconName);
    r.text("largeIconName", d.largeIconName);
    if (!r.ok()) {
        error = r.error();
        return std::nullopt;
    }
    return d;
}

}  // namespace

const NotiData* NotificationConfig::FindByType(NotiType type) const {
    for (const NotiData& d : dataList)
        if (d.notiType == type) return &d;
    return nullptr;
}

std::optional<std::vector<NotiData>> NotificationConfig::Load(const std::string& path, std::string& error) {
    nlohmann::json json;
    std::string file = std::filesystem::path(path).filename().string();
    switch (eng::readJsonFile(path, json, error)) {
        case eng::JsonFileStatus::Missing: error = file + ": is missing"; return std::nullopt;
        case eng::JsonFileStatus::Invalid: return std::nullopt;
        case eng::JsonFileStatus::Ok: break;
    }
    if (!json.is_object() || !json.contains("records") || json.size() != 1 || !json["records"].is_array()) {
        error = file + ": must be an object with one key, \"records\", an array of reminder kinds";
        return std::nullopt;
    }
    std::vector<NotiData> out;
    const auto& records = json["records"];
    for (std::size_t i = 0; i < records.size(); ++i) {
        std::string place = file + ": records[" + std::to_string(i) + "]";
        auto d = readRecord(records[i], place, error);
        if (!d) return std::nullopt;
        for (const NotiData& seen : out)
            if (seen.notiType == d->notiType) {
                error = place + ": notiType: " + std::string(toString(d->notiType)) + " appears twice";
                return std::nullopt;
            }
        out.push_back(std::move(*d));
    }
    return out;
}

}  // namespace game
