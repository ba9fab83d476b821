// Tween timing and control: loops, delays, unscaled time, kills, value changes, handles and
// callbacks that change the tween set while the manager advances.
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/TestWorld.h"

using namespace eng;

namespace {

class TweenTest : public testing_world::TestWorld {
protected:
    // Frame length is set before any tween exists, so a one second tween takes exactly four steps
    // in these tests.
    void SetUp() override {
        makeScene();
        setFrameSeconds(0.25);  // quarter steps land on exact fractions
    }
    TweenManager& tweens() { return world().tweens(); }

    // A linear float tween of `value` from its current value to `to`.
    Tween floatTo(float to, float duration, const void* key = nullptr) {
        // The start is read through the getter when the tween begins, not here, so a test may
        // still change value first. The key is what killTweensOf compares; tweens left at null
        // cannot be picked out that way. A test that sets its own onComplete replaces the counter,
        // and completions then stays unchanged.
        return tweens()
            .tweenFloat(key, [this] { return value; }, [this](float v) { value = v; }, to, duration)
            .setEase(Ease::Linear)
            .onComplete([this] { ++completions; });
    }
    // Entry i is the value after i + 1 frames, that is at (i + 1) * 0.25 seconds from the call.
    std::vector<float> run(int n) {
        std::vector<float> seen;
        for (int i = 0; i < n; ++i) {
            frame();
            seen.push_back(value);
        }
        return seen;
    }

    // Shared by the tweens from floatTo. Tests that loop over cases reset both members, as nothing
    // else does between cases.
    float value = 0;
    int completions = 0;
};

TEST_F(TweenTest, LoopTypesVisitTheQuarterPoints) {
    struct Case {
        LoopType type;
        int loops;
        std::vector<float> values;
    };
    // One entry per frame, four to a loop. In a yoyo the odd loops run backwards, so two loops end
    // at 0 and three at 10. Restart jumps back after showing 10, so the fifth entry is 2.5 again.
    const Case cases[] = {
        {LoopType::Yoyo, 2, {2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0}},
        {LoopType::Restart, 2, {2.5f, 5, 7.5f, 10, 2.5f, 5, 7.5f, 10}},
        {LoopType::Yoyo, 3, {2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0, 2.5f, 5, 7.5f, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.loops);
        value = 0;
        completions = 0;
        Tween t = floatTo(10, 1).setLoops(c.loops, c.type);
        auto seen = run(int(c.values.size()));
        for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], c.values[i], 1e-4f) << i;
        EXPECT_EQ(seen.back(), c.values.back());  // exact on the last frame
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(t.isActive());  // auto-killed
        // One more loop's worth of frames shows that a finished tween does not complete a second
        // time.
        run(4);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    tweens().tweenFloat(nullptr, [this] { return value; }, [this](float v) { value = v; }, 10, 1);
    run(2);
    // Out-quad at half time is 1 - 0.5 * 0.5 = 0.75, so 7.5 of 10. A linear tween would show 5
    // here.
    EXPECT_NEAR(value, 7.5f, 1e-4f);
}

TEST_F(TweenTest, EndlessLoopsNeverCompleteUntilKilledWithCompletion) {
    Tween t = floatTo(10, 1).setLoops(-1, LoopType::Yoyo);
    // 41 frames of 0.25 s are 10.25 s: ten loops are done and the eleventh, index 10, is a quarter
    // through.
    auto seen = run(41);  // ten seconds and a quarter
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(t.isPlaying());
    EXPECT_EQ(t.completedLoops(), 10);
    EXPECT_NEAR(seen.back(), 2.5f, 1e-3f);  // an even loop again runs forwards
    // The turns of the yoyo must not overshoot either end, apart from float error.
    for (float v : seen) {
        EXPECT_GE(v, -1e-4f);
        EXPECT_LE(v, 10 + 1e-4f);
    }
    t.kill(true);
    EXPECT_EQ(completions, 1);
    // An endless yoyo has no last loop to decide where it ends, and completing it leaves it on the
    // end value.
    EXPECT_EQ(value, 10);
    EXPECT_FALSE(t.isActive());
}

TEST_F(TweenTest, KillJumpsToTheEndOnlyWhenCompleting) {
    struct Case {
        bool complete;
        int loops;
        float finalValue;
        int completions;
    };
    // Each case is killed after two frames, at value 5. Without completing it stays there;
    // completing one loop jumps to 10, and completing two yoyo loops jumps back to 0.
    const Case cases[] = {
        {false, 1, 5, 0},
        {true, 1, 10, 1},
        {true, 2, 0, 1},  // a finished yoyo of two is back at the start
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.complete);
        value = 0;
        completions = 0;
        Tween t = floatTo(10, 1).setLoops(c.loops, LoopType::Yoyo);
        run(2);
        t.kill(c.complete);
        t.kill(true);  // a second kill is a no-op
        EXPECT_FALSE(t.isActive());
        EXPECT_EQ(value, c.finalValue);
        EXPECT_EQ(completions, c.completions);
        // The frames after the kill show that nothing writes the value any more.
        run(4);
        EXPECT_EQ(value, c.finalValue);
    }
}

