// The mediation stand-in as its managers see it: slow or failed start, fill and failures,
// the full-screen overlay with its countdown, close button and input swallowing, rewards
// only when watched to the end, duplicate reports, paid impressions and ad views.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/sdk/SdkFixture.h"

using namespace eng;
using namespace eng::sdk;

namespace {

// Records every notice of one format.
struct Notices {
    std::vector<std::string> seen;
    std::vector<AdInfo> paid;
    // The handlers added in listen() capture this, so the object has to stay where it is while
    // they are connected. Assigning {} to it empties the connections along with the records.
    std::vector<Connection> links;

    void listen(MediationAdEvents& ev) {
        // All formats of notice push into the same list, so its order is the order in which they
        // arrived. Comparing one string then checks order, count and absence of extra notices
        // together.
        links.push_back(ev.loaded.add([this](const AdInfo&) { seen.push_back("loaded"); }));
        links.push_back(ev.loadFailed.add(
            [this](const std::string&, const AdError& e) { seen.push_back("loadFailed " + std::to_string(e.code)); }));
        links.push_back(ev.displayed.add([this](const AdInfo&) { seen.push_back("displayed"); }));
        links.push_back(ev.displayFailed.add([this](const AdInfo&, const AdError&) { seen.push_back("displayFailed"); }));
        links.push_back(ev.clicked.add([this](const AdInfo&) { seen.push_back("clicked"); }));
        links.push_back(ev.hidden.add([this](const AdInfo&) { seen.push_back("hidden"); }));
        links.push_back(ev.rewardReceived.add([this](const AdInfo&, const Reward&) { seen.push_back("reward"); }));
        // Keeps the whole AdInfo beside the word, because the tests also check the placement,
        // network and revenue of a paid impression.
        links.push_back(ev.revenuePaid.add([this](const AdInfo& a) {
            seen.push_back("paid");
            paid.push_back(a);
        }));
    }
    std::string joined() const {
        std::string s;
        // The separator goes before each word but the first, so {"loaded", "hidden"} gives "loaded
        // hidden" and an empty list gives "", which tests use to say that nothing has arrived.
        for (auto& x : seen) s += (s.empty() ? "" : " ") + x;
        return s;
    }
};

class AdMediationTest : public sdk_test::SdkFixture {
protected:
    // Waits exactly the 1.0 s initialisation delay of the base settings; a patch with a longer
    // delay would return before the service is ready. Listening begins after that wait, so nothing
    // raised during the start is recorded.
    void start(const nlohmann::json& patch = nlohmann::json::object()) {
        install(patch);
        med().setSdkKey(sdk().deploy().mediationSdkKey);
        med().setUserId("player-1");
        med().initialize();
        seconds(1.0);
        inter.listen(med().events(AdFormat::Interstitial));
        rewarded.listen(med().events(AdFormat::Rewarded));
    }
    AdMediation& med() { return sdk().mediation(); }
    std::string interUnit() { return sdk().deploy().mediationUnits.interstitial; }
    std::string rewardedUnit() { return sdk().deploy().mediationUnits.rewarded; }
    // The half second equals the base load delay. A failed ASSERT here leaves this helper and not
    // the calling test, which then runs on without an ad. On return the "displayed" notice is
    // still to come, as it waits for the display delay of 0.1 s.
    void loadAndShow(AdFormat f, const std::string& unit, const std::string& placement = {}) {
        med().load(f, unit);
        seconds(0.5);
        ASSERT_TRUE(med().isReady(f, unit));
        med().show(f, unit, placement);
    }
    // Dereferences the full-screen view, so an ad must be up when this is called.
    Vec2 closeButton() { return sdk().overlay().fullScreen()->closeButton.center(); }

