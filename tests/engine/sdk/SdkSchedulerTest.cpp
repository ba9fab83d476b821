// Answers of the stand-ins arrive at the start of the frame their delay names, in due
// order, on real time even while the game clock is frozen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sdk/SdkScheduler.h"
#include "tests/support/TestWorld.h"

using eng::sdk::SdkScheduler;

namespace {

class SdkSchedulerTest : public testing_world::TestWorld {
protected:
    void SetUp() override { scheduler = &world().addSystem<SdkScheduler>(world().clock()); }
    SdkScheduler* scheduler = nullptr;
    std::vector<std::string> calls;
};

TEST_F(SdkSchedulerTest, CallbackRunsAtTheFirstFrameItsDelayHasPassed) {
    std::uint64_t ranAt = 0;
    scheduler->after(0.5, [&] { ranAt = world().clock().frameCount(); });
    frames(29);
    EXPECT_EQ(ranAt, 0u);
    frame();  // frame 30: 30 / 60 s
    EXPECT_EQ(ranAt, 30u);
    EXPECT_EQ(scheduler->pendingCount(), 0u);
}

TEST_F(SdkSchedulerTest, ZeroDelayWaitsForTheNextFrameStartEvenWhenQueuedByACallback) {
    scheduler->after(0, [&] {
        calls.push_back("first");
        scheduler->after(0, [&] { calls.push_back("second"); });
    });
    EXPECT_TRUE(calls.empty());
    frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

TEST_F(SdkSchedulerTest, DueCallbacksRunByDueTimeThenByQueueOrder) {
    scheduler->after(0.2, [&] { calls.push_back("late"); });
    scheduler->after(0.1, [&] { calls.push_back("early"); });
    scheduler->after(0.1, [&] { calls.push_back("early-2"); });
    setFrameSeconds(0.3);  // one long frame owes all three
    frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"early", "early-2", "late"}));
}

TEST_F(SdkSchedulerTest, FrozenGameClockDoesNotHoldAnswersBack) {
    world().clock().setTimeScale(0);
    bool ran = false;
    scheduler->after(1.0, [&] { ran = true; });
    seconds(1.0);
    EXPECT_TRUE(ran);
    EXPECT_EQ(world().clock().time(), 0.0);
}

}  // namespace
