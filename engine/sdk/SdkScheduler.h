// Brings every answer of the service stand-ins back to the main thread at one fixed point
// of the frame: the scheduler is a world system, and its beginFrame (right after input,
// before the fixed steps) runs the callbacks whose delay has passed, in due order (equal
// times in the order queued). Delays are seconds of real time, as read from the world's
// clock, so a frozen game clock (time scale 0) does not hold answers back, and tests on
// the virtual clock see them at an exact frame. No threads.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/time/Fwd.h"

namespace eng::sdk {

class SdkScheduler final : public WorldSystem {
public:
    explicit SdkScheduler(const GameClock& clock);

    // Runs `fn` at the first frame start at least `delaySeconds` from now. A callback
    // queued by a running callback waits for the next frame even with a zero delay.
    void after(double delaySeconds, std::function<void()> fn);
    std::size_t pendingCount() const { return queue_.size(); }
    double now() const;  // seconds of real time since the world started

    void beginFrame() override;
    void shutdown() override { queue_.clear(); }

private:
    struct Entry {
        double due;
        std::uint64_t order;
        std::function<void()> fn;
    };
    const GameClock* clock_;
    std::vector<Entry> queue_;
    std::vector<Entry> running_;  // reused between frames
    std::uint64_t nextOrder_ = 0;
};

}  // namespace eng::sdk
