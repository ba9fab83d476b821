// The suitcase game's scene: an open suitcase (its inner "Suitcase" area and the
// "BorderSuitcase" rim, both triggers), the packed things inside and the candidate items
// beside it (all tagged "ItemInSuitcase", so nothing may lie on anything), three of which
// RandomItemAppear shows when the root is activated; DragController checks the win.
#pragma once

#include "engine/core/Fwd.h"

namespace game {

struct SuitcaseSet;

inline constexpr const char* kSuitcaseRoot = "SuitCase";

// The inactive root; activating it starts the game.
eng::GameObject& buildSuitcase(eng::World& w, const SuitcaseSet& set);
void registerSuitcase(eng::World& world);

}  // namespace game