TEST_F(TweenTest, KillWithCompletionBeforeTheFirstStepReadsTheStartFirst) {
    value = 3;
    Tween t = floatTo(10, 1).setLoops(2, LoopType::Yoyo).setDelay(5);
    // The delay has not run out, so no start has been read yet. Completing has to call the getter
    // first: a yoyo of two ends at its start, which must be 3 and not a default of zero.
    t.kill(true);
    EXPECT_EQ(value, 3);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillTweensOfMatchesOnlyThatTarget) {
    int a = 0, b = 0;
    float other = 0;
    Tween t1 = floatTo(10, 1, &a);
    // A delayed call takes no key when made, so setTarget supplies the one that killTweensOf looks
    // for.
    Tween t2 = tweens().delayedCall(1, [this] { ++completions; }).setTarget(&a);
    Tween t3 = tweens().tweenFloat(&b, [&] { return other; }, [&](float v) { other = v; }, 10, 1);
    run(1);
    // Two tweens of different kinds share the key, and both count. Killing does not complete by
    // default, so neither the value tween nor the delayed call raises completions in the frames
    // that follow.
    EXPECT_EQ(tweens().killTweensOf(&a), 2);
    EXPECT_FALSE(t1.isActive());
    EXPECT_FALSE(t2.isActive());
    EXPECT_TRUE(t3.isActive());
    run(3);
    EXPECT_EQ(other, 10);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tweens().killTweensOf(nullptr), 0);

    floatTo(20, 1, &b);
    // The earlier tween on this key has finished and been auto-killed, so just the new one is
    // counted. Completing it writes the end value at once, with no frame in between.
    EXPECT_EQ(tweens().killTweensOf(&b, true), 1);
    EXPECT_EQ(value, 20);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, UnscaledTweensRunAtTimeScaleZeroWhileScaledOnesFreeze) {
    float unscaledValue = 0;
    int scaledCalls = 0, unscaledCalls = 0;
    floatTo(10, 1);
    tweens()
        .tweenFloat(nullptr, [&] { return unscaledValue; }, [&](float v) { unscaledValue = v; }, 10, 1)
        .setEase(Ease::Linear)
        .setUnscaledTime();
    tweens().delayedCall(0.5f, [&] { ++scaledCalls; });
    tweens().delayedCall(0.5f, [&] { ++unscaledCalls; }, true);
    // The choice between scaled and unscaled time belongs to each tween, so the four tweens made
    // above react differently to the same clock.
    world().clock().setTimeScale(0);
    run(4);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(unscaledValue, 10);
    EXPECT_EQ(scaledCalls, 0);
    EXPECT_EQ(unscaledCalls, 1);
    world().clock().setTimeScale(1);
    // Two frames at normal speed bring half a second of scaled time: the value tween is half way,
    // and the 0.5 s call falls due. The time spent frozen is not made up for.
    run(2);
    EXPECT_NEAR(value, 5, 1e-4f);
    EXPECT_EQ(scaledCalls, 1);
}

