// Service start-up: the "Services" object made before the first scene and kept across
// scene loads, the platform-services checks that start the remote configuration (once on
// a first-try success, never after 60 failures, once per successful check when slow
// checks overlap), the social platform's start and its cover callback, and the review
// prompt with its fall back to the store page.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/sdk/LocalAnalytics.h"
#include "engine/sdk/LocalInAppReview.h"
#include "engine/sdk/LocalSocialPlatform.h"
#include "game/flow/IAnalytics.h"
#include "game/flow/IInAppReview.h"
#include "game/flow/Services.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/Bootstrapper3rd.h"
#include "game/services/FacebookManager.h"
#include "game/services/FirebaseManager.h"
#include "game/services/InAppReview.h"
#include "game/services/RemoteConfigControl.h"
#include "game/services/ServicesTemplate.h"
#include "game/ui/PanelRating.h"
#include "tests/game/services/ServicesFixture.h"

using game::FirebaseManager;

namespace {

// Counting this line in the log gives the number of times the remote configuration was started.
constexpr const char* kRemoteStarted = "RemoteConfig configured and ready!";
constexpr const char* kStorePage = "market://details?id=com.phonetales.game";

class ServiceStartupTest : public services_test::ServicesFixture {
protected:
    // A remote configuration and a FirebaseManager, as the scenes hold them.
    FirebaseManager& startFirebase(const nlohmann::json& platformServices) {
        // The remote configuration is created before the FirebaseManager, so it is already there
        // when the first check answers. The opposite order has a test of its own below.
        startServices({{"platformServices", platformServices}});
        make("Ads").addComponent<game::RemoteConfigControl>();
        return make("Firebase").addComponent<FirebaseManager>();
    }
    // Counts checks when they start, not when they answer, which is what lets the tests see
    // overlapping checks.
    int checks() { return sdk().localPlatformServices().checksStarted(); }
    const std::vector<std::string>& opened() { return world().platform().urls().opened(); }
};

TEST_F(ServiceStartupTest, ServicesObjectIsMadeBeforeTheFirstSceneAndSurvivesSceneLoads) {
    install();
    // No scene has been made at this point, so the object cannot depend on one.
    game::registerServices(world());
    eng::GameObject* services = world().find("Services");
    ASSERT_NE(services, nullptr);
    // The three managers have unrelated types; the casts to void* let one loop test them all for
    // null.
    for (auto* c : {static_cast<void*>(game::AnalyticsManager::Instance()), static_cast<void*>(FirebaseManager::Instance()),
                    static_cast<void*>(game::InAppReview::Instance())})
        EXPECT_NE(c, nullptr);
    world().scenes().registerScene("Level", [](eng::World&, eng::Scene&) {});
    world().scenes().loadSceneAsync("Level");
    frame();
    world().scenes().unloadSceneAsync("Level");
    frames(2);
    // The same pointer means the original object survived the load and the unload, rather than
    // being made again.
    EXPECT_EQ(world().find("Services"), services);
    // The flow's slots now reach the real managers.
    game::findService<game::IAnalytics>(world())->LogLevelStartEvent("0");
    EXPECT_EQ(eventsNamed("level_start").size(), 1u);
}

TEST_F(ServiceStartupTest, WithoutTheTemplateTheBootstrapSaysSoAndMakesNothing) {
    install();
    // install() alone does not register the template, so Execute has nothing to build from. It
    // must report that once and return null instead of creating a half-made object.
    EXPECT_EQ(game::Bootstrapper3rd::Execute(world()), nullptr);
    EXPECT_EQ(log().texts(eng::LogLevel::Error).size(), 1u);
    EXPECT_EQ(world().find("Services"), nullptr);
}

TEST_F(ServiceStartupTest, FirstTrySuccessMeansOneCheckAndOneRemoteStart) {
    FirebaseManager& f = startFirebase({{"checkDelaySeconds", 0.2}, {"unavailableChecks", 0}});
    // Five seconds leave room for further one-second checks, so a count of 1 shows that the
    // success stopped them.
    seconds(5);
    EXPECT_EQ(checks(), 1);
    EXPECT_TRUE(f.isInitialized);
    EXPECT_EQ(log().count(kRemoteStarted), 1u);
    EXPECT_TRUE(log().contains("Fetch completed successfully!"));
}

TEST_F(ServiceStartupTest, ChecksRepeatEachSecondUntilOneSucceeds) {
    startFirebase({{"checkDelaySeconds", 0.2}, {"unavailableChecks", 3}});
    // Checks start at 0, 1 and 2 s and all three fail. The fourth starts at 3 s and answers at 3.2
    // s, inside the next wait, so the remote starts once and the failure line stands at three.
    seconds(2.5);
    EXPECT_EQ(checks(), 3);
    EXPECT_EQ(log().count(kRemoteStarted), 0u);
    seconds(5);
    EXPECT_EQ(checks(), 4);
    EXPECT_EQ(log().count(kRemoteStarted), 1u);
    EXPECT_EQ(log().count("Firebase: could not resolve all dependencies: UnavailableOther"), 3u);
}

TEST_F(ServiceStartupTest, NeverAvailableStopsAfterSixtyChecksAndTheRemoteNeverStarts) {
    FirebaseManager& f = startFirebase({{"checkDelaySeconds", 0.2}, {"unavailableChecks", -1}});
    // The checks start at 0, 1, ... 59 s, so the sixtieth has already begun at 59.5 s. The further
    // 30 s show that no more follow, even though none has succeeded.
    seconds(59.5);
    EXPECT_EQ(checks(), 60);
    seconds(30);
    EXPECT_EQ(checks(), 60);
    EXPECT_EQ(f._timeInit, 60);
    EXPECT_FALSE(f.isInitialized);
    EXPECT_EQ(log().count(kRemoteStarted), 0u);
}

TEST_F(ServiceStartupTest, SlowChecksOverlapAndEachSuccessRunsTheReadySteps) {
    startFirebase({{"checkDelaySeconds", 2.5}, {"unavailableChecks", 0}});
    // The three checks answer at 2.5, 3.5 and 4.5 s. The first answer comes before the check due
    // at 3 s and prevents it, but the two already under way still finish, and each starts the
    // remote again: three starts in all.
    seconds(2.2);
    EXPECT_EQ(checks(), 3);  // at 0, 1 and 2 s, before the first answer at 2.5 s
    EXPECT_EQ(log().count(kRemoteStarted), 0u);
    seconds(5);
    EXPECT_EQ(checks(), 3);  // the first success stops new checks
    EXPECT_EQ(log().count(kRemoteStarted), 3u);
}

TEST_F(ServiceStartupTest, AQuickCheckWaitsForTheRemoteConfigurationToArrive) {
    startServices({{"platformServices", {{"checkDelaySeconds", 0.0}}}});
    make("Firebase").addComponent<FirebaseManager>();
    // With no delay the check has succeeded before a RemoteConfigControl exists. The success must
    // be remembered until the component appears, and then used once.
    frames(5);  // answered: no remote configuration yet
    make("Ads").addComponent<game::RemoteConfigControl>();
    frames(2);
    EXPECT_EQ(log().count(kRemoteStarted), 1u);
}

TEST_F(ServiceStartupTest, SocialPlatformStartsReportsActivationAndPausesTheGameWhileItCoversIt) {
    startServices({{"socialPlatform", {{"initDelaySeconds", 0.3}}}});
    make("Facebook").addComponent<game::FacebookManager>();
    seconds(0.5);
    auto& social = sdk().localSocialPlatform();
    // One activation by 0.5 s, after the start completed at 0.3 s.
    EXPECT_EQ(social.activations(), 1);
    social.cover(true);
    // Read without a frame in between: the cover callback must stop and restore the time scale at
    // once.
    EXPECT_EQ(world().clock().timeScale(), 0.0f);
    social.cover(false);
    EXPECT_EQ(world().clock().timeScale(), 1.0f);
    // A second manager (a later scene) finds the SDK initialised: one more activation.
    make("Facebook again").addComponent<game::FacebookManager>();
    EXPECT_EQ(social.activations(), 2);
}

TEST_F(ServiceStartupTest, SocialPlatformThatFailsToStartIsLoggedOnly) {
    startServices({{"socialPlatform", {{"initFails", true}}}});
    make("Facebook").addComponent<game::FacebookManager>();
    seconds(1);
    // A failed start must not report an activation; the log line is its only trace.
    EXPECT_EQ(sdk().localSocialPlatform().activations(), 0);
    EXPECT_TRUE(log().contains("Failed to Initialize the Facebook SDK"));
}

TEST_F(ServiceStartupTest, ASecondReviewComponentDestroysItself) {
    startServices();
    auto& first = make("Review").addComponent<game::InAppReview>();
    // Lets the first component settle as the instance before the second one arrives.
    frame();
    auto& later = make("Review in a later scene");
    later.addComponent<game::InAppReview>();
    // Taken before the frame because the object may be gone afterwards. The handle then tests as
    // false, while the plain reference could no longer be used.
    auto handle = later.handle();
    frame();
    EXPECT_FALSE(handle);
    EXPECT_EQ(game::InAppReview::Instance(), &first);
}

// The first two flags say which step of the review fails, the last two what the player must get in
// return.
struct ReviewCase {
    const char* what;
    bool requestFails, launchFails;
    bool promptShown, storeOpened;
};

class ReviewFlow : public ServiceStartupTest, public testing::WithParamInterface<ReviewCase> {};

TEST_P(ReviewFlow, PromptOrStorePage) {
    const ReviewCase& c = GetParam();
    startServices({{"inAppReview", {{"requestFails", c.requestFails}, {"launchFails", c.launchFails}}}});
    auto& review = make("Review").addComponent<game::InAppReview>();
    frame();
    review.StartRequestReview();
    seconds(1);
    const auto& form = sdk().overlay().form();
    // The title is compared as well, so that another form on the overlay would not pass for the
    // review prompt.
    EXPECT_EQ(form.has_value() && form->title == eng::sdk::LocalInAppReview::kTitle, c.promptShown);
    if (form) sdk().overlay().answerForm(5);
    frames(2);
    // An empty list is expected when the prompt was shown: the store page is a fallback and must
    // not open on top of it.
    EXPECT_EQ(opened(), c.storeOpened ? std::vector<std::string>{kStorePage} : std::vector<std::string>{});
    // The requested review info must be cleared on all three paths, so a later request starts
    // afresh.
    EXPECT_FALSE(review.playReviewInfo);
}

// Failing either the request or the launch opens the store page once and shows no prompt.
INSTANTIATE_TEST_SUITE_P(Steps, ReviewFlow,
                         testing::Values(ReviewCase{"Shown", false, false, true, false},
                                         ReviewCase{"RequestFails", true, false, false, true},
                                         ReviewCase{"LaunchFails", false, true, false, true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(ServiceStartupTest, FiveStarsOnTheRatingPanelReachTheReviewPrompt) {
    install();
    game::registerServices(world());
    makeScene("Gameplay");
    auto& panel = make("PanelRating").addComponent<game::ui::PanelRating>();
    frame();
    // Calls the panel directly and follows the rating through the registered services to the
    // overlay, so a missing link between panel and review manager fails here.
    panel.RateForUs(5);
    seconds(1);
    ASSERT_TRUE(sdk().overlay().form());
    EXPECT_EQ(sdk().overlay().form()->title, eng::sdk::LocalInAppReview::kTitle);
}

}  // namespace
