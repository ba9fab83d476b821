/*
 * Plays both directions of the slide through one helper.
 */
#include "game/ui/UIMove.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiTweens.h"

namespace game::ui {

void UIMove::slide(eng::Vec3 from, eng::Vec3 to, float seconds) {
    if (!gameObject().activeSelf() || !gameObject().activeInHierarchy() || !m_curTrf) return;
    Tweener() = eng::tween::anchorPos3D(*m_curTrf, to, seconds).setEase(_ease);
    // The factory call names just the target, so the start position is supplied here.
    Tweener().changeValues(from, to).play();
}

}  // namespace game::ui
