// Turns the first touch into one gesture per touch (tap, swipe up / down / left / right,
// hold) and raises it on the input channel, plus End when a touch longer than a tap ends.
// It reads touches only while a game session runs: from the start (or revive) event to
// the end event.
//
// Each frame, touch 0 by phase: Began records the position and restarts the touch time;
// Moved compares this frame's movement with the swipe threshold along its main axis
// (equal movement counts as vertical), a smaller move counts as Stationary; Stationary
// gives Hold once the touch time reaches the tap time; Ended gives Tap within the tap
// time, otherwise raises End at once. Only the first gesture of a touch is raised.
#pragma once

#include "engine/core/Component.h"
#include "engine/base/Math.h"
#include "game/events/InputEventChannelSO.h"
#include "game/events/VoidEventChannelSO.h"
#include "game/events/TypeInput.h"
#include "engine/input/Fwd.h"

namespace game {

class GameInputController : public eng::Component {
public:
    float _tapThresoldTime = 0.2f;     // seconds: a tap ends within it, a hold lasts it
    float _swipeThresoldDelta = 20;    // pixels of one frame's move along the main axis
    InputEventChannelSO* _inputEventChannel = nullptr;
    VoidEventChannelSO* _onGameStart = nullptr;
    VoidEventChannelSO* _onGameEnd = nullptr;
    VoidEventChannelSO* _onGameRevive = nullptr;

    bool isActive() const { return _isActive; }
    TypeInput lastGesture() const { return _typeInput; }

    void ReadTouchInput();

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    TypeInput gestureOf(const eng::Touch& touch);
    TypeInput swipeOrStationary(eng::Vec2 position);
    TypeInput stationary() const;
    void raise(TypeInput gesture);

    eng::Vec2 _posTouch;
    float _timeTouch = 0;
    TypeInput _typeInput = TypeInput::None;
    bool _isCanReadNewInput = false;
    bool _isActive = false;
    eng::Multicast<>::Connection start_, end_, revive_;
};

}  // namespace game
