// The designers' sound table, content/audio/sounds.json: the clips of each sound kind's
// cue (interchangeable takes, one picked per play) and the music track of each scene.
//
//   { "effects": { "SFX_Click": ["click_1.wav", "click_2.wav"], ... },
//     "music": { "Gameplay": "music_calm.wav" } }
//
// Every sound kind must have at least one clip, and every clip must load: a bad table is
// one error naming the file, the place and the fault.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/events/TypeSound.h"

namespace game {

struct SoundTable {
    std::map<TypeSound, std::vector<std::string>> effects;
    std::map<std::string, std::string> music;  // scene name -> clip

    static constexpr const char* kFile = "audio/sounds.json";
    // Clips are read from the folder of `path`.
    static std::optional<SoundTable> Load(const std::string& path, std::string& error);
};

const char* typeSoundName(TypeSound kind);  // "SFX_Click", ...

}  // namespace game
