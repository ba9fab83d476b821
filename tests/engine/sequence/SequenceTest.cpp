// Timed sequences on the virtual clock: exact resume frames, time scale, stopping rules.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/support/TestWorld.h"

using namespace eng;

namespace {

// Exercises routines and delayed calls on a component, using frame numbers as evidence. Host
// offers one small coroutine per kind of wait, and each records the current frame when it gets
// past a point; the tests start them, advance the virtual clock by frames of 1/60 s and compare
// the recorded marks. Stopping is tested through the routine's id, its owner and the state of the
// game object.
class Host : public Component {
public:
    std::vector<std::uint64_t> marks;  // frame numbers at which the routine passed a point
    bool flag = false;

    Routine waitGame(double s) {
        co_await WaitSeconds{s};
        mark();
    }
    Routine waitReal(double s) {
        co_await WaitRealSeconds{s};
        mark();
    }
    Routine frameThenEnd() {
        mark();
        co_await NextFrame{};
        mark();
        co_await EndOfFrame{};
        // Copied at this moment, so that the test sees what was true when EndOfFrame resumed and
        // not what became true later.
        endOfFrameSawUpdate = updatedThisFrame;
        mark();
    }
    Routine untilFlag() {
        co_await WaitUntil{[this] { return flag; }};
        mark();
    }
    // Holds a shared resource in its own frame while it waits on a condition over it.
    Routine holdWhileWaiting(std::shared_ptr<int> held) {
        // Capturing by reference is sound because a coroutine keeps its parameters in its own
        // frame, which lives as long as the wait. It also adds no owner, so the use count reflects
        // the frame alone.
        co_await WaitUntil{[&held] { return *held == 1; }};
        mark();
    }
    Routine nested() {
        // Awaiting another routine suspends this one until the child ends. Each child leaves a
        // mark and the parent adds a last one, three in all.
        co_await waitGame(0.5);
        co_await waitGame(0.5);
        mark();
    }
    bool endOfFrameSawUpdate = false;
    bool updatedThisFrame = false;

protected:
    void update() override { updatedThisFrame = true; }

private:
    void mark() { marks.push_back(world().clock().frameCount()); }
};

class SequenceTest : public testing_world::TestWorld {
protected:
    void SetUp() override {
        makeScene();
        host = &make("host").addComponent<Host>();
    }
    Host* host = nullptr;
};

TEST_F(SequenceTest, GameTimeWaitResumesOnTheExactFrame) {
    std::uint64_t start = world().clock().frameCount();
    host->startRoutine(host->waitGame(1.0));
    frames(59);
    EXPECT_TRUE(host->marks.empty());
    frame();
    ASSERT_EQ(host->marks.size(), 1u);
    EXPECT_EQ(host->marks[0], start + 60);  // 60 frames of 1/60 s: exactly one second
}

TEST_F(SequenceTest, TimeScaleZeroFreezesGameWaitsButNotRealOnes) {
    host->startRoutine(host->waitGame(0.5));
    host->startRoutine(host->waitReal(0.5));
    // Set after both waits have begun, so a change of scale must act on waits already running.
    world().clock().setTimeScale(0);
    seconds(2);
    ASSERT_EQ(host->marks.size(), 1u);  // only the real-time wait
    world().clock().setTimeScale(1);
    // None of the game wait passed during the frozen 2 s, so it still needs its full 0.5 s.
    seconds(0.5);
    EXPECT_EQ(host->marks.size(), 2u);
}

TEST_F(SequenceTest, RunsToFirstWaitAtOnceThenFrameThenEndOfFrame) {
    std::uint64_t f = world().clock().frameCount();
    host->startRoutine(host->frameThenEnd());
    // No frame has run yet: startRoutine itself runs the body up to the first co_await.
    ASSERT_EQ(host->marks, (std::vector<std::uint64_t>{f}));
    frame();
    // NextFrame resumes in f + 1, and EndOfFrame resumes later in that same frame, not in the one
    // after.
    EXPECT_EQ(host->marks, (std::vector<std::uint64_t>{f, f + 1, f + 1}));
    EXPECT_TRUE(host->endOfFrameSawUpdate);
}

TEST_F(SequenceTest, ConditionIsCheckedEachFrame) {
    host->startRoutine(host->untilFlag());
    frames(10);
    EXPECT_TRUE(host->marks.empty());
    host->flag = true;
    frame();
    EXPECT_EQ(host->marks.size(), 1u);
}

// A routine destroyed mid-wait releases what its frame holds exactly once (the sanitizer
// build catches a second release).
TEST_F(SequenceTest, RoutineDestroyedWhileWaitingOnAConditionReleasesItsFrameOnce) {
    auto held = std::make_shared<int>(0);
    auto& h = make("holder").addComponent<Host>();
    h.startRoutine(h.holdWhileWaiting(held));
    frames(3);
    // Two owners: the local pointer and the copy in the suspended coroutine's frame.
    EXPECT_EQ(held.use_count(), 2);
    h.gameObject().destroy();
    // The count is read after one more frame, so the test does not require destroy() to release at
    // once.
    frame();
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(SequenceTest, AwaitedRoutineRunsToItsEndFirst) {
    host->startRoutine(host->nested());
    frames(59);
    EXPECT_EQ(host->marks.size(), 1u);  // the first child is done, the second is waiting
    frame();
    // On frame 60 the second child ends and the parent goes on in the same frame, which adds two
    // marks to the first.
    EXPECT_EQ(host->marks.size(), 3u);
}

TEST_F(SequenceTest, StoppedByIdByOwnerByDeactivationAndByDestruction) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        void (*stop)(Host&, RoutineId);
    };
    const Case cases[] = {
        {"by id", [](Host& h, RoutineId id) { h.stopRoutine(id); }},
        {"all of owner", [](Host& h, RoutineId) { h.stopAllRoutines(); }},
        {"deactivated and back", [](Host& h, RoutineId) {
             // Deactivating ends the routine for good; activating again must not bring it back.
             h.gameObject().setActive(false);
             h.gameObject().setActive(true);
         }},
        {"destroyed", [](Host& h, RoutineId) { h.gameObject().destroy(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& h = make("h").addComponent<Host>();
        auto marks = &h.marks;
        RoutineId id = h.startRoutine(h.waitGame(0.1));
        EXPECT_TRUE(world().sequences().isRunning(id));
        c.stop(h, id);
        // Five times the 0.1 s wait, so a routine that survived its stop would have left a mark by
        // now.
        seconds(0.5);
        EXPECT_FALSE(world().sequences().isRunning(id));
        // marks points into the component, so it must not be read in the case where the component
        // was destroyed.
        if (std::string(c.name) != "destroyed") { EXPECT_TRUE(marks->empty()); }
    }
}

TEST_F(SequenceTest, DisablingOnlyTheComponentKeepsItsRoutines) {
    host->startRoutine(host->waitGame(0.1));
    // Unlike deactivating the game object, disabling the component leaves its waits running.
    host->setEnabled(false);
    seconds(0.2);
    EXPECT_EQ(host->marks.size(), 1u);
}

TEST_F(SequenceTest, InactiveOwnerCannotStartRoutine) {
    host->gameObject().setActive(false);
    // Id 0 means that no routine was started; the refusal is logged as a single warning.
    EXPECT_EQ(host->startRoutine(host->waitGame(0.1)), 0u);
    EXPECT_EQ(log().texts(LogLevel::Warning).size(), 1u);
}

TEST_F(SequenceTest, DelayedCallsByNameAndByFunction) {
    int named = 0, plain = 0;
    host->registerInvokable("Hide", [&] { ++named; });
    host->invoke("Hide", 1.0f);
    host->invoke([&] { ++plain; }, 0.5f);
    EXPECT_TRUE(host->isInvoking("Hide"));
    seconds(0.5);
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(named, 0);
    seconds(0.5);
    EXPECT_EQ(named, 1);
    EXPECT_FALSE(host->isInvoking("Hide"));

    host->invokeRepeating("Hide", 0.1f, 0.1f);
    // Calls fall at 0.1, 0.2 and 0.3 s. Stopping at 0.35 s, between two calls, keeps the count of
    // 3 clear of rounding.
    seconds(0.35);
    host->cancelInvoke("Hide");
    seconds(1);
    EXPECT_EQ(named, 1 + 3);

    host->invoke("Missing", 0.1f);
    // A name that was not registered is an error in the log and not an exception. The count of one
    // also covers the calls before it.
    EXPECT_EQ(log().texts(LogLevel::Error).size(), 1u);
}

}  // namespace
