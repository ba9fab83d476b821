// The start-up of the advertising services behind consent: the frozen game clock and its
// release, consent errors that still start the services, consent from an earlier run, and
// the privacy options button that follows the consent service.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/ads/ButtonPrivacyOption.h"
#include "game/ads/ButtonPrivacyOptionChecker.h"
#include "tests/game/ads/AdsFixture.h"

using ads_test::AdsFixture;

namespace {

class ConsentStartupTest : public AdsFixture {
protected:
    void boot(const nlohmann::json& patch) {
        nlohmann::json p = {{"consent", {{"geography", "eea"}}}};
        // merge_patch replaces the whole target when the patch is not an object, so a null patch
        // would wipe out the geography set above. Empty braces passed by a test arrive here as
        // null.
        if (!patch.is_null()) p.merge_patch(patch);
        start(p, 0);
        // The start runs no time of its own, so this frame is where the freeze happens and the
        // tests see the clock from that point on.
        frame();  // the controller's first frame
    }
    float timeScale() { return world().clock().timeScale(); }
    game::GoogleMobileAdsController& controller() { return *game::GoogleMobileAdsController::Instance(); }
};

// Two things are kept apart here: the clock is released by a timeout, while the services go on
// waiting for the answer. The timeout has to count real seconds, because scaled time stands still
// while the scale is 0.
TEST_F(ConsentStartupTest, FormLeftOpenReleasesTheClockAfter30RealSecondsOnly) {
    boot({});
    EXPECT_EQ(timeScale(), 0);
    seconds(1);
    ASSERT_TRUE(sdk().overlay().form().has_value());
    seconds(28.75);  // 29.875 s after the freeze
    EXPECT_EQ(timeScale(), 0);
    // From 29.875 s this leads to 30.125 s, just past the limit of 30.
    seconds(0.25);
    EXPECT_EQ(timeScale(), 1);
    EXPECT_FALSE(controller().isInitialized().has_value());  // still waiting for the answer
    EXPECT_FALSE(controller().isDidResumeGame());

    // The form is still usable after the timeout. A late answer starts the services as an early
    // one would.
    sdk().overlay().answerForm(0);
    seconds(2);
    EXPECT_TRUE(log().contains("Google Mobile Ads consent updated: OBTAINED"));
    EXPECT_EQ(controller().isInitialized(), std::optional<bool>(true));
    EXPECT_TRUE(game::AdmobManager::Instance()->isInitialized());
}

TEST_F(ConsentStartupTest, AnswerReleasesTheClockAndStartsBothManagers) {
    boot({{"consent", {{"autoAnswer", "consent"}, {"autoAnswerSeconds", 1.0}}}});
    // At 1.5 s the answer has not yet taken effect, so the clock is still frozen; a quarter of a
    // second later it runs again.
    seconds(1.5);  // update (0.5 s), then the form answers itself a second later
    EXPECT_EQ(timeScale(), 0);
    seconds(0.25);
    EXPECT_EQ(timeScale(), 1);
    EXPECT_TRUE(log().contains("Google Mobile Ads Initializing."));
    seconds(1);
    EXPECT_TRUE(log().contains("Adapter LocalTestAdapter is Ready"));
    EXPECT_TRUE(log().contains("Google Mobile Ads initialization complete."));
    EXPECT_TRUE(game::AdmobManager::Instance()->isInitialized());
}

// A failed consent update must not leave the game frozen or without its services. The error is
// logged, the clock is released within the first second, and initialisation follows.
TEST_F(ConsentStartupTest, ConsentErrorStillInitialises) {
    boot({{"consent", {{"updateFails", true}}}});
    seconds(1);
    EXPECT_TRUE(log().contains(eng::LogLevel::Error,
                               "Failed to gather consent with error: Consent information update failed (stand-in setting)"));
    EXPECT_EQ(timeScale(), 1);
    seconds(1);
    EXPECT_EQ(controller().isInitialized(), std::optional<bool>(true));
}

TEST_F(ConsentStartupTest, FailedInitialisationCanBeTriedAgain) {
    boot({{"consent", {{"geography", "not_required"}}}, {"mobileAds", {{"init", {{"fails", true}}}}}});
    seconds(2);
    EXPECT_TRUE(log().contains(eng::LogLevel::Error, "Google Mobile Ads initialization failed."));
    // The optional has three states: empty when nothing is running, false while initialisation is
    // under way, and true once it has succeeded. A failure must return it to empty, because a
    // leftover false would make the next call look like a repeat and do nothing.
    EXPECT_FALSE(controller().isInitialized().has_value());
    EXPECT_FALSE(game::AdmobManager::Instance()->isInitialized());
    sdk().settings().mobileAds.init.fails = false;
    controller().InitializeGoogleMobileAds();
    seconds(1);
    EXPECT_EQ(controller().isInitialized(), std::optional<bool>(true));
}

// Stored consent lets initialisation begin before the consent update has answered. When the update
// completes it asks for initialisation again, and the state that is already set turns that second
// request away.
TEST_F(ConsentStartupTest, ConsentFromAnEarlierRunStartsAtTheFirstFrame) {
    world().platform().preferences().setString("sdk.consent.status", "obtained");
    world().platform().preferences().setString("sdk.consent.answer", "consent");
    boot({});
    EXPECT_EQ(timeScale(), 1);  // released in the same first frame
    EXPECT_EQ(controller().isInitialized(), std::optional<bool>(false));
    seconds(2);
    EXPECT_EQ(log().count("Google Mobile Ads Initializing."), 1u);  // the second call did nothing
    EXPECT_TRUE(log().contains("Google Mobile Ads consent updated: OBTAINED"));
    EXPECT_FALSE(sdk().overlay().form().has_value());
}

struct PrivacyCase {
    const char* geography;
    bool buttonShown;
};
class PrivacyButtonTest : public AdsFixture, public testing::WithParamInterface<PrivacyCase> {};

// The button stays hidden until the consent service has said whether options are required, then
// follows that answer. The form answers itself, so three seconds are enough for the status to
// settle.
TEST_P(PrivacyButtonTest, VisibleExactlyWhenPrivacyOptionsAreRequired) {
    start({{"consent", {{"geography", GetParam().geography}, {"autoAnswer", "consent"}}}}, 0);
    auto& button = make("PrivacyButton");
    button.addComponent<eng::Button>();
    auto& privacy = button.addComponent<game::ButtonPrivacyOption>();
    auto& checker = make("Checker").addComponent<game::ButtonPrivacyOptionChecker>();
    int on = 0, off = 0;
    checker._onButtonStatusOn.push_back([&] { ++on; });
    checker._onButtonStatusOff.push_back([&] { ++off; });
    checker._buttonPrivacyOption = privacy.handle<game::ButtonPrivacyOption>();
    checker.UpdateStatusButton();
    EXPECT_FALSE(button.activeSelf());  // nothing known before the update
    seconds(3);
    EXPECT_EQ(button.activeSelf(), GetParam().buttonShown);
    // The test asks whether the on callback ran, not how often, because the checker may report the
    // same status more than once.
    EXPECT_EQ(on > 0, GetParam().buttonShown);

    if (GetParam().buttonShown) {
        // The press goes through the Button component, so this also covers the link that
        // ButtonPrivacyOption makes to the button on its own object.
        button.getComponent<eng::Button>()->invoke();
        seconds(0.25);
        ASSERT_TRUE(sdk().overlay().form().has_value());
        EXPECT_EQ(sdk().overlay().form()->title, "Privacy options");
        sdk().overlay().answerForm(1);
        seconds(0.25);
        EXPECT_TRUE(log().contains("Privacy form opened successfully."));
    }
}

INSTANTIATE_TEST_SUITE_P(Geography, PrivacyButtonTest,
                         testing::Values(PrivacyCase{"eea", true}, PrivacyCase{"other", true},
                                         PrivacyCase{"not_required", false}));

}  // namespace
