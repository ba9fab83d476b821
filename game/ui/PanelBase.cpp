#include "game/ui/PanelBase.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

namespace game::ui {

void PanelBase::ActiveMe(Callback callBack) {
    transitionTaken_ = false;
    if (!gameObject().activeSelf()) gameObject().setActive(true);
    Show([callBack] {
        if (callBack) callBack();
    });
}

void PanelBase::DeActiveMe(Callback callBack) {
    auto self = gameObject().handle();
    Hide([self, callBack] {
        if (self && self->activeSelf()) self->setActive(false);
        if (callBack) callBack();
    });
}

void PanelBase::Show(Callback callBack) {
    float longest = 0;
    for (auto& h : m_elementAnims) {
        if (UIElementAnim* e = h.get()) {
            float d = e->DurationShow();
            e->Show();
            longest = std::max(longest, d);
        }
    }
    runAfter(longest, std::move(callBack));
}

void PanelBase::Hide(Callback callBack) {
    float longest = 0;
    for (auto& h : m_elementAnims) {
        if (UIElementAnim* e = h.get()) {
            float d = e->DurationHide();
            e->Hide();
            longest = std::max(longest, d);
        }
    }
    runAfter(longest, std::move(callBack));
}

// A value tween that animates nothing keeps the wait on the tween clock, like the element
// animations it waits for. It has no owner, so a panel that is inactive (a hide of a
// hidden panel) still gets its callback; a destroyed panel does not.
void PanelBase::runAfter(float seconds, Callback callBack) {
    auto self = handle<PanelBase>();
    world().tweens().tweenVirtual(0, seconds, seconds).setEase(eng::Ease::Linear).onComplete([self, callBack] {
        if (self && callBack) callBack();
    });
}

}  // namespace game::ui
