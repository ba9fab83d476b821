/*
 * Reads touch 0 each frame while active and turns its phases into gestures on the input channel.
 * The event channels switch _isActive; update then calls ReadTouchInput, where gestureOf
 * classifies the touch. Touch position, touch time and the once-per-touch flag carry over between
 * frames and are reset when a touch begins.
 */
#include "game/input/GameInputController.h"

#include <cmath>

#include "engine/core/World.h"
#include "game/input/TouchUtility.h"

namespace game {

void GameInputController::onEnable() {
    if (_onGameStart) start_ = _onGameStart->OnEventRaised.add([this] { _isActive = true; });
    if (_onGameEnd) end_ = _onGameEnd->OnEventRaised.add([this] { _isActive = false; });
    if (_onGameRevive) revive_ = _onGameRevive->OnEventRaised.add([this] { _isActive = true; });
}

// Only the subscriptions are dropped; _isActive keeps its value, so a controller enabled again
// goes on as it was.
void GameInputController::onDisable() {
    start_.disconnect();
    end_.disconnect();
    revive_.disconnect();
}

void GameInputController::update() {
    if (_isActive) ReadTouchInput();
}

void GameInputController::ReadTouchInput() {
    _typeInput = TypeInput::None;
    TouchUtility touches(world().input());
    if (touches.TouchCount() > 0) {
        TypeInput gesture = gestureOf(touches.GetTouch(0));
        if (gesture != TypeInput::None) {
            _typeInput = gesture;
            // Later gestures of the same touch still update _typeInput but are not raised: a swipe
            // released within the tap time ends as Tap in lastGesture() only.
            if (_isCanReadNewInput) raise(gesture);
            _isCanReadNewInput = false;
        }
    }
    // Added after classification, so a gesture is judged on the time up to the previous frame.
    _timeTouch += world().clock().deltaTime();
}

TypeInput GameInputController::gestureOf(const eng::Touch& touch) {
    switch (touch.phase) {
        case eng::TouchPhase::Began:
            _posTouch = touch.position;
            _timeTouch = 0;
            _isCanReadNewInput = true;
            return TypeInput::None;
        case eng::TouchPhase::Moved:
            return swipeOrStationary(touch.position);
        case eng::TouchPhase::Stationary:
            return stationary();
        case eng::TouchPhase::Ended:
            // End is raised here directly, so it goes out even after a swipe or hold used up the
            // touch's one gesture; returning None keeps the caller from overwriting _typeInput.
            _typeInput = TypeInput::End;
            if (_timeTouch <= _tapThresoldTime) return TypeInput::Tap;
            raise(TypeInput::End);
            return TypeInput::None;
        case eng::TouchPhase::Canceled:
            return TypeInput::None;
    }
    return TypeInput::None;
}

TypeInput GameInputController::swipeOrStationary(eng::Vec2 position) {
    eng::Vec2 d = position - _posTouch;
    // Moving the reference every frame makes the threshold per frame: a drag of 5 pixels a frame
    // never becomes a swipe at the default 20.
    _posTouch = position;
    if (std::fabs(d.x) > std::fabs(d.y)) {
        if (d.x >= _swipeThresoldDelta) return TypeInput::Right;
        if (d.x <= -_swipeThresoldDelta) return TypeInput::Left;
    } else {
        if (d.y >= _swipeThresoldDelta) return TypeInput::Up;
        if (d.y <= -_swipeThresoldDelta) return TypeInput::Down;
    }
    return stationary();
}

TypeInput GameInputController::stationary() const {
    return _timeTouch >= _tapThresoldTime ? TypeInput::Hold : TypeInput::None;
}

void GameInputController::raise(TypeInput gesture) {
    if (_inputEventChannel) _inputEventChannel->RaiseEvent(gesture);
}

}  // namespace game
