// What every scene mini-game needs from the world, added when nothing added it yet: the
// main camera, the 2D physics world and the pointer event system. The game's runner adds
// the systems itself; tests and tools that build a mini-game alone rely on this.
#pragma once

#include <string_view>
#include "engine/core/Fwd.h"

namespace game {

void ensureSceneServices(eng::World& world);

// The mini-game's root object of that name in the loaded scenes (not one being destroyed),
// or null: level starters find the game their scene contributor built.
eng::GameObject* findSceneRoot(eng::World& world, std::string_view name);

}  // namespace game
