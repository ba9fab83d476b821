/*
 * Drives coroutines and delayed calls from two frame phases, one for ordinary waits and one for
 * the end of the frame. Each entry keeps a stack of coroutine handles and only the top one is
 * resumed; when it ends, its parent carries on at once. While a phase walks the lists, walking_ is
 * set: new work goes to the "starting" lists and stopped work is only marked dead. sweep then
 * frees the dead entries and merges the new ones, so the lists never change size under a walk.
 */
#include "engine/sequence/SequenceRunner.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/time/GameClock.h"

namespace eng {

namespace {
// Ten frames of 0.1 add up to 0.9999999999999999, which would miss a deadline of 1.0 by a whole
// frame without this margin.
constexpr double kWaitTolerance = 1e-9;  // keeps waits exact despite summed frame times
}

SequenceRunner::~SequenceRunner() { clear(); }

// Returns 0 for an empty routine; real ids begin at 1. A routine that ends before its first wait
// still gets an id, but no entry is stored. The owner's epoch is taken before the first step, so a
// routine that deactivates its own owner there counts as gone afterwards.
RoutineId SequenceRunner::start(Component& owner, Routine routine) {
    if (!routine.valid()) return 0;
    Entry e;
    e.id = nextId_++;
    e.owner = owner.handle<Component>();
    e.ownerEpoch = owner.gameObject().deactivationCount();
    e.stack.push_back(routine.release());
    // Runs at once up to the first wait, like the engines designers know.
    advance(e);
    RoutineId id = e.id;
    // Adding to entries_ during a walk could reallocate it under the Entry reference that advance
    // is using.
    if (!e.stack.empty()) (walking_ ? starting_ : entries_).push_back(std::move(e));
    return id;
}

// Marking instead of destroying lets a routine stop itself: its frame is still executing, so it
// runs on to its next wait and is freed by the sweep after the walk.
void SequenceRunner::stop(RoutineId id) {
    for (auto* list : {&entries_, &starting_})
        for (auto& e : *list)
            if (e.id == id) e.dead = true;
    if (!walking_) sweep();
}

void SequenceRunner::stopAll(const Component& owner) {
    for (auto* list : {&entries_, &starting_})
        for (auto& e : *list)
            if (e.owner.get() == &owner || !e.owner) e.dead = true;
    if (!walking_) sweep();
}

bool SequenceRunner::isRunning(RoutineId id) const {
    for (auto* list : {&entries_, &starting_})
        for (auto& e : *list)
            if (e.id == id && !e.dead && !ownerGone(e)) return true;
    return false;
}

std::size_t SequenceRunner::runningCount() const {
    std::size_t n = 0;
    for (auto* list : {&entries_, &starting_})
        for (auto& e : *list) n += (!e.dead && !ownerGone(e)) ? 1 : 0;
    return n;
}

// Compares counts rather than the present active state, so a brief deactivation ends the routine
// too. Started at count 2, it is gone once the count reads 3, even if the owner is active again by
// the next frame.
bool SequenceRunner::ownerGone(const Entry& e) const {
    Component* c = e.owner.get();
    return !c || c->gameObject().deactivationCount() != e.ownerEpoch;
}

// Fixes the deadline from the clock at the moment of suspension: a 0.5 second wait begun at time
// 10.0 is due at 10.5. Other kinds leave the old deadline in place, and due does not read it for
// them.
void SequenceRunner::arm(Entry& e) {
    auto& p = e.stack.back().promise();
    e.suspendFrame = clock_->frameCount();
    if (p.wait == WaitKind::Seconds) e.deadline = clock_->time() + p.seconds;
    else if (p.wait == WaitKind::RealSeconds) e.deadline = clock_->realtimeSinceStartup() + p.seconds;
}

void SequenceRunner::advance(Entry& e) {
    while (!e.stack.empty() && !e.dead) {
        Routine::Handle top = e.stack.back();
        top.promise().wait = WaitKind::None;
        top.resume();
        // Must come before the done check. A coroutine that threw is also done, and popping it
        // would resume the parent as if the child had succeeded. Instead the whole stack is given
        // up, and its frames are left for sweep to destroy.
        if (top.promise().error) {
            try {
                std::rethrow_exception(top.promise().error);
            } catch (const std::exception& ex) {
                log::error(std::string("A timed sequence stopped on an error: ") + ex.what());
            } catch (...) {
                log::error("A timed sequence stopped on an unknown error.");
            }
            e.dead = true;
            return;
        }
        if (top.done()) {
            top.destroy();
            e.stack.pop_back();
            continue;  // the parent resumes in the same step
        }
        if (top.promise().wait == WaitKind::Child) {
            // Taking the handle out of the parent's promise leaves the stack as its only owner, so
            // it is not destroyed twice. The child then starts in this same loop.
            e.stack.push_back(std::exchange(top.promise().child, {}));
            continue;
        }
        arm(e);
        return;
    }
}

bool SequenceRunner::due(const Entry& e, bool endOfFrame) const {
    const auto& p = e.stack.back().promise();
    std::uint64_t frame = clock_->frameCount();
    // An end-of-frame wait may finish in the frame it began in. The waits below need a later
    // frame, so even a zero-second wait begun in frame 7 resumes in frame 8 at the earliest.
    if (endOfFrame) return p.wait == WaitKind::EndOfFrame && frame >= e.suspendFrame;
    if (frame <= e.suspendFrame) return false;
    switch (p.wait) {
        case WaitKind::Frame: return true;
        case WaitKind::Seconds: return clock_->time() + kWaitTolerance >= e.deadline;
        case WaitKind::RealSeconds: return clock_->realtimeSinceStartup() + kWaitTolerance >= e.deadline;
        case WaitKind::Until: return p.condition && p.condition();
        default: return false;
    }
}

void SequenceRunner::resumeDue(bool endOfFrame) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.dead || ownerGone(e)) {
            e.dead = true;
            continue;
        }
        if (due(e, endOfFrame)) advance(entries_[i]);
    }
}

