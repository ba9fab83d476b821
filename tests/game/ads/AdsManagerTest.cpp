// AdsManager's rules as a player meets them, over the real stand-ins: the interstitial
// gap, actionDone exactly once on every path, rewards only when granted (and once), the
// load back-off, the loop with its warning notices, the app-open conditions, the medium
// rectangle's position and the revenue report.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/game/ads/AdsFixture.h"

using namespace eng::sdk;
using ads_test::AdsFixture;

namespace {

// ---- interstitial gap --------------------------------------------------------------------

struct GapCase {
    const char* name;
    double afterClose;  // seconds from the close to the next request
    bool ignoreCapping;
    bool shows;
};

// Each case opens and closes one interstitial, then asks for a second at a chosen distance from
// the close. The gap comparison is inclusive: 29.9 s is refused, while exactly 30.0 s passes.
class InterstitialGapTest : public AdsFixture, public testing::WithParamInterface<GapCase> {};

TEST_P(InterstitialGapTest, MeasuredFromTheCloseOnTheRunningClock) {
    const GapCase& c = GetParam();
    start();
    int first = 0;
    ads().ShowInterstitial([&] { ++first; }, "test", false);
    ASSERT_TRUE(fullScreenOpen(AdFormat::Interstitial));
    // Time stops one step short because closeAd runs the frame in which the hidden callback
    // arrives. The close then falls on 100.0 exactly, which the equality checks below and the
    // boundary cases depend on.
    advanceTo(100.0 - kStep);
    closeAd();  // hidden arrives in the frame that ends at 100.0
    ASSERT_EQ(now(), 100.0);
    EXPECT_EQ(ads().timeCloseIntersAds(), 100.0);
    EXPECT_EQ(first, 1);
    seconds(2);  // the next one loads
    advanceTo(100.0 + c.afterClose);

    // Clearing the log here means that a "miss time" line can come only from the second request.
    log().clear();
    int second = 0;
    ads().ShowInterstitial([&] { ++second; }, "test", c.ignoreCapping);
    EXPECT_EQ(log().contains("miss time"), !c.shows);
    // An ad on screen holds its callback until the close, so the count stays 0 while the second ad
    // is open. A refused request has no close to wait for, and its caller would hang if the
    // callback were dropped.
    EXPECT_EQ(second, c.shows ? 0 : 1);  // a blocked request completes at once
    EXPECT_EQ(fullScreenOpen(AdFormat::Interstitial), c.shows);
}

// The third offset is 2.125 s, not zero, because the test has already spent 2 s letting the next
// ad load. That is still far inside the 30 s gap, so it is the ignoreCapping argument that lets
// the request through.
INSTANTIATE_TEST_SUITE_P(Gap, InterstitialGapTest,
                         testing::Values(GapCase{"BlockedAt129_9", 29.9, false, false},
                                         GapCase{"PassesAt130", 30.0, false, true},
                                         GapCase{"IgnoreCappingRightAfter", 2.125, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A fresh manager holds -999 as its last close time, so the time elapsed at the first request is
// the clock plus 999. Any usual gap is therefore already over, and only an extreme setting can
// refuse the first ad.
TEST_F(AdsFixture, FirstRequestPassesUnlessTheGapExceeds999PlusTheClock) {
    start();
    // With the clock at 2.5, for instance, 1001.5 s count as elapsed while the gap is 1002, so the
    // request is refused. The cast drops the fraction, which leaves the gap ahead by more than
    // zero and at most one second.
    remote().inter_ad_capping_time = 1000 + int(now());  // -999 + gap is a second ahead of the clock
    int done = 0;
    ads().ShowInterstitial([&] { ++done; }, "test");
    EXPECT_TRUE(log().contains("miss time"));
    EXPECT_EQ(done, 1);
    // The same manager now passes with a gap of 30. The refused request left the last close time
    // alone, and the setting is read again at each request.
    remote().inter_ad_capping_time = 30;
    ads().ShowInterstitial([&] { ++done; }, "test");
    EXPECT_TRUE(fullScreenOpen(AdFormat::Interstitial));
}

// ---- actionDone exactly once -------------------------------------------------------------

struct DoneCase {
    // One row per way a request can end: an ad from either service, a refusal, a display failure,
    // or no ad at all. The body branches on expectOnScreen, because a request without an ad must
    // complete without closeAd being called.
    const char* name;
    nlohmann::json patch;
    bool blockedByGap;
    AdFormat expectOnScreen;  // AppOpen stands for "nothing on screen"
};

class ActionDoneTest : public AdsFixture, public testing::WithParamInterface<DoneCase> {};

TEST_P(ActionDoneTest, RunsExactlyOnceEvenWhenTheServiceRepeatsItsClose) {
    const DoneCase& c = GetParam();
    nlohmann::json patch = {{"fullScreen", {{"duplicateClose", true}}}};
    patch.merge_patch(c.patch);
    start(patch);
    // About 999 s plus the clock count as elapsed on a fresh manager, so 5000 is large enough to
    // refuse even this first request.
    if (c.blockedByGap) remote().inter_ad_capping_time = 5000;
    int done = 0;
    ads().ShowInterstitial([&] { ++done; }, "test");
    frame();
    const auto& fs = sdk().overlay().fullScreen();
    if (c.expectOnScreen == AdFormat::AppOpen) {
        EXPECT_FALSE(fs.has_value());
    } else {
        ASSERT_TRUE(fs.has_value());
        EXPECT_EQ(fs->format, c.expectOnScreen);
        EXPECT_EQ(done, 0);  // not before the close
        closeAd();
    }
    // The count is read after three more seconds, not straight after the close, so that a late
    // second completion would show up as 2.
    seconds(3);
    EXPECT_EQ(done, 1);
    // Completing the request turns this flag back on, whichever way it ended. If it stayed off,
    // app-open ads would remain blocked after the interstitial was gone.
    EXPECT_TRUE(ads().IsCanShowAOAWhenBackToGame);
}

// A fill rate of 0 for mediation alone sends the request to the mobile ads service, which still
// shows an interstitial. A display failure is different: the ad was loaded, so the request
// completes with nothing on screen and the fallback is not tried. With both fill rates at 0 the
// callback still runs, without an ad.
INSTANTIATE_TEST_SUITE_P(
    Paths, ActionDoneTest,
    testing::Values(
        DoneCase{"MediationShown", {}, false, AdFormat::Interstitial},
        DoneCase{"SkippedByTheGap", {}, true, AdFormat::AppOpen},
        DoneCase{"MediationFailsToDisplay", {{"mediation", {{"interstitial", {{"displayFailRate", 1.0}}}}}}, false,
                 AdFormat::AppOpen},
        DoneCase{"FallbackShown", {{"mediation", {{"interstitial", {{"fillRate", 0.0}}}}}}, false,
                 AdFormat::Interstitial},
        DoneCase{"NoFillAnywhere",
                 {{"mediation", {{"interstitial", {{"fillRate", 0.0}}}}},
                  {"mobileAds", {{"interstitial", {{"fillRate", 0.0}}}}}},
                 false, AdFormat::AppOpen}),
    [](const auto& info) { return std::string(info.param.name); });

// The closed ad came from the fallback service, because mediation has no fill. Its close leaves
// the recorded time at the initial -999, so it does not hold back the next interstitial.
TEST_F(AdsFixture, FallbackInterstitialDoesNotMoveTheGap) {
    start({{"mediation", {{"interstitial", {{"fillRate", 0.0}}}}}});
    ads().ShowInterstitial([] {}, "test");
    ASSERT_TRUE(fullScreenOpen(AdFormat::Interstitial));
    closeAd();
    EXPECT_EQ(ads().timeCloseIntersAds(), -999);
}

// ---- rewarded ----------------------------------------------------------------------------

TEST_F(AdsFixture, RewardOnlyWhenWatchedToTheEndAndOnceDespiteDuplicates) {
    start({{"fullScreen", {{"duplicateReward", true}, {"duplicateClose", true}}}});
    int rewards = 0;
    ads().ShowRewarded([&] { ++rewards; }, "test");
    ASSERT_TRUE(fullScreenOpen(AdFormat::Rewarded));
    watchAndClose();
    seconds(1);
    EXPECT_EQ(rewards, 1);

    seconds(2);  // the next one loads
    // A separate counter keeps the two requests apart. Early staying at 0 shows that the second
    // callback was not run, and rewards staying at 1 shows that the second ad did not run the
    // first callback again.
    int early = 0;
    ads().ShowRewarded([&] { ++early; }, "test");
    ASSERT_TRUE(fullScreenOpen(AdFormat::Rewarded));
    seconds(1);
    closeAd();
    seconds(1);
    EXPECT_EQ(early, 0);
    EXPECT_EQ(rewards, 1);
}

// The fallback rewarded ad is not ready at the first request. That request logs an error and
// starts a load, and its callback is dropped rather than kept for the ad that arrives later. The
// second request, two seconds on, finds the ad and grants its own reward once despite the repeated
// reward callback.
TEST_F(AdsFixture, FallbackRewardedFirstRequestLoadsAndALaterOneGrantsOnce) {
    start({{"mediation", {{"rewarded", {{"fillRate", 0.0}}}}}, {"fullScreen", {{"duplicateReward", true}}}});
    int first = 0, second = 0;
    ads().ShowRewarded([&] { ++first; }, "test");
    EXPECT_TRUE(log().contains(eng::LogLevel::Error, "Rewarded ad is not ready yet."));
    EXPECT_FALSE(sdk().overlay().fullScreen().has_value());
    seconds(2);
    ads().ShowRewarded([&] { ++second; }, "test");
    ASSERT_TRUE(fullScreenOpen(AdFormat::Rewarded));
    watchAndClose();
    seconds(1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(AdsFixture, NoRewardedAnywhereNeverRewards) {
    start({{"mediation", {{"rewarded", {{"fillRate", 0.0}}}}}, {"mobileAds", {{"rewarded", {{"fillRate", 0.0}}}}}});
    int rewards = 0;
    // Repeating the request with three seconds between tries gives each load time to finish, so a
    // late reward from an earlier try would be counted too.
    for (int i = 0; i < 3; ++i) {
        ads().ShowRewarded([&] { ++rewards; }, "test");
        seconds(3);
    }
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(ads().IsCanShowAOAWhenBackToGame);  // nothing completes this path
}

// The rewarded ad is closed without being watched, and the interstitial clock restarts all the
// same. A request 2 s later is inside the 30 s gap, so it is refused and its callback runs at
// once.
TEST_F(AdsFixture, ClosedRewardedRestartsTheInterstitialGap) {
    start();
    ads().ShowRewarded([] {}, "test");
    ASSERT_TRUE(fullScreenOpen(AdFormat::Rewarded));
    closeAd();
    EXPECT_EQ(ads().timeCloseIntersAds(), now());
    seconds(2);
    int done = 0;
    ads().ShowInterstitial([&] { ++done; }, "test");
    EXPECT_TRUE(log().contains("miss time"));
    EXPECT_EQ(done, 1);
}

// ---- load back-off -----------------------------------------------------------------------

TEST_F(AdsFixture, InterstitialLoadFailuresBackOffUpTo64Seconds) {
    // The second argument leaves the running of time to the loop below, which has to see the loads
    // as they happen to note their times.
    start({{"mediation", {{"interstitial", {{"loadFailRate", 1.0}}}}}}, 0);
    std::vector<double> loads;
    std::size_t seen = 0;
    // Eight loads need seven waits, 190 s in all, plus 3.5 s of failure delays. The limit of 400
    // leaves ample room and ends the loop if loading ever stops.
    while (loads.size() < 8 && now() < 400) {
        frame();
        // The log count is cumulative, so a rise since the last frame marks a new load, and the
        // clock is noted in the frame where it appeared.
        if (std::size_t n = log().count("Load Full Ads"); n > seen) {
            seen = n;
            loads.push_back(now());
        }
    }
    ASSERT_EQ(loads.size(), 8u);
    std::vector<double> waits;  // from each failure (half a second after its load) to the next load
    // A load at time t fails at t + 0.5, and the wait starts there. Two loads 2.5 s apart
    // therefore give a wait of 2.
    for (std::size_t i = 1; i < loads.size(); ++i) waits.push_back(loads[i] - loads[i - 1] - 0.5);
    // The wait doubles from 2 s and stays at 64 from the sixth failure on. The doubles are
    // compared for exact equality, so the frame step must add up without rounding.
    EXPECT_EQ(waits, (std::vector<double>{2, 4, 8, 16, 32, 64, 64}));
    // The eighth load has started but has not failed yet, so seven failures have been counted.
    EXPECT_EQ(ads().interstitialRetryAttempt(), 7);
}

// ---- the loop ----------------------------------------------------------------------------

TEST_F(AdsFixture, LoopAnnouncesShowsAndRestartsAfterEachCompletion) {
    start();
    remote().inter_ad_loop_time = 10;
    std::vector<std::pair<double, bool>> notices;
    auto link = game::AdsManager::OnPrepareShowLoopIntersAds().add([&](bool b) { notices.emplace_back(now(), b); });
    double t0 = now();
    ads().StartLoopIntersAds();
    seconds(10);
    ASSERT_EQ(notices.size(), 1u);
    // With a loop time of 10 the notice is due at 10 - 3 = 7 s, and the ad opens at 10 s.
    EXPECT_EQ(notices[0], std::make_pair(t0 + 7, true));
    ASSERT_TRUE(fullScreenOpen(AdFormat::Interstitial));

    closeAd();
    double closed = now();
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[1], std::make_pair(closed, false));
    log().clear();
    seconds(10);  // the next cycle: announced, then blocked by the 30 s gap
    ASSERT_EQ(notices.size(), 4u);
    EXPECT_EQ(notices[2], std::make_pair(closed + 7, true));
    // The refused request completes immediately, so the false notice falls at the moment of the
    // attempt, with no close to wait for. The loop goes on running after such a cycle.
    EXPECT_EQ(notices[3], std::make_pair(closed + 10, false));
    EXPECT_TRUE(log().contains("miss time"));
    EXPECT_TRUE(ads().isLoopRunning());
    ads().StopLoopIntersAds();
    // Twelve seconds are longer than a full cycle of 10, so a loop that survived the stop would
    // have added notices by now.
    seconds(12);
    EXPECT_EQ(notices.size(), 4u);
}

// A loop time of 2 leaves 2 - 3 = -1 s before the notice, which counts as no wait. The notice
// still comes from the next frame and not from inside StartLoopIntersAds, so a caller can finish
// its own work first.
TEST_F(AdsFixture, LoopOfThreeSecondsOrLessAnnouncesAtTheNextFrame) {
    start();
    remote().inter_ad_loop_time = 2;
    std::vector<bool> notices;
    auto link = game::AdsManager::OnPrepareShowLoopIntersAds().add([&](bool b) { notices.push_back(b); });
    ads().StartLoopIntersAds();
    EXPECT_TRUE(notices.empty());
    frame();
    EXPECT_EQ(notices, std::vector<bool>{true});
}

// ---- app-open ----------------------------------------------------------------------------

TEST_F(AdsFixture, AppOpenNeverOnTheFirstLaunch) {
    start();
    EXPECT_EQ(ads().CountOpenGame(), 1);
    EXPECT_FALSE(ads().IsCanShowAOA());
    relaunch();
    start();
    EXPECT_EQ(ads().CountOpenGame(), 2);
    EXPECT_TRUE(ads().IsCanShowAOA());
    remote().open_ad_on_off = false;
    EXPECT_FALSE(ads().IsCanShowAOA());
}

class AppOpenFixture : public AdsFixture {
protected:
    // Storing a count of 1 before the start makes this run the second launch without a relaunch.
    // The check for a loaded ad matters because a test that expects no ad would otherwise pass
    // simply for lack of one.
    void secondLaunch() {
        world().platform().preferences().setInt("CountOpenGame", 1);
        start();
        ASSERT_TRUE(game::AdmobAOAManager::I()->hasAd());
    }
    // The app goes to the background for `away` seconds of wall-clock time and returns.
    void away(double seconds) {
        // The tick of 0 delivers the pause before the wall clock jumps, so the absence is measured
        // from the right moment. Game time does not move, which keeps the absence a matter of
        // wall-clock time alone.
        world().notifyPause(true);
        world().tick(0);
        world().wallClock().advance(seconds);
        world().notifyPause(false);
        world().tick(0);
    }
};

struct AwayCase {
    double seconds;
    bool shows;
};
class AppOpenPauseTest : public AppOpenFixture, public testing::WithParamInterface<AwayCase> {};

// The comparison is strict: exactly 15 s away shows nothing, and 15.5 s does.
TEST_P(AppOpenPauseTest, ShowsOnlyAfterMoreThanThePauseSetting) {
    secondLaunch();
    away(GetParam().seconds);
    EXPECT_EQ(fullScreenOpen(AdFormat::AppOpen), GetParam().shows);
}

INSTANTIATE_TEST_SUITE_P(Away, AppOpenPauseTest, testing::Values(AwayCase{15.0, false}, AwayCase{15.5, true}));

// Each refused return is long enough to pass the 15 s pause rule, so the refusal can be put down
// to the rule being tested. A refused return also leaves the capping count alone: 2 + 20 + 16
// gives 38 s since the close, which is past the gap.
TEST_F(AppOpenFixture, CappingCountsFromTheLastCloseAndAPendingRequestBlocks) {
    secondLaunch();
    away(16);
    ASSERT_TRUE(fullScreenOpen(AdFormat::AppOpen));
    closeAd();
    seconds(2);  // the next one loads
    away(20);    // 22 s after the close: within the 30 s gap
    EXPECT_FALSE(sdk().overlay().fullScreen().has_value());
    away(16);    // 38 s after it
    ASSERT_TRUE(fullScreenOpen(AdFormat::AppOpen));
    closeAd();
    seconds(2);

    ads().ShowInterstitial([] {}, "test");  // a request of this manager is on screen
    log().clear();
    // An hour away satisfies both time rules, so what holds the app-open ad back is the
    // interstitial still on screen. The log was cleared first because the earlier ads had written
    // the same line.
    away(3600);
    EXPECT_TRUE(fullScreenOpen(AdFormat::Interstitial));
    EXPECT_FALSE(log().contains("Showing app open ad."));
}

// No wall-clock time passes here and no pause time was recorded. The ad must still show, so the
// absence of a recorded pause must not be taken as zero seconds away.
TEST_F(AppOpenFixture, ResumeWithoutPauseCountsAsALongAbsence) {
    secondLaunch();
    world().notifyPause(false);
    world().tick(0);
    EXPECT_TRUE(fullScreenOpen(AdFormat::AppOpen));
}

struct ExpiryCase {
    double beforeExpiry;
    bool shows;
};
class AppOpenExpiryTest : public AdsFixture, public testing::WithParamInterface<ExpiryCase> {};

// The age limit is 4 * 3600 = 14400 s from loading. One second before it the ad still shows, and
// at exactly 14400 s it counts as expired and is reported as not ready.
TEST_P(AppOpenExpiryTest, LoadedAdShowsForFourHours) {
    start({}, 0);
    while (!game::AdmobAOAManager::I()->hasAd() && now() < 10) frame();
    double loadedAt = now();  // the wall clock moves with the frames
    seconds(1);
    // The second already run since loading is subtracted, so the age at ShowAd is 14400 minus
    // beforeExpiry. For the first case the jump is 14400 - 1 - 1 = 14398 s, which gives an age of
    // 14399 s.
    world().wallClock().advance(4 * 3600.0 - (now() - loadedAt) - GetParam().beforeExpiry);
    // Calling ShowAd directly goes round the launch count and the pause rule. This run is a first
    // launch, so the resume path would have refused the ad whatever its age.
    game::AdmobAOAManager::I()->ShowAd();
    EXPECT_EQ(fullScreenOpen(AdFormat::AppOpen), GetParam().shows);
    EXPECT_EQ(log().contains(eng::LogLevel::Error, "App open ad is not ready yet."), !GetParam().shows);
}

INSTANTIATE_TEST_SUITE_P(Expiry, AppOpenExpiryTest, testing::Values(ExpiryCase{1.0, true}, ExpiryCase{0.0, false}));

TEST_F(AppOpenFixture, ClosingRecordsTheTimeAndLoadsTheNext) {
    secondLaunch();
    away(16);
    ASSERT_TRUE(fullScreenOpen(AdFormat::AppOpen));
    // The start has already loaded one ad, so the log is cleared to tie the loading line to the
    // close.
    log().clear();
    closeAd();
    // The time is kept in UTC from the wall clock, not the game clock, because capping has to
    // count the time spent in the background.
    EXPECT_EQ(ads().TimeCloseAOA, world().wallClock().nowUtc());
    EXPECT_TRUE(log().contains("Loading app open ad."));
    seconds(2);
    EXPECT_TRUE(game::AdmobAOAManager::I()->hasAd());
}

// ---- medium rectangle --------------------------------------------------------------------

const AdViewBox* mrec(SdkOverlay& overlay) {
    // The result points into the overlay's own list, so callers look the view up again after each
    // change instead of keeping the pointer. It is null when no medium rectangle exists.
    for (auto& v : overlay.views())
        if (v.format == AdFormat::MRec) return &v;
    return nullptr;
}

// The view already exists after the start, centred and hidden. Showing it at another place moves
// it, and the last step checks that a new position takes effect in the call itself, without
// running a frame.
TEST_F(AdsFixture, MediumRectangleMovesFromCentredToBottomCentre) {
    start();
    ASSERT_NE(mrec(sdk().overlay()), nullptr);
    EXPECT_EQ(ads().mrecViewPosition(), AdViewPosition::Centered);
    EXPECT_FALSE(mrec(sdk().overlay())->visible);
    ads().LoadAndShowMREC(AdViewPosition::BottomCenter);
    seconds(2);
    const AdViewBox* box = mrec(sdk().overlay());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->position, AdViewPosition::BottomCenter);
    EXPECT_TRUE(box->onScreen());
    EXPECT_EQ(ads().mrecViewPosition(), AdViewPosition::BottomCenter);
    ads().HideMRec();
    EXPECT_FALSE(mrec(sdk().overlay())->visible);
    ads().LoadAndShowMREC(AdViewPosition::Centered);
    EXPECT_EQ(mrec(sdk().overlay())->position, AdViewPosition::Centered);
}

// ---- revenue -----------------------------------------------------------------------------

TEST_F(AdsFixture, PaidImpressionReportsSevenParametersInOrderAndTheAttributionCopy) {
    start({{"mediation", {{"interstitial", {{"revenue", 0.004}, {"network", "TestNet"}}}}}});
    ads().ShowInterstitial([] {}, "test");
    seconds(0.5);
    for (const char* name : {"ad_impression", "ad_impression_abi"}) {
        auto events = eventsNamed("analytics.jsonl", name);
        ASSERT_EQ(events.size(), 1u) << name;
        // An ordered object keeps its insertion order, and comparing the dumped text checks that
        // order as well as the values. The plain json type sorts its keys, so a changed order
        // would go unnoticed.
        nlohmann::ordered_json expected = nlohmann::ordered_json::object();
        expected["ad_platform"] = "AppLovin";
        expected["ad_source"] = "TestNet";
        expected["ad_unit_name"] = sdk().deploy().mediationUnits.interstitial;
        expected["ad_format"] = "INTER";
        expected["placement"] = "";
        expected["value"] = 0.004;
        expected["currency"] = "USD";
        EXPECT_EQ(events[0]["params"].dump(), expected.dump()) << name;
    }
    // The attribution file also receives funnel events, so the lines are filtered by the adRevenue
    // key before they are counted.
    std::vector<nlohmann::ordered_json> revenue;
    for (auto& l : orderedLines("attribution.jsonl"))
        if (l.contains("adRevenue")) revenue.push_back(l);
    ASSERT_EQ(revenue.size(), 1u);
    EXPECT_EQ(revenue[0]["adRevenue"]["monetizationNetwork"], "TestNet");
    EXPECT_EQ(revenue[0]["adRevenue"]["mediationNetwork"], "applovin_max");
    EXPECT_EQ(revenue[0]["adRevenue"]["currency"], "USD");
    EXPECT_EQ(revenue[0]["adRevenue"]["revenue"], 0.004);
    // The amount travels twice: as a number in adRevenue and as text among the values. Its
    // formatting therefore matters here, and "0.004" must not turn into a longer decimal.
    EXPECT_EQ(revenue[0]["values"]["value"], "0.004");
    EXPECT_EQ(revenue[0]["values"]["ad_source"], "TestNet");
    EXPECT_EQ(revenue[0]["values"]["ad_format"], "INTER");
    EXPECT_EQ(revenue[0]["values"].size(), 7u);
    // The unit identifier is data for the services, never for the log.
    for (auto& line : log().lines())
        EXPECT_EQ(line.text.find(sdk().deploy().mediationUnits.interstitial), std::string::npos) << line.text;
}

// With analytics throwing on every call, the impression must still reach attribution. The
// exception has to be caught around the analytics call and logged, or it would cut off the revenue
// report as well.
TEST_F(AdsFixture, BrokenAnalyticsCostsAnErrorLineNotTheReport) {
    start({{"analytics", {{"throwOnCall", true}}}});
    ads().ShowInterstitial([] {}, "test");
    seconds(0.5);
    EXPECT_FALSE(log().texts(eng::LogLevel::Error).empty());
    bool revenueReported = false;
    for (auto& l : orderedLines("attribution.jsonl")) revenueReported |= l.contains("adRevenue");
    EXPECT_TRUE(revenueReported);
}

// The test requests no rewarded ad, so the rewarded event comes from the load made at start-up.
// The interstitial is still open when the events are counted, so its successor has not yet added a
// second loaded event.
TEST_F(AdsFixture, FunnelEventsReachAttribution) {
    start();
    ads().ShowInterstitial([] {}, "test");
    seconds(0.5);
    for (const char* e : {"af_inters_successfullyloaded", "af_inters_logicgame", "af_inters_displayed",
                          "af_rewarded_successfullyloaded"})
        EXPECT_EQ(eventsNamed("attribution.jsonl", e).size(), 1u) << e;
}

}  // namespace
