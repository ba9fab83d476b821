/*
 * Chooses the items in onCreated(), recording their indices before it activates the objects.
 */
#include "game/minigames/suitcase/RandomItemAppear.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"

namespace game {

void RandomItemAppear::onCreated() {
    int n = int(items.size());
    if (n < kShown) {
        eng::log::error("RandomItemAppear: " + std::to_string(n) + " candidate items, 3 needed; showing them all");
        for (int i = 0; i < n; ++i) indexItemsAppear.push_back(i);
        count = n;
    }
    // Skipped when there are too few candidates. A repeated index is drawn again without counting:
    // 4, 4, 1, 0 gives 4, 1, 0.
    while (n >= kShown && count < kShown) {
        int i = world().random().range(0, n);
        if (std::find(indexItemsAppear.begin(), indexItemsAppear.end(), i) != indexItemsAppear.end()) continue;
        indexItemsAppear.push_back(i);
        ++count;
    }
    // A handle that yields no object is passed over.
    for (int i : indexItemsAppear)
        if (auto* o = items[std::size_t(i)].get()) o->setActive(true);
}

}  // namespace game
