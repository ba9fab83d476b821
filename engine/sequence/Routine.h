// Timed sequences as C++20 coroutines. A function returning `Routine` may `co_await`
// one of the waits below, or another Routine (which then runs to its end first):
//
//     Routine Component::blink() {
//         co_await WaitSeconds{1.0};      // game time: frozen while the time scale is 0
//         co_await WaitRealSeconds{0.5};  // real time: runs on at any time scale
//         co_await NextFrame{};
//         co_await EndOfFrame{};
//         co_await WaitUntil{[this] { return ready_; }};
//     }
//
// A routine is started with Component::startRoutine(); it runs at once up to its first
// wait. Waits are resumed in the frame's sequence phase (end-of-frame waits at the end of
// the frame); a wait always lasts at least until the next frame, except EndOfFrame.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace eng {

using RoutineId = std::uint64_t;

enum class WaitKind { None, Frame, Seconds, RealSeconds, EndOfFrame, Until, Child };

class Routine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double seconds = 0;                    // for Seconds / RealSeconds
        std::function<bool()> condition;       // for Until
        std::coroutine_handle<promise_type> child;  // for Child
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    bool valid() const { return static_cast<bool>(h_); }
    Handle release() { return std::exchange(h_, {}); }

    // Awaiting a routine runs it as a child: the parent resumes when the child ends.
    bool await_ready() const noexcept { return !h_; }
    void await_suspend(Handle parent) noexcept {
        parent.promise().wait = WaitKind::Child;
        parent.promise().child = release();
    }
    void await_resume() const noexcept {}

private:
    void reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

namespace detail {
template <WaitKind K>
struct TimedWait {
    double seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = K;
        h.promise().seconds = seconds;
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Waits this many seconds of game time (scaled by the time scale).
using WaitSeconds = detail::TimedWait<WaitKind::Seconds>;
// Waits this many seconds of real time, whatever the time scale.
using WaitRealSeconds = detail::TimedWait<WaitKind::RealSeconds>;

// Waits for the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = WaitKind::Frame; }
    void await_resume() const noexcept {}
};

// Waits for the end of the current frame (after rendering).
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = WaitKind::EndOfFrame; }
    void await_resume() const noexcept {}
};

// Waits until the condition holds; it is checked once per frame from the next frame on.
// The condition may capture only pointers and plain values (`[this]`, `[&flag]`, `[n]`):
// g++ 12 destroys a co_await's temporaries a second time when the routine is destroyed
// while it waits, so a capture that owns something (a shared_ptr, a string) would be
// freed twice. Keep owned state in the routine's own variables and capture those by
// reference.
template <class Condition>
struct WaitUntil {
    static_assert(std::is_trivially_destructible_v<Condition>,
                  "WaitUntil: capture only pointers and plain values (see above)");
    Condition condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        h.promise().wait = WaitKind::Until;
        h.promise().condition = condition;
    }
    void await_resume() const noexcept {}
};
template <class Condition>
WaitUntil(Condition) -> WaitUntil<Condition>;

}  // namespace eng