    Notices inter, rewarded;
};

TEST_F(AdMediationTest, InitialisationAnswersAfterItsDelay) {
    install({{"mediation", {{"init", {{"delaySeconds", 2.0}}}}}});
    int raised = 0;
    auto c = sdk().mediation().initialized().add([&] { ++raised; });
    sdk().mediation().setSdkKey(sdk().deploy().mediationSdkKey);
    sdk().mediation().initialize();
    // At 60 frames a second the 2.0 s delay takes 120 frames: 119 must leave the service unready
    // and the next one must complete the start.
    frames(119);  // 1.983 s
    EXPECT_FALSE(sdk().mediation().isInitialized());
    frame();
    EXPECT_TRUE(sdk().mediation().isInitialized());
    EXPECT_EQ(raised, 1);
}

TEST_F(AdMediationTest, FailedInitialisationNeverReportsAndLoadsFail) {
    install({{"mediation", {{"init", {{"fails", true}}}}}});
    int raised = 0;
    auto c = sdk().mediation().initialized().add([&] { ++raised; });
    sdk().mediation().setSdkKey(sdk().deploy().mediationSdkKey);
    sdk().mediation().initialize();
    inter.listen(sdk().mediation().events(AdFormat::Interstitial));
    // Asked for right after initialize(), before any answer could have come; the load still ends
    // in an error instead of staying silent.
    sdk().mediation().load(AdFormat::Interstitial, interUnit());
    // Far longer than the 1.0 s start delay and the 0.5 s load delay, so a late report or a second
    // load failure would show up.
    seconds(10);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(inter.joined(), "loadFailed " + std::to_string(AdError::kNotInitialized));
}

TEST_F(AdMediationTest, LoadAnswersAfterItsDelayWithAnAdOrNoFillOrAFailure) {
    struct Case {
        double fillRate, loadFailRate;
        std::string notice;
        bool ready;
    };
    // Rates of 0 and 1 take chance out of the result. The last case has both a full fill rate and
    // a certain failure, which shows that the failure wins over the fill.
    for (const Case& c : {Case{1, 0, "loaded", true}, Case{0, 0, "loadFailed 204", false},
                          Case{1, 1, "loadFailed " + std::to_string(AdError::kNetwork), false}}) {
        relaunch();
        start({{"mediation", {{"interstitial", {{"fillRate", c.fillRate}, {"loadFailRate", c.loadFailRate}}}}}});
        med().load(AdFormat::Interstitial, interUnit());
        // The answer is due at 0.5 s, which is frame 30, so one frame earlier nothing may have
        // been recorded.
        frames(29);  // 0.483 s
        EXPECT_EQ(inter.joined(), "");
        frame();
        EXPECT_EQ(inter.joined(), c.notice) << c.fillRate << " " << c.loadFailRate;
        EXPECT_EQ(med().isReady(AdFormat::Interstitial, interUnit()), c.ready);
        // Without this the next case would still hold the words of this one and read, for
        // instance, "loaded loadFailed 204".
        inter = {};
        rewarded = {};
    }
}

TEST_F(AdMediationTest, InterstitialCoversTheGameCountsDownAndClosesWithItsButton) {
    start();
    loadAndShow(AdFormat::Interstitial, interUnit(), "loop_ads");
    ASSERT_TRUE(sdk().overlay().fullScreen());
    const FullScreenView& v = *sdk().overlay().fullScreen();
    EXPECT_EQ(v.label, "Test ad");
    EXPECT_TRUE(sdk().blocksInput());
    seconds(0.1);
    EXPECT_EQ(inter.joined(), "loaded displayed paid");
    ASSERT_EQ(inter.paid.size(), 1u);
    EXPECT_EQ(inter.paid[0].adUnitId, interUnit());
    EXPECT_EQ(inter.paid[0].networkName, sdk().settings().mediation.interstitial.network);
    EXPECT_EQ(inter.paid[0].placement, "loop_ads");
    EXPECT_EQ(inter.paid[0].format, AdFormat::Interstitial);
    EXPECT_GT(inter.paid[0].revenue, 0);
    // The countdown starts at 5 s when the ad is shown, and 0.1 s has passed. The tolerance is
    // slightly more than one frame of 0.0167 s.
    EXPECT_NEAR(sdk().overlay().fullScreen()->secondsLeft, 4.9, 0.02);

    // A press outside the close button is swallowed and changes nothing.
    EXPECT_TRUE(sdk().handlePress({10, 10}));
    EXPECT_TRUE(sdk().overlay().fullScreen());
    tap(closeButton());
    EXPECT_FALSE(sdk().overlay().fullScreen());
    // The overlay is already empty after the tap, but notices can arrive at the start of the
    // following frame, so one more is run before reading them.
    frame();
    EXPECT_EQ(inter.joined(), "loaded displayed paid hidden");
    EXPECT_FALSE(med().isReady(AdFormat::Interstitial, interUnit()));  // shown once; needs a new load
}

TEST_F(AdMediationTest, GameSeesNoTouchWhileAnAdIsOnScreen) {
    start();
    loadAndShow(AdFormat::Interstitial, interUnit());
    touchDown({200, 300});
    frame();
    EXPECT_EQ(world().input().touchCount(), 0);
    EXPECT_FALSE(world().input().getMouseButtonDown(0));
    // Lifts the finger while the ad is still up, so the press after the close is a new touch at
    // the same point and the ad is the one thing that differs.
    touchUp({200, 300});
    frame();
    sdk().overlay().closeFullScreen();
    touchDown({200, 300});
    frame();
    EXPECT_EQ(world().input().touchCount(), 1);
}

// A phone pauses the game under a full-screen advertisement: game time stands still from
// the ad's first frame to its close (real time goes on) and runs on after it.
TEST_F(AdMediationTest, GameClockStandsStillUnderAFullScreenAdAndRunsOnAfterIt) {
    for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded}) {
        SCOPED_TRACE(f == AdFormat::Interstitial ? "interstitial" : "rewarded");
        relaunch();
        start();
        auto& clock = world().clock();
        loadAndShow(f, f == AdFormat::Interstitial ? interUnit() : rewardedUnit());
        seconds(0.2);  // the ad is up after its display delay
        ASSERT_TRUE(sdk().overlay().fullScreen());
        double gameAtOpen = clock.time(), realAtOpen = clock.realtimeSinceStartup();
        // Longer than both countdowns, 5 s and 10 s, so the clock is also checked after the
        // countdown has ended and the ad merely waits to be closed.
        seconds(12);
        EXPECT_DOUBLE_EQ(clock.time(), gameAtOpen) << "game time passed under the ad";
        EXPECT_GT(clock.realtimeSinceStartup(), realAtOpen + 11);
        tap(closeButton());
        // Slightly more than the one second checked below, which leaves room for the frames in
        // which the close takes effect.
        seconds(1.2);
        EXPECT_GT(clock.time(), gameAtOpen + 1) << "the game did not resume";
    }
}

