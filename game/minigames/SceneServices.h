// What every scene mini-game needs from the world, added when nothing added it yet: the
// main camera, the 2D physics world and the pointer event system. The game's runner adds
// the systems itself; tests and tools that build a mini-game alone rely on this.
#pragma once

namespace eng {
class World;
}

namespace game {

void ensureSceneServices(eng::World& world);

}  // namespace game
