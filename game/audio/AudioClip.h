// One playable sound: the name of a WAV file under content/audio. The audio manager that
// decodes and plays clips comes with the engine's audio module; until then a clip is only
// its name.
#pragma once

#include <string>

namespace game {

struct AudioClip {
    std::string name;
    bool operator==(const AudioClip&) const = default;
};

}  // namespace game