TEST_F(AdMediationTest, RewardIsGrantedOnlyWhenTheCountdownReachedZeroBeforeClose) {
    for (bool watchToEnd : {false, true}) {
        relaunch();
        start();
        loadAndShow(AdFormat::Rewarded, rewardedUnit());
        // In the short case 9.9 s, the frame below and the two frames of the tap add up to about
        // 9.95 s, so the ad closes just before its 10 s countdown ends.
        seconds(watchToEnd ? 10.0 : 9.9);
        frame();  // a reward reported at the countdown's end arrives at the next frame start
        EXPECT_EQ(sdk().overlay().fullScreen()->watchedToEnd, watchToEnd);
        tap(closeButton());
        frame();
        // The impression is paid either way; closing early costs the reward alone, and a reward
        // comes before the hidden notice.
        EXPECT_EQ(rewarded.joined(), watchToEnd ? "loaded displayed paid reward hidden" : "loaded displayed paid hidden");
        inter = {};
        rewarded = {};
    }
}

TEST_F(AdMediationTest, DuplicateReportsWhenSet) {
    start({{"fullScreen", {{"duplicateReward", true}, {"duplicateClose", true}}}});
    loadAndShow(AdFormat::Rewarded, rewardedUnit());
    // Passes the end of the 10 s countdown, since without a reward there would be nothing to
    // duplicate.
    seconds(10.1);
    sdk().overlay().closeFullScreen();
    frame();
    EXPECT_EQ(rewarded.joined(), "loaded displayed paid reward reward hidden hidden");
}

TEST_F(AdMediationTest, DisplayFailuresLeaveNothingOnScreen) {
    start({{"mediation", {{"interstitial", {{"displayFailRate", 1.0}}}}}});
    loadAndShow(AdFormat::Interstitial, interUnit());
    // Checked before any time passes: a failing ad does not cover the screen even for the length
    // of the display delay.
    EXPECT_FALSE(sdk().overlay().fullScreen());
    seconds(0.1);
    EXPECT_EQ(inter.joined(), "loaded displayFailed");

    // Showing what was never loaded fails too, and so does a second ad over a first.
    med().show(AdFormat::Rewarded, rewardedUnit());
    frame();
    EXPECT_EQ(rewarded.joined(), "displayFailed");
}

