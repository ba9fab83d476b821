/*
 * Plays showing and hiding through one helper, each with its own easing.
 */
#include "game/ui/UIScale.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

namespace game::ui {

void UIScale::scale(eng::Vec3 from, eng::Vec3 to, float seconds, eng::Ease ease) {
    if (!gameObject().activeSelf() || !gameObject().activeInHierarchy()) return;
    Tweener() = eng::tween::scale(transform(), to, seconds).setEase(ease);
    // Sets the start scale explicitly, whatever scale the element has now.
    Tweener().changeValues(from, to).play();
}

}  // namespace game::ui
