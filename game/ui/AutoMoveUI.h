// Drifts an element back and forth between two anchored positions, endlessly, each time
// it is enabled.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/base/Math.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace game::ui {

class AutoMoveUI : public eng::Component {
public:
    eng::Vec3 _posFrom{};
    eng::Vec3 _posTo{};
    float _timeMove = 0;  // seconds each way

protected:
    void onEnable() override {
        auto* rt = gameObject().getComponent<eng::RectTransform>();
        if (!rt) return;
        rt->setAnchoredPosition3D(_posFrom);
        eng::tween::anchorPos3D(*rt, _posTo, _timeMove).setEase(eng::Ease::Linear).setLoops(-1, eng::LoopType::Yoyo);
    }
    void onDisable() override {
        if (auto* rt = gameObject().getComponent<eng::RectTransform>()) world().tweens().killTweensOf(*rt);
    }
};

}  // namespace game::ui
