/*
 * Runs the shine as a chain in which each finished move starts the next sweep.
 */
#include "game/ui/UILightningButton.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiTweens.h"

namespace game::ui {

void UILightningButton::sweep() {
    eng::Image* img = _imgMove.get();
    if (!img) return;
    img->setAlpha(1);
    img->transform().setLocalPosition({-_posMoveX, 0, 0});
    eng::tween::fade(*img, 0.5f, _timeMove);
    // The completion callback may run after the component is gone, so it holds a handle instead of
    // a bare this.
    auto self = handle<UILightningButton>();
    eng::tween::localMove(img->transform(), {_posMoveX, 0, 0}, _timeMove).onComplete([self] {
        if (self && self->gameObject().activeInHierarchy()) self->sweep();
    });
}

}  // namespace game::ui
