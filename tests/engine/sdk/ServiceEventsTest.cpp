// Analytics and attribution stand-ins write JSON lines and log each event; the dependency
// check answers by its settings; no deployment value ever reaches the log.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/sdk/LocalAnalytics.h"
#include "tests/engine/sdk/SdkFixture.h"

using namespace eng;
using namespace eng::sdk;

namespace {

// Drives the analytics, attribution and platform services and reads back what they leave behind:
// journal files of one JSON object per line in the data folder, log lines, and delayed callbacks.
// Each test first installs the services, some with settings that make them fail or wait, then
// makes calls and lets frames pass where an answer is delayed. The last test runs several services
// together and searches the whole log for deployment values.
class ServiceEventsTest : public sdk_test::SdkFixture {};

TEST_F(ServiceEventsTest, AnalyticsEventsBecomeJsonLinesWithTypedParametersInOrder) {
    install();
    sdk().analytics().logEvent("level_complete", {{"level", std::string("4")}, {"timeplayed", std::int64_t(42)}});
    sdk().analytics().logEvent("ad_impression", {{"value", 0.004}, {"ad_platform", std::string("AppLovin")}});
    sdk().analytics().setUserProperty("level", "4");

    auto lines = jsonLines("analytics.jsonl");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "level_complete");
    // The parameter's type decides the JSON type: the string "4" stays text, while the 64-bit
    // integer 42 below becomes a number.
    EXPECT_EQ(lines[0]["params"]["level"], "4");
    EXPECT_EQ(lines[0]["params"]["timeplayed"], 42);
    // No frame runs between the event and this check, so the world's wall clock still shows the
    // second that was written.
    EXPECT_EQ(lines[0]["time"], world().wallClock().unixSeconds());
    EXPECT_DOUBLE_EQ(lines[1]["params"]["value"].get<double>(), 0.004);
    // A user property takes a line of its own, under the key "userProperty" where an event has
    // "event".
    EXPECT_EQ(lines[2]["userProperty"], "level");
    // Parameters keep the order they were given in.
    std::ifstream in(dataPath() + "/analytics.jsonl");
    // The order is checked on the raw second line, since parsing may lose it. "ad_platform" sorts
    // before "value", so a writer that sorted its keys would fail here.
    std::string second;
    std::getline(in, second);
    std::getline(in, second);
    EXPECT_LT(second.find("\"value\""), second.find("\"ad_platform\""));

    EXPECT_TRUE(log().contains(LogLevel::Info, "analytics: level_complete level=\"4\" timeplayed=42"));
}

// A link planted at the journal is replaced, its target kept; a full journal (1 MB) moves to
// "analytics.jsonl.1" and a new one starts, so the two never pass about 2 MB.
TEST_F(ServiceEventsTest, TheJournalIsNeverWrittenThroughALinkAndRotatesAtItsLimit) {
    std::string folder = dataPath();
    { std::ofstream(folder + "/victim") << "keep"; }
    // The link has to exist before install(), so that the service meets it when it first uses the
    // journal.
    std::filesystem::create_symlink(folder + "/victim", folder + "/analytics.jsonl");
    install();
    std::string big(10000, 'x');
    // 250 events of 10,000 padding characters make 2.5 MB, more than two full journals, so
    // rotation happens more than once and must replace an existing "analytics.jsonl.1".
    for (int i = 0; i < 250; ++i) sdk().analytics().logEvent("e" + std::to_string(i), {{"pad", big}});
    std::ifstream victim(folder + "/victim");
    std::string kept;
    victim >> kept;
    EXPECT_EQ(kept, "keep");
    EXPECT_FALSE(std::filesystem::is_symlink(folder + "/analytics.jsonl"));
    // file_size throws for a missing file, so this loop also proves that both files exist.
    for (const char* name : {"/analytics.jsonl", "/analytics.jsonl.1"})
        EXPECT_LE(std::filesystem::file_size(folder + name), RotatingFile::kDefaultLimit) << name;
    auto lines = jsonLines("analytics.jsonl");
    ASSERT_FALSE(lines.empty());
    // The last of the 250 events is number 249; it must be in the current journal, not in the
    // rotated one.
    EXPECT_EQ(lines.back()["event"], "e249");
}

TEST_F(ServiceEventsTest, BrokenAnalyticsThrowsOnEveryCall) {
    // The argument overrides single settings for this installation, in the same shape as the
    // settings file.
    install({{"analytics", {{"throwOnCall", true}}}});
    EXPECT_THROW(sdk().analytics().logEvent("level_start", {}), ServiceError);
    EXPECT_THROW(sdk().analytics().setUserProperty("level", "1"), ServiceError);
    // The call throws before it writes, so a failed event leaves no line in the journal.
    EXPECT_TRUE(jsonLines("analytics.jsonl").empty());
}

