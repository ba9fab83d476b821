#include "game/minigames/ContentFile.h"

#include "engine/platform/AssetFile.h"

namespace game {

std::string jsonTypeName(const nlohmann::json& v) { return v.type_name(); }

std::optional<nlohmann::json> parseContent(const std::string& path, std::string& error) {
    auto text = eng::readAssetFile(path, error);
    if (!text) return std::nullopt;
    try {
        nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
        if (!doc.is_discarded()) return doc;
    } catch (const nlohmann::json::exception&) {
        // a number beyond double range throws even with exceptions off
    }
    error = path + ": document: not valid JSON";
    return std::nullopt;
}

}  // namespace game
