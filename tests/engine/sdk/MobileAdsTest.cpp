// The direct ads stand-in: start with adapter states or a failed start, ad objects that
// show once, rewards through the show callback, the banner view, and the ad inspector.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "tests/engine/sdk/SdkFixture.h"

using namespace eng;
using namespace eng::sdk;

namespace {

// Tests ads that the game holds as objects, each with its own events, instead of addressing them
// by unit. start() brings the service up, loadAd() turns the load callback into a returned ad or a
// stored error, and the tests then show the ad and watch its notices. Each wait matches a delay in
// the base settings, so an answer is due by the time it is checked. status and error hold what the
// latest callback gave.
class MobileAdsTest : public sdk_test::SdkFixture {
protected:
    void start(const nlohmann::json& patch = nlohmann::json::object()) {
        install(patch);
        // An empty status can mean a failed start or no answer yet, so a test of failure needs its
        // own flag to tell them apart.
        ads().initialize([this](const std::optional<InitializationStatus>& s) { status = s; });
        seconds(0.5);
    }
    MobileAds& ads() { return sdk().mobileAds(); }
    std::shared_ptr<FullScreenAd> loadAd(AdFormat f) {
        std::shared_ptr<FullScreenAd> ad;
        // The callback writes to the local ad, so the load has to answer within the half second
        // waited below, which equals the base load delay. A successful load also clears an error
        // left by an earlier one.
        ads().load(f, "unit", {}, [&](std::shared_ptr<FullScreenAd> a, std::optional<AdError> e) {
            ad = std::move(a);
            error = e;
        });
        seconds(0.5);
        return ad;
    }
    std::optional<InitializationStatus> status;
    std::optional<AdError> error;
};

TEST_F(MobileAdsTest, StartReportsEveryAdapterOrNothingWhenItFails) {
    start({{"mobileAds", {{"adapters", {{"A", "ready"}, {"B", "not_ready"}}}}}});
    ASSERT_TRUE(status);
    EXPECT_EQ(status->at("A").state, AdapterStatus::State::Ready);
    EXPECT_EQ(status->at("B").state, AdapterStatus::State::NotReady);
    EXPECT_TRUE(ads().isInitialized());

    relaunch();
    // Proves that the callback ran: a failed start reports an empty status, which by itself would
    // look like silence.
    bool answered = false;
    install({{"mobileAds", {{"init", {{"fails", true}}}}}});
    ads().initialize([&](const std::optional<InitializationStatus>& s) {
        answered = true;
        // Overwrites the status kept from the successful start above, which would otherwise still
        // be set when checked.
        status = s;
    });
    seconds(0.5);
    EXPECT_TRUE(answered);
    EXPECT_FALSE(status);
    EXPECT_FALSE(ads().isInitialized());
}

TEST_F(MobileAdsTest, NothingLoadsBeforeTheStart) {
    install();
    // start() is skipped on purpose; the load still calls back, with an error and no ad.
    auto ad = loadAd(AdFormat::Interstitial);
    EXPECT_FALSE(ad);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, AdError::kNotInitialized);
}

TEST_F(MobileAdsTest, NoFillGivesAnErrorAndNoAd) {
    start({{"mobileAds", {{"appOpen", {{"fillRate", 0.0}}}}}});
    auto ad = loadAd(AdFormat::AppOpen);
    EXPECT_FALSE(ad);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, AdError::kNoFill);
}

TEST_F(MobileAdsTest, AnAdShowsOnceThenCannotShowAgain) {
    start();
    auto ad = loadAd(AdFormat::Interstitial);
    ASSERT_TRUE(ad);
    std::vector<std::string> seen;
    auto c1 = ad->events().opened.add([&] { seen.push_back("opened"); });
    auto c2 = ad->events().paid.add([&](const AdValue& v) { seen.push_back("paid " + v.currencyCode); });
    auto c3 = ad->events().closed.add([&] { seen.push_back("closed"); });
    auto c4 = ad->events().failedToOpen.add([&](const AdError&) { seen.push_back("failed"); });
    EXPECT_TRUE(ad->canShow());
    ad->show();
    // The ad is used up as soon as show() is called, before its "opened" notice arrives.
    EXPECT_FALSE(ad->canShow());
    // Waits out the display delay of 0.1 s, so the opening and the payment are recorded before the
    // close.
    seconds(0.1);
    sdk().overlay().closeFullScreen();
    frame();
    // A second show is answered with a failure notice and opens nothing.
    ad->show();
    frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"opened", "paid USD", "closed", "failed"}));
    EXPECT_FALSE(sdk().overlay().fullScreen());
}

