/*
 * Turns a pointer entering a dirt spot while button 0 is held into one wipe: the spot deactivates
 * itself, then reports to the puzzle among its ancestors.
 */
#include "game/puzzles/cleanpicture/DirtyObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/puzzles/cleanpicture/UICleanPicture.h"

namespace game::puzzles {

void DirtyObject::onCreated() { picture_ = gameObject().getComponentInParent<UICleanPicture>(); }

void DirtyObject::OnPointerEnter(eng::PointerEventData&) {
    if (!world().input().getMouseButton(0)) return;
    gameObject().setActive(false);
    if (picture_) picture_->CountClearDirty();
}

}  // namespace game::puzzles
