// Base of the element animations a panel plays when it shows and hides (UIMove, UIScale,
// UIFade). The panel waits for the longest duration, whether or not an element animates.
#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace game::ui {

class UIElementAnim : public eng::Component {
public:
    float _durationShow = 0.5f;   // seconds
    float _durationHide = 0.25f;  // seconds

    float DurationShow() const { return _durationShow; }
    float DurationHide() const { return _durationHide; }
    eng::Tween& Tweener() { return _tweener; }

    virtual void Show() = 0;
    virtual void Hide() = 0;

protected:
    // Kills the running tween without completing it.
    void onDisable() override { _tweener.kill(false); }

private:
    eng::Tween _tweener;
};

}  // namespace game::ui
