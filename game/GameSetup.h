// Everything the game registers with a world before its first scene loads: the scenes and
// the starters of every level kind that is built.
#pragma once

#include "engine/core/Fwd.h"

namespace game {

void registerGame(eng::World& world);

}  // namespace game
