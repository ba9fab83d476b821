/*
 * Wakes one randomly drawn object from a list; an empty list or expired handle activates nothing.
 */
#include "game/minigames/lock/RandomSet.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace game {

void RandomSet::start() {
    if (sets.empty()) return;
    int i = world().random().range(0, int(sets.size()));
    if (auto* o = sets[std::size_t(i)].get()) o->setActive(true);
}

}  // namespace game