TEST_F(TweenTest, DelayComesFirstAndTheStartIsReadWhenItEnds) {
    // After one frame the tween still waits, yet counts as playing. At 0.5 s the delay ends and
    // the start is read as 4. At 0.75 s it is half way from 4 to 10, at 7, and at 1 s it ends.
    Tween t = floatTo(10, 0.5f).setDelay(0.5f);
    run(1);
    EXPECT_TRUE(t.isPlaying());
    value = 4;  // changed during the delay: the tween starts from here
    auto seen = run(3);
    EXPECT_NEAR(seen[0], 4, 1e-4f);
    EXPECT_NEAR(seen[1], 7, 1e-4f);
    EXPECT_EQ(seen[2], 10);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, DelayedCallRunsOnceAndCanBeCancelledOrForced) {
    int calls = 0;
    tweens().delayedCall(0.5f, [&] { ++calls; });
    run(1);
    EXPECT_EQ(calls, 0);
    // The call is due at the second frame; the further frames show it does not repeat.
    run(3);
    EXPECT_EQ(calls, 1);

    // The amounts tell the calls apart: 1 from above plus 100 from the forced one gives 101, while
    // a cancelled call that still ran would add 10.
    Tween cancelled = tweens().delayedCall(0.5f, [&] { calls += 10; });
    Tween forced = tweens().delayedCall(9, [&] { calls += 100; });
    cancelled.kill();
    forced.kill(true);
    run(4);
    EXPECT_EQ(calls, 101);
}

TEST_F(TweenTest, ZeroDurationTweenLandsOnItsEndAtTheFirstStep) {
    // With no duration there is no progress to divide by it; the first step must land on the end
    // and complete.
    Tween t = floatTo(10, 0);
    run(1);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.isActive());
}

TEST_F(TweenTest, ChangedValuesRewindAndAKeptTweenReplays) {
    // Without auto-kill the tween keeps its slot after completing, so the handle stays valid and
    // the tween can be played again. It is complete but no longer playing, and further frames do
    // not complete it twice.
    Tween t = floatTo(10, 0.5f).setAutoKill(false);
    run(2);
    EXPECT_EQ(value, 10);
    EXPECT_TRUE(t.isActive());
    EXPECT_TRUE(t.isComplete());
    EXPECT_FALSE(t.isPlaying());
    run(2);
    EXPECT_EQ(completions, 1);

    // Changing the values rewinds the finished tween. At 0.5 s long it takes two frames, so the
    // first shows half way from 20 to 30.
    t.changeValues(20, 30).play();
    auto seen = run(2);
    EXPECT_NEAR(seen[0], 25, 1e-4f);
    EXPECT_EQ(seen[1], 30);
    EXPECT_EQ(completions, 2);

    // Here no play() follows: rewinding a completed tween is enough to make it run. The end of 30
    // is kept, so one frame gives 15.
    t.changeStartValue(0.0f);
    run(1);
    EXPECT_NEAR(value, 15, 1e-4f);
    t.changeEndValue(100);  // rewinds: from the start again, towards the new end
    run(1);
    EXPECT_NEAR(value, 50, 1e-4f);

    // The start of 0 set earlier has survived the change of the end value. It is written during
    // the call, before any frame runs.
    t.restart();
    EXPECT_EQ(value, 0);  // restart shows the start at once
    run(2);
    EXPECT_EQ(value, 100);
    EXPECT_EQ(completions, 3);
}

TEST_F(TweenTest, PausedTweenHoldsItsValue) {
    Tween t = floatTo(10, 1);
    run(1);
    t.pause();
    EXPECT_FALSE(t.isPlaying());
    EXPECT_TRUE(t.isActive());
    // Time that passes while paused must not count. The four frames would have finished the tween;
    // after play() it goes on from 2.5 to 5.
    run(4);
    EXPECT_NEAR(value, 2.5f, 1e-4f);
    t.play();
    run(1);
    EXPECT_NEAR(value, 5, 1e-4f);
}

