/*
 * Turns catalogue JSON, given as text or as a file path, into a LevelCatalogue or an error
 * message. Both entry points pass readCatalogue to the engine's content reader, and readCatalogue
 * takes the chat kind first, then the two lists through readList and readKind. The helpers report
 * a bad value through the reader's fail and carry on, so one bad entry does not stop the rest from
 * being checked.
 */
#include "game/flow/LevelCatalogue.h"

#include "engine/data/ContentFile.h"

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
    // Asked only while the reader is still ok, so an earlier failure is not also reported as an
    // empty list.
    if (r.ok() && items.empty()) r.fail(key, "the list is empty; it needs at least one level kind");
    for (auto& item : items)
        if (auto kind = readKind(item)) out.push_back(*kind);
    return out;
}

void readCatalogue(eng::FieldReader& r, LevelCatalogue& c) {
    r.onlyKeys({"chat", "rotation", "special"});
    if (r.need("chat", "the chat level kind")) {
        // The kind is checked but not stored: c.chat keeps its default, Messenger, which is the
        // one value accepted here.
        auto chat = readKind(r.at("chat"));
        if (chat && *chat != TypeLevel::Messenger)
            r.fail("chat", "the chat record must be \"Messenger\", got " + eng::jsonExcerpt(*r.value("chat")));
    }
    c.rotation = readList(r, "rotation");
    c.special = readList(r, "special");
}

LevelCatalogueResult resultOf(std::optional<LevelCatalogue> c, const std::string& error) {
    if (c) return {std::move(c), {}};
    return {std::nullopt, error};
}

}  // namespace

LevelCatalogueResult parseLevelCatalogueText(std::string_view text, std::string_view fileName) {
    std::string error;
    return resultOf(eng::parseContent<LevelCatalogue>(text, std::string(fileName), error, readCatalogue), error);
}

LevelCatalogueResult loadLevelCatalogueFile(const std::string& path) {
    std::string name = std::filesystem::path(path).filename().string();
    std::string error;
    return resultOf(eng::loadContent<LevelCatalogue>(path, name, error, readCatalogue), error);
}

}  // namespace game
