#include "engine/time/GameClock.h"

#include <algorithm>

namespace eng {

void GameClock::beginFrame(double realDelta) {
    realDelta = std::max(0.0, realDelta);
    realTime_ += realDelta;
    unscaledDelta_ = std::min(realDelta, kMaxDelta);
    unscaledTime_ += unscaledDelta_;
    delta_ = paused_ ? 0 : unscaledDelta_ * timeScale_;
    time_ += delta_;
    ++frame_;
}

bool GameClock::takeFixedStep() {
    // A small tolerance keeps 50 steps per game second exact despite rounding.
    if (fixedTime_ + kFixedStep > time_ + 1e-9) {
        inFixedStep_ = false;
        return false;
    }
    fixedTime_ += kFixedStep;
    inFixedStep_ = true;
    return true;
}

}  // namespace eng