TEST_F(TweenTest, ValueKindsInterpolateComponentWiseAndIntsRound) {
    int coins = 0;
    Color c = Color::clear();
    Vec2 p{};
    std::vector<int> counts;
    // The setter runs once per step, so the recorded list also shows how often it was called. The
    // 1.5 of the second step rounds up to 2.
    tweens().tweenInt(nullptr, [&] { return coins; }, [&](int v) { coins = v; counts.push_back(v); },
                      3, 1).setEase(Ease::Linear);
    tweens().tweenColor(nullptr, [&] { return c; }, [&](Color v) { c = v; }, Color{1, 0.5f, 0, 1}, 1)
        .setEase(Ease::Linear)
        .setLoops(2, LoopType::Yoyo);
    tweens().tweenVec2(nullptr, [&] { return p; }, [&](Vec2 v) { p = v; }, Vec2{4, -8}, 1)
        .setEase(Ease::Linear);
    run(2);
    // Half way from clear, each channel is half its target: green 0.25 and alpha 0.5.
    EXPECT_NEAR(c.g, 0.25f, 1e-5f);
    EXPECT_NEAR(c.a, 0.5f, 1e-5f);
    EXPECT_EQ(p, (Vec2{2, -4}));
    run(2);
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 2, 3}));  // 0.75, 1.5, 2.25, 3 rounded
    // The two-loop yoyo needs eight frames in all, and ends exactly on the color it started from.
    run(4);
    EXPECT_EQ(c, Color::clear());
}

TEST_F(TweenTest, StaleAndEmptyHandlesAreInert) {
    Tween empty;
    // Setters on an empty handle return a usable handle, so a whole chain can run on it without a
    // check.
    empty.setEase(Ease::InBack).setLoops(3).setDelay(1).pause().play().restart();
    empty.changeValues(1, 2).kill(true);
    EXPECT_FALSE(empty.isActive());
    EXPECT_EQ(empty.duration(), 0);

    // A manager of one slot reuses it at once: the old handle must not reach the new tween.
    TweenManager small(world().clock(), 1);
    float a = 0, b = 0;
    Tween old = small.tweenVirtual(0, 1, 1, [&](float v) { a = v; });
    old.kill();
    Tween fresh = small.tweenVirtual(0, 10, 1, [&](float v) { b = v; }).setEase(Ease::Linear);
    // Still one slot, so the second tween must sit in the one the first gave up. The handles
    // differ all the same, which is what keeps the old one from acting on the new tween.
    EXPECT_EQ(small.capacity(), 1u);
    EXPECT_FALSE(old.isActive());
    EXPECT_NE(old, fresh);
    // Each of these calls would show if it reached the new tween: paused, delayed, with another
    // end value, or killed.
    old.pause().setDelay(5).changeEndValue(99).setLoops(-1).kill(true);
    EXPECT_TRUE(fresh.isPlaying());
    frame();
    // This manager is not the world's, so frame() only moves the clock and the manager has to be
    // advanced by hand.
    small.advance();
    EXPECT_NEAR(b, 2.5f, 1e-4f);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(fresh.duration(), 1);
}

