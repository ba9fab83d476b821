// Scales an element between its hidden and shown local scales when its panel shows and
// hides: by default it pops from nothing with an overshoot and shrinks linearly away.
#pragma once

#include "engine/base/Math.h"
#include "engine/tween/Ease.h"
#include "game/ui/UIElementAnim.h"

namespace game::ui {

class UIScale : public UIElementAnim {
public:
    eng::Vec3 _hidePos{0, 0, 0};
    eng::Vec3 _showPos{1, 1, 1};
    eng::Ease _easeShow = eng::Ease::OutBack;
    eng::Ease _easeHide = eng::Ease::Linear;

    eng::Vec3 _HidePos() const { return _hidePos; }
    eng::Vec3 _ShowPos() const { return _showPos; }

    void Show() override { scale(_hidePos, _showPos, DurationShow(), _easeShow); }
    void Hide() override { scale(_showPos, _hidePos, DurationHide(), _easeHide); }

private:
    void scale(eng::Vec3 from, eng::Vec3 to, float seconds, eng::Ease ease);
};

}  // namespace game::ui
