/*
 * Reads the first touch frame by frame, remembers where it began and turns its end into one of
 * four velocities for the body. The flag sawBegin_ links the two ends of a swipe, and isTouch
 * closes the input for good once a trigger is entered.
 */
#include "game/minigames/maze/PlayerMoveInMaze.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "game/audio/HapticManager.h"

namespace game {

std::optional<eng::Vec2> PlayerMoveInMaze::SwipeDirection(eng::Vec2 d) {
    // Compared on the pixel differences themselves, so exact diagonals fall as the rules say.
    if (d.y > 0) {
        // The mix of strict and loose comparisons settles the diagonals: (3, 3) fails this test
        // and goes up, while (-3, 3) passes the next one and goes left.
        if (d.x > d.y) return eng::Vec2{1, 0};
        if (-d.x >= d.y) return eng::Vec2{-1, 0};
        return eng::Vec2{0, 1};
    }
    if (d.y < 0) {
        float down = -d.y;
        if (-d.x > down) return eng::Vec2{-1, 0};
        if (d.x >= down) return eng::Vec2{1, 0};
        return eng::Vec2{0, -1};
    }
    return std::nullopt;
}

void PlayerMoveInMaze::onCreated() {
    rigidbody2D = gameObject().getComponent<eng::Rigidbody2D>();
    if (rigidbody2D) rigidbody2D->setVelocity({0, 0});
}

void PlayerMoveInMaze::update() {
    eng::Input& input = world().input();
    if (!isTouch || input.touchCount() == 0) return;
    const eng::Touch& t = input.getTouch(0);
    if (t.phase == eng::TouchPhase::Began) {
        _startTouchPos = t.position;
        sawBegin_ = true;
    }
    if (t.phase == eng::TouchPhase::Canceled) sawBegin_ = false;  // no end, no swipe
    if (t.phase != eng::TouchPhase::Ended || !sawBegin_) return;
    sawBegin_ = false;
    _endTouchPos = t.position;
    eng::Vec2 d = _endTouchPos - _startTouchPos;
    // Leaves before the haptic, so a swipe that gives no direction gives no feedback either.
    if (d.y == 0) return;
    if (auto* haptics = HapticManager::I()) haptics->PlayHaptic(HapticPreset::LightImpact);
    auto dir = SwipeDirection(d);
    // Replaces the velocity instead of adding to it, so a swipe in mid-slide turns the ball at
    // once at full speed.
    if (dir && rigidbody2D) rigidbody2D->setVelocity(*dir * _speed);
}

void PlayerMoveInMaze::onTriggerEnter2D(eng::Collider2D&) {
    if (!isTouch) return;
    // Cleared before reporting, so entering another trigger cannot report a second win.
    isTouch = false;
    _result.win();
}

}  // namespace game
