/*
 * Slides a mail face with the drag and, past the threshold, reports it to the puzzle and destroys
 * the whole row.
 */
#include "game/puzzles/deletespam/UIMailItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/puzzles/deletespam/UIMail.h"

namespace game::puzzles {

void UIMailItem::onCreated() {
    _rect = gameObject().getComponent<eng::RectTransform>();
    _uiMail = gameObject().getComponentInParent<UIMail>();
}

void UIMailItem::OnDrag(eng::PointerEventData& e) {
    // A face already marked for destruction ignores further drags, which would otherwise report
    // the same mail twice.
    if (!_rect || gameObject().isDestroyPending()) return;
    eng::Vec2 at = _rect->anchoredPosition();
    // A delta of 10 at 0.016 s moves the face 10 * 500 * 0.016 = 80 units, so the third such event
    // passes 175.
    float x = at.x + e.delta.x * _speedMove * world().clock().deltaTime();
    _rect->setAnchoredPosition({x, at.y});
    if (x < kDeleteAt && x > -kDeleteAt) return;
    if (_uiMail) _uiMail->RemoveItem(_isWork);
    if (eng::GameObject* row = gameObject().parent()) row->destroy();
}

void UIMailItem::OnPointerUp(eng::PointerEventData&) {
    if (_rect && !gameObject().isDestroyPending()) eng::tween::anchorPosX(*_rect, 0, kReturnSeconds);
}

}  // namespace game::puzzles