TEST_F(MobileAdsTest, RewardCallbackRunsOnlyAfterTheWholeAd) {
    start();
    auto ad = loadAd(AdFormat::Rewarded);
    ASSERT_TRUE(ad);
    int rewards = 0;
    ad->show([&](const Reward& r) {
        ++rewards;
        EXPECT_GT(r.amount, 0);
    });
    // The countdown lasts 10 s: at 9.9 s no reward may have come, and at 10.1 s exactly one. It
    // arrives while the ad is still open, without waiting for the close.
    seconds(9.9);
    EXPECT_EQ(rewards, 0);
    seconds(0.2);
    EXPECT_EQ(rewards, 1);
}

TEST_F(MobileAdsTest, BannerViewIsABottomStripFilledByEachLoad) {
    start();
    auto banner = ads().createBanner("unit", AdViewPosition::BottomCenter);
    int loaded = 0, paid = 0;
    auto c1 = banner->events().loaded.add([&] { ++loaded; });
    auto c2 = banner->events().paid.add([&](const AdValue&) { ++paid; });
    // The view exists from createBanner() on, though nothing is on screen before a load. The
    // reference ends with destroy(), after which the list is checked instead.
    const AdViewBox& v = sdk().overlay().views().at(0);
    EXPECT_FALSE(v.onScreen());
    banner->load(AdRequest{{{"collapsible", "bottom"}}});
    seconds(0.5);
    // A finished load puts this banner on screen by itself, whereas a mediation ad view waits for
    // showAdView().
    EXPECT_TRUE(v.onScreen());
    EXPECT_EQ(v.rect.y, 0);
    EXPECT_EQ(v.rect.w, sdk().overlay().viewSize().x);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(paid, 1);
    banner->hide();
    EXPECT_FALSE(v.onScreen());
    // Hiding keeps the loaded ad, so showing it again needs no new load.
    banner->show();
    EXPECT_TRUE(v.onScreen());
    banner->destroy();
    EXPECT_TRUE(sdk().overlay().views().empty());
}

TEST_F(MobileAdsTest, AdInspectorLogsTheStateOfEveryFormatOnTestDevicesOnly) {
    start();
    sdk().mediation().setSdkKey(sdk().deploy().mediationSdkKey);
    sdk().mediation().initialize();
    seconds(1.0);
    sdk().mediation().load(AdFormat::Interstitial, sdk().deploy().mediationUnits.interstitial);
    // The half second waited in loadAd() also completes the mediation load started just above, so
    // both services have an ad to list.
    auto ad = loadAd(AdFormat::Rewarded);
    // Starts out holding an error, so finding it empty later proves that the inspector called back
    // with success.
    std::optional<AdError> result = AdError{};
    ads().openAdInspector([&](std::optional<AdError> e) { result = e; });
    frame();
    EXPECT_FALSE(result);
    EXPECT_TRUE(log().contains(LogLevel::Info, "sdk: ad inspector"));
    EXPECT_TRUE(log().contains(LogLevel::Info, "sdk:   mobile ads: initialised"));
    EXPECT_TRUE(log().contains(LogLevel::Info, "sdk:   mobile ads REWARDED unit: loaded"));
    EXPECT_TRUE(log().contains(LogLevel::Info, "sdk:   mediation: initialised"));
    EXPECT_TRUE(log().contains(LogLevel::Info, "sdk:   mediation INTER <redacted>: ready"));

    // Changed in the running services without a new install; the next call must already refuse
    // with an error.
    sdk().settings().mobileAds.testDevice = false;
    ads().openAdInspector([&](std::optional<AdError> e) { result = e; });
    frame();
    EXPECT_TRUE(result);
}

}  // namespace
