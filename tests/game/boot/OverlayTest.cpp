// The scene loader's visual cover: the fade overlay restarts on every request, the loading
// screen follows its channel (or is left alone without one), the spinner turns.
#include <gtest/gtest.h>

#include "game/boot/FadeManager.h"
#include "game/boot/LoadingScreenManager.h"
#include "game/boot/SpinningUI.h"
#include "tests/support/TestWorld.h"

using namespace game;

namespace {

class OverlayTest : public testing_world::TestWorld {
protected:
    void SetUp() override { makeScene(); }

    // The object is inactive while the component is added and given its channel, so that the
    // channel is already in place when the manager is enabled.
    FadeManager& fadeManager() {
        auto& obj = make("overlay");
        obj.setActive(false);
        auto& f = obj.addComponent<FadeManager>();
        f._fadeChannelSO = &fades;
        obj.setActive(true);
        return f;
    }
    FadeChannelSO fades;
};

TEST_F(OverlayTest, AFadeGoesFromOneEndToTheOtherOverItsDuration) {
    auto& f = fadeManager();
    fades.FadeIn(0.5f, eng::Color::clear());
    // No frame has run since the request, so the starting alpha must be set within the event
    // itself.
    EXPECT_FLOAT_EQ(f.overlayColor().a, 0.0f);
    seconds(0.25);
    EXPECT_GT(f.overlayColor().a, 0.5f) << "eased out: more than half way at half time";
    EXPECT_LT(f.overlayColor().a, 1.0f);
    seconds(0.3);
    EXPECT_FLOAT_EQ(f.overlayColor().a, 1.0f);
    EXPECT_EQ(f.overlayColor().r, 0.0f) << "always black";
    EXPECT_FALSE(f.isFading());
}

TEST_F(OverlayTest, ARequestDuringAFadeRestartsFromItsOwnEnd) {
    auto& f = fadeManager();
    fades.FadeIn(1.0f, eng::Color::clear());
    seconds(0.5);
    fades.FadeOut(1.0f, eng::Color{1, 0, 0, 1});
    EXPECT_FLOAT_EQ(f.overlayColor().a, 1.0f) << "a fade out starts fully opaque";
    seconds(0.5);
    fades.FadeIn(1.0f, eng::Color::clear());
    EXPECT_FLOAT_EQ(f.overlayColor().a, 0.0f) << "a fade in starts fully transparent";
    EXPECT_FLOAT_EQ(f.targetAlpha(), 1.0f);

    // A two-second fade in is cut off after 0.5 seconds by a half-second fade out. The check comes
    // 1.5 seconds after the first request, when the fade in would still be running and would lift
    // the alpha above 0 if it had not been stopped.
    fades.FadeIn(2.0f, eng::Color::clear());
    seconds(0.5);
    fades.FadeOut(0.5f, eng::Color::clear());
    seconds(1.0);
    EXPECT_FLOAT_EQ(f.overlayColor().a, 0.0f) << "the stopped fade in no longer pulls it back";
}

TEST_F(OverlayTest, TheLoadingScreenFollowsItsChannelAndIsLeftAloneWithoutOne) {
    BoolEventChannelSO toggle;
    auto& screen = make("screen");
    auto& managerObj = make("manager");
    // Kept inactive until both fields are set, since the manager listens to its channel only while
    // enabled.
    managerObj.setActive(false);
    auto& m = managerObj.addComponent<LoadingScreenManager>();
    m._ToggleLoadingScreen = &toggle;
    m.loadingInterface = screen.handle();
    managerObj.setActive(true);
    toggle.RaiseEvent(false);
    EXPECT_FALSE(screen.activeSelf());
    toggle.RaiseEvent(true);
    EXPECT_TRUE(screen.activeSelf());

    auto& lonely = make("lonely screen");
    // Has no channel, so running frames must neither fail nor hide the screen it was given.
    auto& unwired = make("unwired").addComponent<LoadingScreenManager>();
    unwired.loadingInterface = lonely.handle();
    frames(2);
    EXPECT_TRUE(lonely.activeSelf());
    managerObj.setActive(false);
    // The screen was last shown, so it would disappear if the disabled manager still heard this
    // event.
    toggle.RaiseEvent(false);
    EXPECT_TRUE(screen.activeSelf()) << "a disabled manager no longer listens";
}

TEST_F(OverlayTest, TheSpinnerTurnsAtItsSpeed) {
    auto& obj = make("spinner");
    obj.addComponent<SpinningUI>().rotateSpeed = 90;
    seconds(0.5);
    // 90 degrees a second for half a second gives 45. The tolerance is below the 1.5 degrees
    // turned in one frame, so a missing or extra frame is noticed.
    EXPECT_NEAR(obj.transform().localEulerAngles().z, 45.0f, 0.5f);
}

}  // namespace
