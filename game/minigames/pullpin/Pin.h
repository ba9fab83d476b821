// A pin of a pull-the-pin puzzle: a rod that the player pulls out by swiping along its
// right axis. A press on its collider records the pointer; then, each frame while the
// pointer is over the pin and held, a swipe within about 25.8 degrees of the right axis
// (dot product at least 0.9) pulls it: it slides to _posOut in 0.5 s and never returns.
#pragma once

#include "engine/core/Component.h"
#include "engine/base/Math.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

class Pin : public eng::Component,
            public eng::PointerDownHandler,
            public eng::PointerEnterHandler,
            public eng::PointerExitHandler {
public:
    static constexpr float kPullDot = 0.9f;
    static constexpr float kPullSeconds = 0.5f;
    static constexpr float kStillLength = 1e-5f;  // shorter swipes count as no direction

    eng::Vec3 _posOut;  // designer-set: the local position it slides to

    void Pull();
    bool IsPull() const { return _isPull; }

    void onPointerDown(eng::PointerEventData& e) override;
    void onPointerEnter(eng::PointerEventData& e) override;
    void onPointerExit(eng::PointerEventData& e) override;

protected:
    void update() override;

private:
    eng::Vec3 _pointMouse;  // the pointer's screen position at the press
    bool _isPull = false;
    bool over_ = false;     // the pointer is over the pin's collider
};

}  // namespace game
