// A full-screen advertisement that opens under a held finger: the game reads the touch
// cancelled, once, and nothing of what is pressed while the advertisement is up.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "tests/engine/sdk/SdkFixture.h"

using namespace eng;

namespace {

class InputRoutingTest : public sdk_test::SdkFixture {
protected:
    void SetUp() override { install(); }
    void openAd() {
        sdk::SdkOverlay::FullScreenRequest r;
        r.seconds = 5;
        ASSERT_TRUE(sdk().overlay().openFullScreen(std::move(r)));
    }
    const Input& input() { return world().input(); }
};

TEST_F(InputRoutingTest, AnAdOpeningUnderAHeldFingerCancelsItOnceAndTakesLaterPresses) {
    touchDown({100, 100});
    frame();
    touchMove({120, 100});
    frame();
    ASSERT_TRUE(input().getMouseButton(0));
    openAd();
    frame();
    ASSERT_EQ(input().touchCount(), 1);
    EXPECT_EQ(input().getTouch(0).phase, TouchPhase::Canceled);
    EXPECT_FALSE(input().getMouseButton(0));
    EXPECT_FALSE(input().getMouseButtonUp(0)) << "a cancel is not a click";

    touchUp({120, 100});  // the finger lifts over the advertisement
    frame();
    EXPECT_EQ(input().touchCount(), 0);
    EXPECT_FALSE(input().getMouseButtonUp(0));
    touchDown({300, 300});  // a new press belongs to the advertisement
    frame();
    EXPECT_EQ(input().touchCount(), 0);
    EXPECT_FALSE(input().getMouseButtonDown(0));
    touchUp({300, 300});
    frame();

    sdk().overlay().closeFullScreen();
    frame();
    touchDown({200, 200});
    frame();
    ASSERT_EQ(input().touchCount(), 1);
    EXPECT_EQ(input().getTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(input().getMouseButtonDown(0));
}

}  // namespace