TEST_F(TweenTest, PoolGrowsWhenFullAndKeepsEarlierHandles) {
    std::vector<Tween> all;
    for (int i = 0; i < int(TweenManager::kPrewarmSlots) + 50; ++i)
        all.push_back(tweens().tweenVirtual(0, 1, 1));
    EXPECT_GE(tweens().capacity(), TweenManager::kPrewarmSlots + 50);
    EXPECT_EQ(tweens().activeCount(), all.size());
    for (auto& t : all) EXPECT_TRUE(t.isActive());
    run(4);
    EXPECT_EQ(tweens().activeCount(), 0u);
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweensWhileAdvancing) {
    // Kills itself from its own update: no more steps, no completion.
    int selfSteps = 0;
    // Declared before it is assigned, since the callback captures it by reference and uses it
    // later. The variable must outlive the tween. The other tweens below follow the same pattern.
    Tween self;
    self = floatTo(10, 1).onUpdate([&] {
        ++selfSteps;
        self.kill();
    });
    // Kills a tween later in the pool before that one steps this frame.
    float victim = 0;
    Tween victimTween;
    // The empty callback takes out the counter set by floatTo. This tween is made before its
    // victim, so it steps first and the victim never gets to write its value.
    floatTo(10, 1).onUpdate([&] { victimTween.kill(); }).onComplete({});
    victimTween = tweens().tweenFloat(nullptr, [&] { return victim; }, [&](float v) { victim = v; },
                                      10, 1);
    // Starts a follower on completion; it takes its first step next frame.
    float follower = 0;
    Tween followerTween;
    // The call falls due in the first frame, so the follower is added while the manager is in the
    // middle of advancing. It must not be stepped in that same pass, hence the 0 expected after
    // one frame.
    tweens().delayedCall(0.25f, [&] {
        followerTween = tweens()
                            .tweenFloat(nullptr, [&] { return follower; },
                                        [&](float v) { follower = v; }, 10, 0.5f)
                            .setEase(Ease::Linear);
    });
    // Completes itself from its own update: one completion only.
    int forcedCompletions = 0;
    Tween forced;
    // The kill completes the tween from inside its own step. The step then has to see that the
    // tween is gone, or it would go on and complete it again.
    forced = tweens().tweenVirtual(0, 1, 1).onUpdate([&] { forced.kill(true); }).onComplete([&] {
        ++forcedCompletions;
    });

    run(1);
    EXPECT_EQ(selfSteps, 1);
    EXPECT_FALSE(self.isActive());
    EXPECT_EQ(victim, 0);
    EXPECT_FALSE(victimTween.isActive());
    EXPECT_TRUE(followerTween.isPlaying());
    EXPECT_EQ(follower, 0);
    EXPECT_EQ(forcedCompletions, 1);
    EXPECT_FALSE(forced.isActive());

    // The follower lasts half a second, so two frames bring it to its end.
    run(2);
    EXPECT_EQ(selfSteps, 1);
    EXPECT_EQ(follower, 10);
    EXPECT_EQ(forcedCompletions, 1);
}

TEST_F(TweenTest, CompletionCallbackMayRestartOrReplaceItsOwnTween) {
    int restarts = 0;
    Tween t;
    // The restart happens while the tween is completing, so the auto-kill that would come next
    // must give way to it. The second time the callback does nothing and the tween is removed.
    t = floatTo(10, 0.5f).onComplete([&] {
        if (restarts++ == 0) t.restart();  // plays once more, then is auto-killed
    });
    run(2);
    EXPECT_TRUE(t.isPlaying());
    EXPECT_EQ(value, 0);  // restarted from the start
    run(2);
    EXPECT_EQ(restarts, 2);
    EXPECT_FALSE(t.isActive());

    int first = 0, second = 0;
    Tween u;
    // The callback replaces itself while it is running. The current call finishes, and the new one
    // takes over from the next step: of three frames the first goes to the old callback and two to
    // the new.
    u = tweens().tweenVirtual(0, 1, 1).onUpdate([&] {
        ++first;
        u.onUpdate([&] { ++second; });
    });
    run(3);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

TEST_F(TweenTest, ZeroLoopsRunsOneLoopAndCompletes) {
    Tween t = floatTo(10, 1).setLoops(0);
    // Eight frames would be enough for two loops. The value is at 10 after four and must still be
    // there after eight.
    auto seen = run(8);
    EXPECT_FLOAT_EQ(seen[3], 10);
    EXPECT_FLOAT_EQ(seen[7], 10) << "no second loop";
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.isActive());
}

}  // namespace
