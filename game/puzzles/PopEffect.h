// A feedback burst (a cheer of emoji): each time it is switched on it pops in from small,
// and switches itself off again after `seconds`, ready for the next time.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

namespace game::puzzles {

class PopEffect : public eng::Component {
public:
    float seconds = 0.8f;

protected:
    void onEnable() override {
        transform().setLocalScale({0.3f, 0.3f, 1});
        auto self = gameObject().handle();
        eng::tween::scale(transform(), 1.0f, seconds * 0.5f).setEase(eng::Ease::OutBack).onComplete([self, s = seconds] {
            if (!self) return;
            eng::tween::scale(self->transform(), 1.0f, s * 0.5f).onComplete([self] {
                if (self) self->setActive(false);
            });
        });
    }
};

}  // namespace game::puzzles
