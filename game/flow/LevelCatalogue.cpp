#include "game/flow/LevelCatalogue.h"

#include "engine/data/FieldReader.h"
#include "engine/data/JsonFile.h"
#include "engine/platform/AssetFile.h"

#include <filesystem>

namespace game {

namespace {

// `r` reads one value: a kind name.
std::optional<TypeLevel> readKind(eng::FieldReader r) {
    const nlohmann::json* v = r.value();
    if (!v) return std::nullopt;
    if (!v->is_string()) {
        r.fail({}, "expected a level kind name, got " + eng::jsonExcerpt(*v));
        return std::nullopt;
    }
    auto kind = typeLevelFromName(v->get_ref<const std::string&>());
    if (!kind) r.fail({}, "unknown kind " + eng::jsonExcerpt(*v) + " (known: " + knownTypeLevelNames() + ")");
    return kind;
}

std::vector<TypeLevel> readList(eng::FieldReader& r, const char* key) {
    std::vector<TypeLevel> out;
    if (!r.need(key, "list of level kinds")) return out;
    auto items = r.items(key);
    if (r.ok() && items.empty()) r.fail(key, "the list is empty; it needs at least one level kind");
    for (auto& item : items)
        if (auto kind = readKind(item)) out.push_back(*kind);
    return out;
}

}  // namespace

LevelCatalogueResult parseLevelCatalogue(const nlohmann::json& doc, std::string_view fileName) {
    std::string file(fileName);
    if (!doc.is_object()) return {std::nullopt, file + ": top level: expected an object with chat, rotation and special"};
    eng::FieldReader r(doc, file);
    r.onlyKeys({"chat", "rotation", "special"});
    LevelCatalogue c;
    if (r.need("chat", "the chat level kind")) {
        auto chat = readKind(r.at("chat"));
        if (chat && *chat != TypeLevel::Messenger)
            r.fail("chat", "the chat record must be \"Messenger\", got " + eng::jsonExcerpt(doc["chat"]));
    }
    c.rotation = readList(r, "rotation");
    c.special = readList(r, "special");
    if (!r.ok()) return {std::nullopt, r.error()};
    return {c, {}};
}

LevelCatalogueResult parseLevelCatalogueText(std::string_view text, std::string_view fileName) {
    nlohmann::json doc;
    std::string error;
    if (!eng::parseJsonText(text, std::string(fileName), doc, error)) return {std::nullopt, error};
    return parseLevelCatalogue(doc, fileName);
}

LevelCatalogueResult loadLevelCatalogueFile(const std::string& path) {
    std::string name = std::filesystem::path(path).filename().string();
    std::string error;
    auto text = eng::readAssetFile(path, error);
    if (!text) return {std::nullopt, name + ": cannot be read (" + path + ")"};
    return parseLevelCatalogueText(*text, name);
}

}  // namespace game