void SequenceRunner::resumeFrameWaits() {
    walking_ = true;
    resumeDue(false);
    // Delayed calls, on game time.
    double now = clock_->time();
    for (std::size_t i = 0; i < delayed_.size(); ++i) {
        Delayed& d = delayed_[i];
        if (d.dead) continue;
        // Only the owner's existence matters here; unlike routines, delayed calls carry on through
        // a deactivation.
        if (!d.owner) {
            d.dead = true;
            continue;
        }
        if (now + kWaitTolerance < d.due) continue;
        // Counts on from the planned time, not from now, so lateness does not build up: due at
        // 2.0, repeating every 0.5 and run at 2.1, it is next due at 2.5. The minimum step keeps a
        // repeat of 0 moving forward. Rescheduling before the call lets the callback cancel
        // itself.
        if (d.repeat >= 0) d.due += std::max(d.repeat, 1e-3);
        else d.dead = true;
        auto fn = d.fn;  // the call may add delayed calls
        fn();
    }
    walking_ = false;
    sweep();
}

void SequenceRunner::resumeEndOfFrame() {
    walking_ = true;
    resumeDue(true);
    walking_ = false;
    sweep();
}

void SequenceRunner::destroyStack(Entry& e) {
    // Children first: a parent's frame may own values the child refers to.
    while (!e.stack.empty()) {
        Routine::Handle h = e.stack.back();
        if (auto child = std::exchange(h.promise().child, {})) child.destroy();
        h.destroy();
        e.stack.pop_back();
    }
}

void SequenceRunner::sweep() {
    // Finished routines have an empty stack and must go before the next walk, because due reads
    // the top of the stack unchecked.
    for (auto& e : entries_)
        if (e.stack.empty()) e.dead = true;
    // Entries hold bare handles, so erasing one without this step would leak its coroutine frames.
    for (auto& e : entries_)
        if (e.dead) destroyStack(e);
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](Entry& e) { return e.dead; }),
                   entries_.end());
    for (auto& e : starting_) {
        if (e.dead) destroyStack(e);
        else entries_.push_back(std::move(e));
    }
    starting_.clear();
    delayed_.erase(std::remove_if(delayed_.begin(), delayed_.end(), [](Delayed& d) { return d.dead; }),
                   delayed_.end());
    // Calls cancelled while waiting here are moved as well; the next walk skips them and its sweep
    // removes them.
    for (auto& d : delayedStarting_) delayed_.push_back(std::move(d));
    delayedStarting_.clear();
}

// Never calls fn directly: even with a zero or negative delay it waits for a sequence phase.
void SequenceRunner::invoke(Component& owner, std::string name, std::function<void()> fn,
                            double delay, double repeat) {
    Delayed d{owner.handle<Component>(), std::move(name), std::move(fn),
              clock_->time() + std::max(0.0, delay), repeat, false};
    (walking_ ? delayedStarting_ : delayed_).push_back(std::move(d));
}

void SequenceRunner::cancelInvoke(const Component& owner, std::string_view name) {
    for (auto* list : {&delayed_, &delayedStarting_})
        for (auto& d : *list)
            if (d.owner.get() == &owner && (name.empty() || d.name == name)) d.dead = true;
    if (!walking_) sweep();
}

bool SequenceRunner::isInvoking(const Component& owner, std::string_view name) const {
    for (auto* list : {&delayed_, &delayedStarting_})
        for (auto& d : *list)
            if (!d.dead && d.owner.get() == &owner && (name.empty() || d.name == name)) return true;
    return false;
}

void SequenceRunner::clear() {
    for (auto& e : entries_) destroyStack(e);
    for (auto& e : starting_) destroyStack(e);
    entries_.clear();
    starting_.clear();
    delayed_.clear();
    delayedStarting_.clear();
}

}  // namespace eng
