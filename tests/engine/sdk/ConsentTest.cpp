// The consent stand-in: the form only where the region requires it, the answer kept in the
// preferences across launches, privacy options by region, errors, and self-answering.
#include <gtest/gtest.h>

#include <optional>

#include "engine/sdk/LocalConsent.h"
#include "tests/engine/sdk/SdkFixture.h"

using namespace eng;
using namespace eng::sdk;

namespace {

// Runs the consent sequence in the order a game needs: install() sets the region and the failures,
// gather() refreshes the information and then asks for the form, and press() answers it with a tap
// through the world's input. gather() returns a reference to formResult, so a test can hold it
// while the form is open and see it fill after the answer. The stored preferences outlast
// relaunch(), which followed by install() acts as the next launch of the game.
class ConsentTest : public sdk_test::SdkFixture {
protected:
    ConsentService& consent() { return sdk().consent(); }
    // Refreshes the information, then asks for the form; the form's completion lands in
    // formResult, which outlives the call because the form may be answered much later.
    const std::optional<std::optional<FormError>>& gather(ConsentRequestParameters params = {}) {
        // Clears the result of an earlier call, which could otherwise pass for an answer to this
        // one.
        formResult.reset();
        consent().requestInfoUpdate(params, [this](const std::optional<FormError>& e) {
            // The refresh has to succeed here, so a test of a failing refresh calls
            // requestInfoUpdate() itself.
            EXPECT_FALSE(e);
            consent().loadAndShowConsentFormIfRequired([this](const std::optional<FormError>& fe) { formResult = fe; });
        });
        // Covers the 0.5 s refresh delay; the extra frame lets a completion that needs no form
        // arrive.
        seconds(0.5);
        frame();
        return formResult;
    }
    void press(int button) {
        // Guards the dereference below. On failure it leaves press() and not the calling test.
        ASSERT_TRUE(sdk().overlay().form());
        tap(sdk().overlay().form()->buttons.at(std::size_t(button)).rect.center());
    }
    // The outer optional tells whether the completion has run, the inner one whether it carried an
    // error. Empty means still waiting, a held nullopt means success, and "result && *result"
    // means a failure was reported.
    std::optional<std::optional<FormError>> formResult;
};

// The form and the privacy options are separate questions: "other" shows no form yet still
// requires the options.
struct Region {
    const char* geography;
    bool formShown;
    PrivacyOptionsRequirement privacy;
};

class ConsentRegionTest : public ConsentTest, public ::testing::WithParamInterface<Region> {};

TEST_P(ConsentRegionTest, FormAppearsOnlyWhereRequired) {
    install({{"consent", {{"geography", GetParam().geography}}}});
    // Before the first refresh, with no stored answer, no region allows ad requests, not even one
    // that needs no consent.
    EXPECT_FALSE(consent().canRequestAds());
    const auto& result = gather();
    EXPECT_EQ(sdk().overlay().form().has_value(), GetParam().formShown);
    EXPECT_EQ(consent().privacyOptionsRequirement(), GetParam().privacy);
    if (GetParam().formShown) {
        EXPECT_FALSE(result);  // waits for the answer
        EXPECT_TRUE(sdk().blocksInput());
        EXPECT_EQ(consent().consentStatus(), ConsentStatus::Required);
        // Where a form is shown, the tap lets the completion run; elsewhere it has already run
        // inside gather(). Both paths meet at the same checks below.
        press(0);
        frame();
    }
    ASSERT_TRUE(result);
    EXPECT_FALSE(*result);
    EXPECT_TRUE(consent().canRequestAds());
}

INSTANTIATE_TEST_SUITE_P(Regions, ConsentRegionTest,
                         ::testing::Values(Region{"eea", true, PrivacyOptionsRequirement::Required},
                                           Region{"other", false, PrivacyOptionsRequirement::Required},
                                           Region{"not_required", false, PrivacyOptionsRequirement::NotRequired}));

TEST_F(ConsentTest, AnswerIsStoredAndTheNextLaunchCanRequestAdsBeforeTheRefresh) {
    install();
    gather();
    press(1);  // "Do not consent": still an answer, so ads (non-personalised) may be requested
    EXPECT_EQ(world().platform().preferences().getString(LocalConsent::kAnswerKey), "decline");
    EXPECT_EQ(consent().consentStatus(), ConsentStatus::Obtained);

    relaunch();
    install();
    // The stored answer alone is enough here, as nothing has been refreshed in this launch.
    EXPECT_TRUE(consent().canRequestAds());
    const auto& result = gather();
    // The region still requires consent, so it is the stored answer that keeps the form away, and
    // the completion runs at once.
    EXPECT_FALSE(sdk().overlay().form());
    ASSERT_TRUE(result);
    EXPECT_EQ(consent().consentStatus(), ConsentStatus::Obtained);
}

TEST_F(ConsentTest, DebugGeographyOverridesTheConfiguredRegion) {
    install({{"consent", {{"geography", "not_required"}}}});
    ConsentRequestParameters p;
    // The configured region alone would show no form, so a form on screen proves that the
    // request's value won.
    p.debugGeography = DebugGeography::Eea;
    gather(p);
    EXPECT_TRUE(sdk().overlay().form());
}

TEST_F(ConsentTest, PrivacyOptionsFormRewritesTheAnswerAndFailsWhereNotRequired) {
    install();
    gather();
    // Stores a first answer that differs from the later "decline", so the rewrite can be seen.
    press(0);
    std::optional<std::optional<FormError>> result;
    consent().showPrivacyOptionsForm([&](const std::optional<FormError>& e) { result = e; });
    frame();
    ASSERT_TRUE(sdk().overlay().form());
    EXPECT_EQ(sdk().overlay().form()->title, "Privacy options");
    press(1);
    frame();
    ASSERT_TRUE(result);
    EXPECT_FALSE(*result);
    EXPECT_EQ(world().platform().preferences().getString(LocalConsent::kAnswerKey), "decline");

    relaunch();
    install({{"consent", {{"geography", "not_required"}}}});
    gather();
    // Drops the success of the first half, so the check below depends on the second call.
    result.reset();
    consent().showPrivacyOptionsForm([&](const std::optional<FormError>& e) { result = e; });
    frame();
    ASSERT_TRUE(result && *result);
    EXPECT_FALSE(sdk().overlay().form());
}

TEST_F(ConsentTest, UpdateAndFormErrorsReachTheCompletion) {
    install({{"consent", {{"updateFails", true}}}});
    std::optional<FormError> error;
    consent().requestInfoUpdate({}, [&](const std::optional<FormError>& e) { error = e; });
    seconds(0.5);
    ASSERT_TRUE(error);
    EXPECT_FALSE(error->message.empty());
    EXPECT_FALSE(consent().canRequestAds());

    relaunch();
    install({{"consent", {{"formFails", true}}}});
    // The refresh succeeds and the form alone fails, which is why gather() can be used and the
    // error lands in the inner optional.
    const auto& result = gather();
    ASSERT_TRUE(result && *result);
    EXPECT_FALSE(sdk().overlay().form());
}

TEST_F(ConsentTest, FormCanAnswerItselfForUnattendedRuns) {
    install({{"consent", {{"autoAnswer", "consent"}, {"autoAnswerSeconds", 2.0}}}});
    const auto& result = gather();
    EXPECT_TRUE(sdk().overlay().form());
    // Nobody presses a button: after 2 s the form closes, stores its answer and runs the
    // completion as a tap would.
    seconds(2.0);
    frame();
    EXPECT_FALSE(sdk().overlay().form());
    EXPECT_TRUE(result);
    EXPECT_EQ(world().platform().preferences().getString(LocalConsent::kAnswerKey), "consent");
}

}  // namespace
