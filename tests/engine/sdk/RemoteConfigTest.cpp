// The remote configuration stand-in: how each fetch outcome looks to the game, typed
// values with defaults, and the values file in the data folder over the one in content/.
#include <gtest/gtest.h>

#include <optional>

#include "tests/engine/sdk/SdkFixture.h"

using namespace eng;
using namespace eng::sdk;

namespace {

// Follows values through the two steps a game takes: fetch() brings them in and activate() makes
// them readable, while defaults answer until then. A test writes its values file after install()
// and before fetch(), because a later change to the file is not seen without another reading. Both
// helpers let the world's time run until the answer is due, so the checks can follow directly.
class RemoteConfigTest : public sdk_test::SdkFixture {
protected:
    RemoteConfig& rc() { return sdk().remoteConfig(); }
    // Returns an empty optional if no answer came within the half second, which equals the base
    // fetch delay.
    std::optional<TaskOutcome> fetch() {
        std::optional<TaskOutcome> outcome;
        // A maximum age of 0 accepts no cached values, so each call is a real fetch and the status
        // is pending right after it.
        rc().fetch(0, [&](TaskOutcome o) { outcome = o; });
        EXPECT_EQ(rc().info().lastFetchStatus, LastFetchStatus::Pending);
        seconds(0.5);
        return outcome;
    }
    void activate() {
        rc().activate({});
        // Activation is set to take no time, but it is still given a frame to take effect before
        // values are read.
        frame();
    }
};

struct Outcome {
    const char* mode;
    TaskOutcome task;
    LastFetchStatus status;
    FetchFailureReason reason;
    bool valuesChange;
};

class FetchOutcomeTest : public RemoteConfigTest, public ::testing::WithParamInterface<Outcome> {};

TEST_P(FetchOutcomeTest, FetchEndsAsTheSettingsSay) {
    install({{"remoteConfig", {{"mode", GetParam().mode}}}});
    // The file says 45 and the default says 30, so the number read later tells which source
    // answered. It is written in every mode, so a failing one cannot be put down to a missing
    // file.
    writeDataFile("remote-config.json", R"({"ads_inters_loop": 45})");
    rc().setDefaults({{"ads_inters_loop", std::int64_t(30)}});
    auto outcome = fetch();
    ASSERT_TRUE(outcome);
    EXPECT_EQ(*outcome, GetParam().task);
    // Taken before activate() runs its frame, which is why the throttle check below goes back by
    // one frame.
    ConfigInfo info = rc().info();
    EXPECT_EQ(info.lastFetchStatus, GetParam().status);
    EXPECT_EQ(info.lastFetchFailureReason, GetParam().reason);
    activate();
    EXPECT_EQ(rc().getDouble("ads_inters_loop"), GetParam().valuesChange ? 45 : 30);
    if (GetParam().reason == FetchFailureReason::Throttled) {
        // Throttled when the answer came, one frame (the activation's) ago.
        auto expected = world().wallClock().nowUtc() - std::chrono::microseconds(16667) + std::chrono::seconds(3600);
        // The 3600 s is set neither by this test nor by the base settings, so the check relies on
        // the default throttle length. It allows 1 ms of rounding.
        EXPECT_NEAR(std::chrono::duration<double>(info.throttledEndTime - expected).count(), 0, 0.001);
    }
    if (GetParam().status == LastFetchStatus::Success) {
        EXPECT_GT(info.fetchTime.time_since_epoch().count(), 0);
    }
}

// In the "pending" row the task completes although the status is still pending and no value
// changes, so a caller has to look at the fetch status as well as the task's outcome.
INSTANTIATE_TEST_SUITE_P(
    Modes, FetchOutcomeTest,
    ::testing::Values(
        Outcome{"success", TaskOutcome::Completed, LastFetchStatus::Success, FetchFailureReason::None, true},
        Outcome{"failure", TaskOutcome::Faulted, LastFetchStatus::Failure, FetchFailureReason::Error, false},
        Outcome{"throttled", TaskOutcome::Faulted, LastFetchStatus::Failure, FetchFailureReason::Throttled, false},
        Outcome{"pending", TaskOutcome::Completed, LastFetchStatus::Pending, FetchFailureReason::None, false}));

TEST_F(RemoteConfigTest, TypedValuesFromRemoteThenDefaultsThenNothing) {
    install();
    writeDataFile("remote-config.json",
                  R"({"open_ad_on_off": false, "inter_ad_capping_time": 12.9, "OPEN_AD_UNIT_ID": "remote-unit",
                      "flag_text": "Yes", "not_a_number": "12x"})");
    rc().setDefaults({{"open_ad_on_off", true}, {"open_ad_time_pause_to_show", std::int64_t(15)},
                      {"OPEN_AD_UNIT_ID", std::string("default-unit")}});
    EXPECT_TRUE(rc().getBool("open_ad_on_off"));  // defaults until a fetch is activated
    EXPECT_EQ(rc().value("open_ad_on_off").source, ValueSource::Default);
    fetch();
    EXPECT_TRUE(rc().getBool("open_ad_on_off"));  // fetched, not active yet
    activate();
    EXPECT_FALSE(rc().getBool("open_ad_on_off"));
    // The cast drops the fraction, so 12.9 becomes 12 and not 13.
    EXPECT_EQ(int(rc().getDouble("inter_ad_capping_time")), 12);
    EXPECT_EQ(rc().getString("OPEN_AD_UNIT_ID"), "remote-unit");
    EXPECT_TRUE(rc().getBool("flag_text"));
    // A text that is a number only in part gives 0, not the 12 it starts with.
    EXPECT_EQ(rc().getDouble("not_a_number"), 0);
    // This key is absent from the fetched file, so its default still answers after activation.
    EXPECT_EQ(rc().getDouble("open_ad_time_pause_to_show"), 15);
    EXPECT_EQ(rc().value("open_ad_time_pause_to_show").source, ValueSource::Default);
    // A key with neither a remote value nor a default reads as empty text and false.
    EXPECT_EQ(rc().value("missing").source, ValueSource::Static);
    EXPECT_EQ(rc().getString("missing"), "");
    EXPECT_FALSE(rc().getBool("missing"));
}

