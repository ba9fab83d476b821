/*
 * Collects the items once in start(), then polls their placed flags each frame and reports the win
 * through _result.
 */
#include "game/minigames/suitcase/DragController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "game/minigames/suitcase/DragItem.h"

namespace game {

void DragController::start() {
    gameObject().getComponentsInChildren<DragItem>(_dragObjects, false);
    if (_dragObjects.empty()) eng::log::error("DragController: no item to pack; the level cannot be won");
}

void DragController::update() {
    // _isWin latches, so win() is called once even if an item is dragged out again afterwards.
    if (_isWin || _dragObjects.empty()) return;
    if (!std::all_of(_dragObjects.begin(), _dragObjects.end(), [](DragItem* i) { return i->InGreenZone(); })) return;
    _isWin = true;
    _result.win();
}

}  // namespace game
