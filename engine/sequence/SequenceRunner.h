// Runs the timed sequences and delayed calls of every component of a world. Owned by the
// World; components reach it through their startRoutine / invoke members.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/sequence/Routine.h"

namespace eng {

class Component;
class GameClock;

class SequenceRunner {
public:
    explicit SequenceRunner(const GameClock& clock) : clock_(&clock) {}
    ~SequenceRunner();
    SequenceRunner(const SequenceRunner&) = delete;
    SequenceRunner& operator=(const SequenceRunner&) = delete;

    RoutineId start(Component& owner, Routine routine);
    void stop(RoutineId id);
    void stopAll(const Component& owner);
    bool isRunning(RoutineId id) const;
    std::size_t runningCount() const;

    void invoke(Component& owner, std::string name, std::function<void()> fn, double delay,
                double repeat);
    void cancelInvoke(const Component& owner, std::string_view name);  // empty name: all
    bool isInvoking(const Component& owner, std::string_view name) const;

    // Frame phases.
    void resumeFrameWaits();  // sequence phase: frame, seconds, condition waits; delayed calls
    void resumeEndOfFrame();  // end-of-frame phase
    void clear();             // drops everything (world shutdown)

private:
    struct Entry {
        RoutineId id = 0;
        Handle<Component> owner;
        std::uint64_t ownerEpoch = 0;  // the owner's deactivation count at start
        std::vector<Routine::Handle> stack;  // root first; the top is the one waiting
        std::uint64_t suspendFrame = 0;
        double deadline = 0;
        bool dead = false;
    };
    struct Delayed {
        Handle<Component> owner;
        std::string name;
        std::function<void()> fn;
        double due = 0;
        double repeat = -1;  // < 0: once
        bool dead = false;
    };

    bool ownerGone(const Entry& e) const;
    void advance(Entry& e);          // resumes the top until it waits again or ends
    void arm(Entry& e);              // records when the top's new wait is due
    bool due(const Entry& e, bool endOfFrame) const;
    void resumeDue(bool endOfFrame);  // advances every live routine whose wait is over
    void destroyStack(Entry& e);
    void sweep();

    const GameClock* clock_;
    std::vector<Entry> entries_;
    std::vector<Entry> starting_;  // started while entries_ is being walked
    std::vector<Delayed> delayed_;
    std::vector<Delayed> delayedStarting_;
    RoutineId nextId_ = 1;
    bool walking_ = false;
};

}  // namespace eng
