// A callback that runs at most once however often it is called. Vendor SDKs are known to
// report a reward or a close twice for one show; wrapping the caller's action in one keeps
// a duplicate notice from granting a reward (or finishing a request) a second time.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace game {

class OnceAction {
public:
    OnceAction() = default;
    explicit OnceAction(std::function<void()> fn) : state_(std::make_shared<State>(State{std::move(fn), false})) {}

    // Runs the action the first time; later calls (on any copy) do nothing.
    void operator()() const {
        if (!state_ || state_->ran || !state_->fn) return;
        state_->ran = true;
        auto fn = std::move(state_->fn);  // the action may replace the holder of this copy
        fn();
    }
    explicit operator bool() const { return state_ && state_->fn && !state_->ran; }
    bool hasRun() const { return state_ && state_->ran; }

private:
    struct State {
        std::function<void()> fn;
        bool ran;
    };
    std::shared_ptr<State> state_;
};

}  // namespace game
