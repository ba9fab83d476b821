/*
 * Activates the game and hands the result to the puzzle picked by the counter.
 */
#include "game/minigames/pullpin/PullThePin.h"

#include "engine/base/Math.h"
#include "engine/core/GameObject.h"
#include "game/minigames/pullpin/Level.h"

namespace game {

void PullThePin::Init(int level, LevelResult result) {
    gameObject().setActive(true);
    int count = int(_levels.size());
    // Without puzzles there is nothing to wrap around, and Current() stays null.
    if (count == 0) return;
    // With 3 puzzles, counter 7 plays index 1.
    current_ = _levels[eng::wrapIndex(level, count)];
    current_->Init(std::move(result));
}

}  // namespace game
