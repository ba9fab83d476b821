#include "game/chat/CharacterCatalogue.h"

#include <set>

#include "engine/core/World.h"
#include "engine/platform/AssetFile.h"
#include "game/chat/AvatarConfig.h"
#include "game/chat/CharacterConfig.h"
#include "game/chat/ContentJson.h"

namespace game {

namespace {

constexpr std::size_t kMaxEmojiBytes = 40;  // the longest ZWJ family sequence is 25 bytes

std::string checkEmoji(const std::string& e) {
    if (e.empty()) return "must not be empty";
    if (e.size() > kMaxEmojiBytes) return "must be one emoji (got a text of " + std::to_string(e.size()) + " bytes)";
    return {};
}

}  // namespace

std::optional<CharacterCatalogue> CharacterCatalogue::Parse(std::string_view text, const std::string& file,
                                                            std::string& error) {
    auto doc = content::parse(text, file, error);
    if (!doc) return std::nullopt;
    eng::FieldReader top(*doc, file);
    top.onlyKeys({"avatars", "characters"});
    content::require(top, "avatars");
    content::require(top, "characters");
    CharacterCatalogue out;
    top.textList("avatars", out.avatars);
    if (top.ok() && out.avatars.empty()) top.fail("avatars", "must hold at least one emoji");
    for (std::size_t i = 0; top.ok() && i < out.avatars.size(); ++i)
        if (std::string why = checkEmoji(out.avatars[i]); !why.empty())
            top.fail("avatars[" + std::to_string(i) + "]", why);
    if (!top.ok()) {
        error = top.error();
        return std::nullopt;
    }

    std::set<std::string> names;
    bool ok = content::readObjectList(*doc, "characters", file, error, [&](eng::FieldReader& r, std::size_t) {
        r.onlyKeys({"emoji", "name", "wrongName"});
        Character c;
        for (auto key : {"emoji", "name", "wrongName"}) content::require(r, key);
        r.text("emoji", c.emoji);
        r.text("name", c.name, false);
        r.text("wrongName", c.wrongName, false);
        if (!r.ok()) return;
        if (std::string why = checkEmoji(c.emoji); !why.empty()) return r.fail("emoji", why);
        if (c.name == c.wrongName) return r.fail("wrongName", "must differ from the right name");
        if (!names.insert(c.name).second) return r.fail("name", "\"" + c.name.substr(0, 24) + "\" is used twice");
        out.characters.push_back(std::move(c));
    });
    if (!ok) return std::nullopt;
    if (out.characters.size() < std::size_t(kMinCharacters)) {
        error = file + ": characters: must hold at least " + std::to_string(kMinCharacters) + " characters (got " +
                std::to_string(out.characters.size()) + ")";
        return std::nullopt;
    }
    return out;
}

std::optional<CharacterCatalogue> CharacterCatalogue::Load(const std::string& path, std::string& error) {
    auto text = eng::readAssetFile(path, error);
    if (!text) return std::nullopt;
    return Parse(*text, path, error);
}

void CharacterCatalogue::fill(AvatarConfig& config) const {
    config._allAvatars.clear();
    for (const auto& e : avatars) config._allAvatars.push_back(eng::Sprite::emoji(e, kAvatarSize));
}

void CharacterCatalogue::fill(CharacterConfig& config) const {
    config._characterInfos.clear();
    for (const auto& c : characters)
        config._characterInfos.push_back(CharacterInfo{int(config._characterInfos.size()),
                                                       eng::Sprite::emoji(c.emoji, kAvatarSize), c.name, c.wrongName});
}

void installCharacters(eng::World& world, const CharacterCatalogue& catalogue) {
    AvatarConfig* avatars = world.services().find<AvatarConfig>();
    CharacterConfig* characters = world.services().find<CharacterConfig>();
    if (!avatars || !characters) {
        auto& holder = world.createObject("Characters");
        if (!avatars) avatars = &holder.addComponent<AvatarConfig>();
        if (!characters) characters = &holder.addComponent<CharacterConfig>();
    }
    catalogue.fill(*avatars);
    catalogue.fill(*characters);
}

}  // namespace game
