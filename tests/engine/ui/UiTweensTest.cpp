// Tweens of UI elements: they reach their end values, stop by target, die with the element.
#include <gtest/gtest.h>

#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "tests/engine/ui/UiFixture.h"

using namespace eng;

namespace {

// Starts tweens on an image or its rect, advances the world's clock, and checks the values at
// points chosen around the tween's duration. The three cases cover a tween that runs out, one
// killed by target and one whose element is deactivated.
class UiTweensTest : public testing_world::UiFixture {};

TEST_F(UiTweensTest, FadeAndMoveReachTheirEndValues) {
    auto& img = image("img", {0, 0, 100, 100});
    auto& rt = *img.gameObject().getComponent<RectTransform>();
    tween::fade(img, 0.0f, 0.5f).setEase(Ease::Linear);
    tween::anchorPos(rt, {300, 400}, 0.5f);
    // Halfway through a linear 0.5 s fade alpha is about 0.5. The move has no ease set here, so
    // only its end value is checked.
    seconds(0.25);
    EXPECT_NEAR(img.alpha(), 0.5f, 0.02f);
    seconds(0.3);
    EXPECT_FLOAT_EQ(img.alpha(), 0.0f);
    EXPECT_EQ(rt.anchoredPosition(), (Vec2{300, 400}));
}

TEST_F(UiTweensTest, KilledByTheirElementWithoutCompleting) {
    auto& img = image("img", {0, 0, 100, 100});
    tween::color(img, Color{1, 0, 0, 1}, 1.0f).setEase(Ease::Linear);
    seconds(0.5);
    // The false argument asks for no jump to the end value; the result is the number of tweens
    // killed.
    EXPECT_EQ(world().tweens().killTweensOf(img, false), 1);
    Color held = img.color();
    // Runs past the original 1 s duration, so a tween still alive would change the colour.
    seconds(1);
    EXPECT_EQ(img.color(), held);
    // The target colour has green 0, so a clearly positive green shows that the end value was not
    // applied.
    EXPECT_GT(held.g, 0.2f);  // stopped part way, not completed
}

TEST_F(UiTweensTest, StopWhenTheElementIsDeactivated) {
    auto& img = image("img", {0, 0, 100, 100});
    auto t = tween::fade(img, 0.0f, 1.0f);
    frame();
    img.gameObject().setActive(false);
    frame();
    EXPECT_FALSE(t.isActive());
}

}  // namespace
