// Runs every tween of a world (frame phase 5).
#pragma once

namespace eng {

class GameClock;

class TweenManager {
public:
    explicit TweenManager(const GameClock& clock) : clock_(&clock) {}
    void advance() {}
    void killAll(bool /*complete*/) {}

private:
    const GameClock* clock_;
};

}  // namespace eng
