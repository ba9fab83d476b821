// The choose-name level kind (TypeLevel::ChooseName): its characters are the chat's
// catalogue (content/characters.json, installed into the world's CharacterConfig); builds
// the inactive "UIChooseName" widget in the in-game panel (a title, a character card and two
// name buttons under it, a cheer for right answers); starting calls UIChooseName::Init(counter).
#pragma once

#include "engine/core/Fwd.h"

namespace game {
struct CharacterCatalogue;
}

namespace game::puzzles {

class UIChooseName;

inline constexpr const char* kChooseNameRoot = "UIChooseName";

void registerChooseName(eng::World& world);
UIChooseName& buildChooseName(eng::World& world, const CharacterCatalogue& characters);

}  // namespace game::puzzles