TEST_F(ServiceEventsTest, DependencyCheckReportsUnavailableForTheConfiguredFirstChecks) {
    // The delay of 0.5 s is 30 frames of 1/60 s: nothing may arrive by frame 29, and all three
    // answers arrive on frame 30.
    install({{"platformServices", {{"unavailableChecks", 2}, {"checkDelaySeconds", 0.5}}}});
    std::vector<DependencyStatus> answers;
    // The three checks start in the same frame, so they are counted by call and not by time: the
    // first two use up unavailableChecks, the third succeeds. Their answers come in call order.
    for (int i = 0; i < 3; ++i)
        sdk().platformServices().checkAndFixDependencies([&](DependencyStatus s) { answers.push_back(s); });
    frames(29);
    EXPECT_TRUE(answers.empty());
    frame();
    EXPECT_EQ(answers, (std::vector<DependencyStatus>{DependencyStatus::UnavailableOther,
                                                      DependencyStatus::UnavailableOther, DependencyStatus::Available}));
    EXPECT_EQ(toString(answers[0]), "UnavailableOther");
}

TEST_F(ServiceEventsTest, AttributionEventsRevenueAndConversionAfterStart) {
    install();
    // Being optional, it tells "no callback yet" apart from a callback with empty text.
    std::optional<std::string> conversion;
    ConversionCallbacks cb;
    cb.onConversionDataSuccess = [&](const std::string& text) { conversion = text; };
    sdk().attribution().initialize(sdk().deploy().attributionDevKey, "app.package", cb);
    sdk().attribution().start();
    sdk().attribution().sendEvent("af_level_achieved", {{"level", "3"}});
    sdk().attribution().logAdRevenue({"LocalTestNetwork", MediationNetwork::ApplovinMax, "USD", 0.004},
                                     {{"ad_format", "INTER"}});
    // The conversion data arrives by a delayed callback after start(), so time must pass before it
    // is checked.
    seconds(1.0);
    ASSERT_TRUE(conversion);
    EXPECT_EQ(Attribution::callbackTextToValues(*conversion).at("af_status"), "Organic");

    auto lines = jsonLines("attribution.jsonl");
    // Exactly two lines: initialize() and start() add none of their own.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "af_level_achieved");
    EXPECT_EQ(lines[0]["values"]["level"], "3");
    EXPECT_EQ(lines[1]["adRevenue"]["mediationNetwork"], "applovin_max");
    EXPECT_DOUBLE_EQ(lines[1]["adRevenue"]["revenue"].get<double>(), 0.004);
    EXPECT_TRUE(log().contains(LogLevel::Info, "attribution: af_level_achieved level=\"3\""));

    std::string id = sdk().attribution().deviceId();
    EXPECT_FALSE(id.empty());
    // The id was copied into a string above, so it outlives the services that relaunch() ends and
    // can be compared with the new one.
    relaunch();
    install();
    EXPECT_EQ(sdk().attribution().deviceId(), id);  // one identifier per installation
}

TEST_F(ServiceEventsTest, NoDeploymentValueEverReachesTheLog) {
    install();
    const DeployConfig& d = sdk().deploy();
    // With no secrets the search at the end would loop over nothing and pass.
    ASSERT_FALSE(d.secrets().empty());
    // A whole start-up and ad round, reporting paid impressions as the managers will.
    AdMediation& med = sdk().mediation();
    auto paid = med.events(AdFormat::Interstitial).revenuePaid.add([&](const AdInfo& ad) {
        // The unit id is itself a deployment value, passed on purpose to both services, so each
        // has to redact it before logging.
        sdk().analytics().logEvent("ad_impression", {{"ad_unit_name", ad.adUnitId}, {"value", ad.revenue}});
        sdk().attribution().logAdRevenue({ad.networkName, MediationNetwork::ApplovinMax, "USD", ad.revenue},
                                         {{"ad_unit_name", ad.adUnitId}});
    });
    med.setSdkKey(d.mediationSdkKey);
    med.initialize();
    sdk().attribution().initialize(d.attributionDevKey, d.attributionAppId, {});
    sdk().attribution().start();
    sdk().mobileAds().setRequestConfiguration({d.testDeviceIds});
    sdk().mobileAds().initialize({});
    seconds(1.0);
    med.load(AdFormat::Interstitial, d.mediationUnits.interstitial);
    med.createAdView(AdFormat::Banner, d.mediationUnits.banner, AdViewPosition::BottomCenter);
    med.setAdViewExtraParameter(d.mediationUnits.mrec, "adaptive_banner", "false");  // not created: a warning
    seconds(0.5);
    med.show(AdFormat::Interstitial, d.mediationUnits.interstitial);
    seconds(0.2);
    sdk().overlay().closeFullScreen();
    sdk().mobileAds().openAdInspector({});
    frames(2);

    ASSERT_FALSE(jsonLines("analytics.jsonl").empty());
    // Shows that the paid impression really reached the log with its unit replaced; otherwise a
    // clean search below could just mean that nothing was logged.
    EXPECT_TRUE(log().contains(LogLevel::Info, "analytics: ad_impression ad_unit_name=\"<redacted>\" value=0.004"));
    // Goes through lines of all levels, so warnings such as the one for the missing ad view are
    // searched too.
    for (const LogLine& line : log().lines())
        for (const std::string& secret : d.secrets())
            EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
}

}  // namespace
