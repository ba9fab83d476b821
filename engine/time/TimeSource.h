// Where a running world gets its frame time from: the real steady clock in a window, or a
// fixed virtual frame time in headless runs and tests, so runs repeat exactly.
#pragma once

#include <chrono>

namespace eng {

class TimeSource {
public:
    virtual ~TimeSource() = default;
    // Seconds of real time since the previous call (the first call returns 0).
    virtual double frameDelta() = 0;
};

class SteadyTimeSource final : public TimeSource {
public:
    double frameDelta() override {
        auto now = std::chrono::steady_clock::now();
        double d = started_ ? std::chrono::duration<double>(now - last_).count() : 0.0;
        started_ = true;
        last_ = now;
        return d;
    }

private:
    bool started_ = false;
    std::chrono::steady_clock::time_point last_{};
};

class VirtualTimeSource final : public TimeSource {
public:
    explicit VirtualTimeSource(double frameSeconds = 1.0 / 60) : frame_(frameSeconds) {}
    double frameDelta() override { return frame_; }
    void setFrameSeconds(double s) { frame_ = s; }

private:
    double frame_;
};

}  // namespace eng
