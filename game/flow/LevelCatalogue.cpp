#include "game/flow/LevelCatalogue.h"

#include "engine/platform/AssetFile.h"

#include <filesystem>

namespace game {

namespace {

struct Failure {
    std::string message;
};

std::string quoted(const nlohmann::json& v) {
    return v.is_string() ? "\"" + v.get<std::string>() + "\"" : v.dump();
}

TypeLevel readKind(const nlohmann::json& v, const std::string& place) {
    if (!v.is_string()) throw Failure{place + ": expected a level kind name, got " + v.dump()};
    auto kind = typeLevelFromName(v.get<std::string>());
    if (!kind)
        throw Failure{place + ": unknown kind " + quoted(v) + " (known: " + knownTypeLevelNames() + ")"};
    return *kind;
}

std::vector<TypeLevel> readList(const nlohmann::json& doc, const char* key) {
    auto it = doc.find(key);
    if (it == doc.end()) throw Failure{std::string(key) + ": missing list of level kinds"};
    if (!it->is_array()) throw Failure{std::string(key) + ": expected a list of level kinds, got " + it->dump()};
    if (it->empty()) throw Failure{std::string(key) + ": the list is empty; it needs at least one level kind"};
    std::vector<TypeLevel> out;
    for (std::size_t i = 0; i < it->size(); ++i)
        out.push_back(readKind((*it)[i], std::string(key) + "[" + std::to_string(i) + "]"));
    return out;
}

LevelCatalogue read(const nlohmann::json& doc) {
    if (!doc.is_object()) throw Failure{"top level: expected an object with chat, rotation and special"};
    LevelCatalogue c;
    auto chat = doc.find("chat");
    if (chat == doc.end()) throw Failure{"chat: missing the chat level kind"};
    c.chat = readKind(*chat, "chat");
    if (c.chat != TypeLevel::Messenger)
        throw Failure{"chat: the chat record must be \"Messenger\", got " + quoted(*chat)};
    c.rotation = readList(doc, "rotation");
    c.special = readList(doc, "special");
    return c;
}

}  // namespace

LevelCatalogueResult parseLevelCatalogue(const nlohmann::json& doc, std::string_view fileName) {
    try {
        return {read(doc), {}};
    } catch (const Failure& f) {
        return {std::nullopt, std::string(fileName) + ": " + f.message};
    }
}

LevelCatalogueResult parseLevelCatalogueText(std::string_view text, std::string_view fileName) {
    auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) return {std::nullopt, std::string(fileName) + ": not valid JSON"};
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