TEST_F(RemoteConfigTest, ContentFileServesWhenTheDataFolderHasNone) {
    install();
    // No values file was written to the data folder, so the values can come only from content/.
    // The test checks their source and not the number, which leaves the content free to change.
    fetch();
    activate();
    EXPECT_EQ(rc().value("ads_inters_loop").source, ValueSource::Remote);
    EXPECT_TRUE(log().texts(LogLevel::Error).empty());
}

TEST_F(RemoteConfigTest, BadValuesFileFailsTheFetchWithOneMessage) {
    install();
    // A list is not an accepted type, and this single bad entry fails the whole fetch.
    writeDataFile("remote-config.json", R"({"inter_ad_capping_time": [30]})");
    auto outcome = fetch();
    EXPECT_EQ(outcome, TaskOutcome::Faulted);
    EXPECT_EQ(rc().info().lastFetchFailureReason, FetchFailureReason::Error);
    EXPECT_TRUE(log().contains(LogLevel::Error, dataPath() + "/remote-config.json: inter_ad_capping_time: must be a "
                                                             "boolean, a number or a text (got [30]); the fetch fails"));
}

TEST_F(RemoteConfigTest, ThrottledFetchesStayBlockedUntilTheThrottleEnds) {
    install({{"remoteConfig", {{"mode", "throttled"}, {"throttleSeconds", 10}}}});
    fetch();
    // From here on the service would succeed, so a further failure can come only from the throttle
    // still running.
    sdk().settings().remoteConfig.mode = FetchMode::Success;
    EXPECT_EQ(fetch(), TaskOutcome::Faulted);  // still inside the throttle window
    // The throttle starts with the first answer at 0.5 s and ends at 10.5 s. The second fetch is
    // answered at 1.0 s, inside it; the third is asked for at 10.0 s and answered at 10.5 s, when
    // it has run out.
    seconds(9.0);
    EXPECT_EQ(fetch(), TaskOutcome::Completed);
}

TEST_F(RemoteConfigTest, CachedFetchAnswersWithoutReadingAgain) {
    install();
    writeDataFile("remote-config.json", R"({"k": 1})");
    fetch();
    activate();
    writeDataFile("remote-config.json", R"({"k": 2})");
    std::optional<TaskOutcome> outcome;
    // Accepts values up to 43200 s old. The earlier fetch is far younger, so the answer comes
    // within one frame instead of after the 0.5 s delay, and k stays 1 although the file now says
    // 2.
    rc().fetch(12 * 3600, [&](TaskOutcome o) { outcome = o; });
    frame();
    EXPECT_EQ(outcome, TaskOutcome::Completed);
    activate();
    EXPECT_EQ(rc().getDouble("k"), 1);
}

}  // namespace
