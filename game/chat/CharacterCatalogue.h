// The faces and names of the story levels, read from content/characters.json:
//     { "avatars": ["🙂", "😎", ...],
//       "characters": [ {"emoji": "🧛", "name": "Dracula", "wrongName": "Frankenstein"}, ... ] }
// "avatars" are the pictures conversations name by index (AvatarConfig); "characters" the
// choose-name catalogue (CharacterConfig). Both lists must be non-empty; the puzzle needs
// at least kMinCharacters distinct characters, and every right name must be unique and
// differ from its wrong name, or the puzzle would have two right answers.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fwd.h"

namespace game {

class AvatarConfig;
class CharacterConfig;

struct CharacterCatalogue {
    static constexpr int kMinCharacters = 3;
    static constexpr float kAvatarSize = 1.0f;  // world units: 100 canvas units

    struct Character {
        std::string emoji, name, wrongName;
    };
    std::vector<std::string> avatars;  // one emoji each
    std::vector<Character> characters;

    // On bad data: nothing, and `error` = "<file>: <place>: <what is wrong>".
    static std::optional<CharacterCatalogue> Parse(std::string_view text, const std::string& file, std::string& error);
    static std::optional<CharacterCatalogue> Load(const std::string& path, std::string& error);

    void fill(AvatarConfig& avatars) const;
    void fill(CharacterConfig& characters) const;
};

// The world's AvatarConfig and CharacterConfig, filled from `catalogue`; they are made on
// a "Characters" object in the active scene when the world has none yet (they then live
// as long as that scene). Level kinds call this from their build step.
void installCharacters(eng::World& world, const CharacterCatalogue& catalogue);

}  // namespace game
