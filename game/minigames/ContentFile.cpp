/*
 * Joins reading and parsing of a content file, so either failure reaches readContent the same way:
 * no document, and the reason already in `error`.
 */
#include "game/minigames/ContentFile.h"

#include "engine/data/JsonFile.h"
#include "engine/platform/AssetFile.h"

namespace game {

std::string jsonTypeName(const nlohmann::json& v) { return v.type_name(); }

std::optional<nlohmann::json> parseContent(const std::string& path, std::string& error) {
    auto text = eng::readAssetFile(path, error);  // inside the app package on a phone
    if (!text) return std::nullopt;
    nlohmann::json doc;
    if (!eng::parseJsonText(*text, path, doc, error)) return std::nullopt;
    return doc;
}

}  // namespace game
