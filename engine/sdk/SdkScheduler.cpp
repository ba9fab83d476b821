/*
 * Keeps queued callbacks unsorted in queue_ and, at each beginFrame(), moves those now due into
 * running_, sorts them and runs them there.
 */
#include "engine/sdk/SdkScheduler.h"

#include <algorithm>

#include "engine/time/GameClock.h"

namespace eng::sdk {

SdkScheduler::SdkScheduler(const GameClock& clock) : clock_(&clock) {
    queue_.reserve(32);
    running_.reserve(32);
}

double SdkScheduler::now() const { return clock_->realtimeSinceStartup(); }

void SdkScheduler::after(double delaySeconds, std::function<void()> fn) {
    if (!fn) return;
    // A negative delay counts as none; the order number settles equal due times.
    queue_.push_back({now() + std::max(0.0, delaySeconds), nextOrder_++, std::move(fn)});
}

void SdkScheduler::beginFrame() {
    // Small epsilon: delays written as decimal seconds must land on the frame they name.
    double t = now() + 1e-9;
    auto firstLater = std::stable_partition(queue_.begin(), queue_.end(),
                                            [t](const Entry& e) { return e.due <= t; });
    if (firstLater == queue_.begin()) return;
    // Due entries leave queue_ before the first one runs, because a callback may call after() and
    // make queue_ grow.
    running_.clear();
    std::move(queue_.begin(), firstLater, std::back_inserter(running_));
    queue_.erase(queue_.begin(), firstLater);
    std::sort(running_.begin(), running_.end(), [](const Entry& a, const Entry& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (auto& e : running_) e.fn();
    running_.clear();
}

}  // namespace eng::sdk