TEST_F(AdMediationTest, SecondFullScreenAdOverAFirstFailsToDisplay) {
    start();
    loadAndShow(AdFormat::Interstitial, interUnit());
    med().load(AdFormat::Rewarded, rewardedUnit());
    // A load runs normally under an open ad, so the failure below comes from showing and not from
    // a missing ad. The first ad is still up, as nothing closes it.
    seconds(0.5);
    med().show(AdFormat::Rewarded, rewardedUnit());
    frame();
    EXPECT_EQ(rewarded.joined(), "loaded displayFailed");
    EXPECT_EQ(sdk().overlay().fullScreen()->format, AdFormat::Interstitial);
}

TEST_F(AdMediationTest, AutoCloseEndsAnAdByItselfForUnattendedRuns) {
    // Later than the end of the 5 s countdown. The base value of -1 leaves an ad open until it is
    // closed, however long that takes.
    start({{"fullScreen", {{"autoCloseSeconds", 6.0}}}});
    loadAndShow(AdFormat::Interstitial, interUnit());
    seconds(6.0);
    frame();
    EXPECT_FALSE(sdk().overlay().fullScreen());
    EXPECT_EQ(inter.joined(), "loaded displayed paid hidden");
}

TEST_F(AdMediationTest, BannerStripAndMediumRectangleShowHideAndReportClicksAndRevenue) {
    start();
    Notices banner, mrec;
    banner.listen(med().events(AdFormat::Banner));
    mrec.listen(med().events(AdFormat::MRec));
    std::string bannerUnit = sdk().deploy().mediationUnits.banner, mrecUnit = sdk().deploy().mediationUnits.mrec;
    // Creating a view also starts its load: "loaded" arrives below without a load call.
    med().createAdView(AdFormat::Banner, bannerUnit, AdViewPosition::BottomCenter);
    med().createAdView(AdFormat::MRec, mrecUnit, AdViewPosition::Centered);
    seconds(0.5);
    EXPECT_EQ(banner.joined(), "loaded");
    const auto& views = sdk().overlay().views();
    ASSERT_EQ(views.size(), 2u);
    // Views are listed in order of creation. These are references into the overlay's list, so box
    // must not be used once its view is destroyed further down.
    const AdViewBox& strip = views[0];
    const AdViewBox& box = views[1];
    EXPECT_FALSE(strip.onScreen());  // loaded, not shown yet

    med().showAdView(bannerUnit);
    med().showAdView(mrecUnit);
    frame();
    Vec2 view = sdk().overlay().viewSize();
    float dp = sdk().overlay().density();
    // The vertical axis starts at the bottom edge, so y is 0 for a bottom strip. With a density of
    // 2 and a view of 800 by 1200, the strip is 800 by 100 at (0, 0) and the box is 600 by 500 at
    // (100, 350).
    EXPECT_EQ(strip.rect, (Rect{0, 0, view.x, 50 * dp}));
    EXPECT_EQ(box.rect, (Rect{(view.x - 300 * dp) / 2, (view.y - 250 * dp) / 2, 300 * dp, 250 * dp}));
    EXPECT_TRUE(strip.onScreen() && box.onScreen());
    // Revenue is reported when the view is shown; the load alone recorded just "loaded".
    EXPECT_EQ(banner.joined(), "loaded paid");
    EXPECT_FALSE(sdk().blocksInput());

    tap(box.rect.center());
    EXPECT_EQ(mrec.joined(), "loaded paid clicked");
    EXPECT_EQ(world().input().touchCount(), 0);  // the press went to the ad, not the game

    med().hideAdView(mrecUnit);
    // A hidden view keeps its rectangle but no longer takes presses, so this one is left for the
    // game.
    EXPECT_FALSE(sdk().handlePress(box.rect.center()));
    med().destroyAdView(mrecUnit);
    // A unit can be used again after its view is destroyed. The new view joins the end of the list
    // with its place already set, before it is loaded or shown.
    med().createAdView(AdFormat::MRec, mrecUnit, AdViewPosition::BottomCenter);
    EXPECT_EQ(sdk().overlay().views().back().rect.y, 0);
}

}  // namespace
