/*
 * Reads the avatar and character lists from JSON, checks them and copies them into the two config
 * components. Parse and Load differ only in where the text comes from; both hand it to
 * readCatalogue, so the same rules apply to each. installCharacters is the last step and takes a
 * catalogue that has already been read.
 */
#include "game/chat/CharacterCatalogue.h"

#include <set>

#include "engine/core/World.h"
#include "engine/data/ContentFile.h"
#include "game/chat/AvatarConfig.h"
#include "game/chat/CharacterConfig.h"

namespace game {

namespace {

// The limit counts UTF-8 bytes, not characters: four people at 4 bytes and three joiners at 3
// bytes make the 25.
constexpr std::size_t kMaxEmojiBytes = 40;  // the longest ZWJ family sequence is 25 bytes

// Returns the reason for a refusal, or an empty string when the text passes.
std::string checkEmoji(const std::string& e) {
    if (e.empty()) return "must not be empty";
    if (e.size() > kMaxEmojiBytes) return "must be one emoji (got a text of " + std::to_string(e.size()) + " bytes)";
    return {};
}

void readCharacters(eng::FieldReader& top, CharacterCatalogue& out) {
    std::set<std::string> names;
    for (eng::FieldReader r : top.objects("characters")) {
        r.onlyKeys({"emoji", "name", "wrongName"});
        CharacterCatalogue::Character c;
        for (auto key : {"emoji", "name", "wrongName"}) r.need(key);
        r.text("emoji", c.emoji);
        r.text("name", c.name, false);
        r.text("wrongName", c.wrongName, false);
        // Leaves before the checks below, which need all three fields to have been read.
        if (!r.ok()) return;
        if (std::string why = checkEmoji(c.emoji); !why.empty()) return r.fail("emoji", why);
        if (c.name == c.wrongName) return r.fail("wrongName", "must differ from the right name");
        // insert reports false when the name is already in the set. Only right names are
        // collected, so wrong names may repeat.
        if (!names.insert(c.name).second) return r.fail("name", "\"" + c.name.substr(0, 24) + "\" is used twice");
        out.characters.push_back(std::move(c));
    }
    // Reached only if no character was refused; a list of two valid ones fails here with "got 2".
    if (top.ok() && out.characters.size() < std::size_t(CharacterCatalogue::kMinCharacters))
        top.fail("characters", "must hold at least " + std::to_string(CharacterCatalogue::kMinCharacters) +
                                   " characters (got " + std::to_string(out.characters.size()) + ")");
}

void readCatalogue(eng::FieldReader& top, CharacterCatalogue& out) {
    top.onlyKeys({"avatars", "characters"});
    top.need("avatars");
    top.need("characters");
    top.textList("avatars", out.avatars);
    if (top.ok() && out.avatars.empty()) top.fail("avatars", "must hold at least one emoji");
    // The loop ends at the first bad entry, and the place counts from zero: the third avatar is
    // reported as avatars[2].
    for (std::size_t i = 0; top.ok() && i < out.avatars.size(); ++i)
        if (std::string why = checkEmoji(out.avatars[i]); !why.empty())
            top.fail("avatars[" + std::to_string(i) + "]", why);
    readCharacters(top, out);
}

}  // namespace

std::optional<CharacterCatalogue> CharacterCatalogue::Parse(std::string_view text, const std::string& file,
                                                            std::string& error) {
    return eng::parseContent<CharacterCatalogue>(text, file, error, readCatalogue);
}

std::optional<CharacterCatalogue> CharacterCatalogue::Load(const std::string& path, std::string& error) {
    return eng::loadContent<CharacterCatalogue>(path, error, readCatalogue);
}

// Clearing first keeps a second fill from appending. List order is kept because GetAvatar looks
// pictures up by position.
void CharacterCatalogue::fill(AvatarConfig& config) const {
    config._allAvatars.clear();
    for (const auto& e : avatars) config._allAvatars.push_back(eng::Sprite::emoji(e, kAvatarSize));
}

// Each id is the list's size before the entry is added, so ids run 0, 1, 2 and match the
// positions.
void CharacterCatalogue::fill(CharacterConfig& config) const {
    config._characterInfos.clear();
    for (const auto& c : characters)
        config._characterInfos.push_back(CharacterInfo{int(config._characterInfos.size()),
                                                       eng::Sprite::emoji(c.emoji, kAvatarSize), c.name, c.wrongName});
}

void installCharacters(eng::World& world, const CharacterCatalogue& catalogue) {
    AvatarConfig* avatars = world.services().find<AvatarConfig>();
    CharacterConfig* characters = world.services().find<CharacterConfig>();
    // The holder object is made only if a config is missing, and an existing config is refilled in
    // place.
    if (!avatars || !characters) {
        auto& holder = world.createObject("Characters");
        if (!avatars) avatars = &holder.addComponent<AvatarConfig>();
        if (!characters) characters = &holder.addComponent<CharacterConfig>();
    }
    catalogue.fill(*avatars);
    catalogue.fill(*characters);
}

}  // namespace game
