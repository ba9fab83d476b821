// A button that wiggles (a rotation shake, repeated in yoyo) each time it is enabled.
#pragma once

#include "engine/core/Component.h"
#include "engine/base/Math.h"
#include "engine/core/World.h"
#include "engine/tween/Shake.h"
#include "engine/tween/TweenManager.h"

namespace game::ui {

class UIShakeButton : public eng::Component {
public:
    eng::Vec3 _shakingRotation{};  // degrees per axis
    int _numLoopPerShake = 3;
    float _duration = 0.15f;  // seconds per shake

protected:
    void onEnable() override {
        eng::tween::shakeRotation(transform(), _duration, _shakingRotation, 10, 90, true)
            .setLoops(_numLoopPerShake, eng::LoopType::Yoyo);
    }
    void onDisable() override { world().tweens().killTweensOf(transform()); }
};

}  // namespace game::ui
