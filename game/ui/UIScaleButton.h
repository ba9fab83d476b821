// A button that breathes: grows to a scale and back, endlessly, from its first start.
#pragma once

#include "engine/core/Component.h"
#include "engine/base/Math.h"
#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace game::ui {

class UIScaleButton : public eng::Component {
public:
    eng::Vec3 _valueScale{1.05f, 1.05f, 1.05f};
    float _time = 1;  // seconds each way
    eng::Ease _ease = eng::Ease::Linear;

protected:
    void start() override {
        eng::tween::scale(transform(), _valueScale, _time).setEase(_ease).setLoops(-1, eng::LoopType::Yoyo);
    }
    void onDisable() override { world().tweens().killTweensOf(transform()); }
};

}  // namespace game::ui
