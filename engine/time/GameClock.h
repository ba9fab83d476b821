// The game clock of a world: game time (scaled by the time scale), unscaled time, real
// time since start, the frame counter and the fixed physics step. The world drives it once
// per frame with the real time that passed; tests drive it with virtual time.
#pragma once

#include <cstdint>

namespace eng {

class GameClock {
public:
    static constexpr double kFixedStep = 0.02;    // seconds of game time per physics step
    static constexpr double kMaxDelta = 1.0 / 3;  // longer frames are clamped to this

    double time() const { return time_; }                    // game time, seconds
    float deltaTime() const { return inFixedStep_ ? float(kFixedStep) : float(delta_); }
    double unscaledTime() const { return unscaledTime_; }
    float unscaledDeltaTime() const { return float(unscaledDelta_); }
    double realtimeSinceStartup() const { return realTime_; }  // unclamped, unscaled
    double fixedTime() const { return fixedTime_; }
    float fixedDeltaTime() const { return float(kFixedStep); }
    std::uint64_t frameCount() const { return frame_; }

    float timeScale() const { return timeScale_; }
    void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    // While paused no game time passes, whatever the time scale (the app is covered, as
    // a phone pauses a game under a full-screen advertisement); the scale is kept.
    bool paused() const { return paused_; }
    void setPaused(bool p) { paused_ = p; }

    // Driven by the world's frame.
    void beginFrame(double realDelta);
    bool takeFixedStep();  // true while the frame still owes a fixed step; advances fixedTime
    void endFixedSteps() { inFixedStep_ = false; }

private:
    double time_ = 0, delta_ = 0;
    double unscaledTime_ = 0, unscaledDelta_ = 0;
    double realTime_ = 0;
    double fixedTime_ = 0;
    float timeScale_ = 1;
    bool paused_ = false;
    std::uint64_t frame_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace eng
