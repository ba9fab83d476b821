// One character of the catalogue the choose-name puzzle draws from: a picture, the right
// name and a plausible wrong name shown beside it.
#pragma once

#include <string>

#include "engine/render/Sprite.h"

namespace game {

struct CharacterInfo {
    int ID = 0;             // index in the catalogue; set when the catalogue is read
    eng::Sprite Avatar;     // the character's picture (a colour emoji)
    std::string Name;       // the right name
    std::string WrongName;  // a plausible wrong one
};

}  // namespace game
