// The maze's ball: each swipe of the first touch sets it sliding at `_speed` in one of four
// directions, until a wall stops it or another swipe turns it; entering a 2D trigger (the
// goal) wins and stops reading swipes (the ball keeps its velocity).
//
// A swipe is read on the frame its touch ends, from the positions where that touch began
// and ended (screen pixels, y up). Within 45 degrees of horizontal it moves sideways,
// steeper it moves vertically; exactly 45 degrees goes up (up-right), left (up-left), down
// (down-left) or right (down-right). A flat or zero swipe does nothing. A touch whose
// beginning the ball did not see (begun before the game started) is ignored.
#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/physics2d/ContactHandler2D.h"
#include "engine/physics2d/Fwd.h"
#include "game/flow/LevelKind.h"

namespace game {

class PlayerMoveInMaze : public eng::Component, public eng::ContactHandler2D {
public:
    float _speed = 6;     // designer-set: world units per second
    bool isTouch = true;  // swipes accepted
    LevelResult _result;  // where the goal reports the win

    // The unit direction of a swipe by `d` = end - start in pixels, or none.
    static std::optional<eng::Vec2> SwipeDirection(eng::Vec2 d);

protected:
    void onCreated() override;
    void update() override;
    void onTriggerEnter2D(eng::Collider2D& other) override;

private:
    eng::Vec2 _startTouchPos, _endTouchPos;
    bool sawBegin_ = false;  // the current first touch began while the ball was reading
    eng::Rigidbody2D* rigidbody2D = nullptr;
};

}  // namespace game
