// Remote configuration as the pacing sees it: built-in defaults, values stored for the
// next run (the loop period under its own preference key), whole-second truncation, the
// stored switch that only 1 turns on, and fetches that fail, are throttled or stay pending.
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "tests/game/ads/AdsFixture.h"

using ads_test::AdsFixture;

namespace {

// A test writes the remote values to a data file or puts stored values in the preferences, and
// only then calls start(), because stored values are already in force when it returns. Init()
// begins a fetch, and a second of simulated time lets it finish. The tests then compare three
// places: the fields of remote(), the preferences kept for the next run, and the log.
class RemoteConfigControlTest : public AdsFixture {
protected:
    eng::PreferenceStore& prefs() { return world().platform().preferences(); }
};

TEST_F(RemoteConfigControlTest, FirstRunWithoutFetchUsesTheBuiltInValuesAndStoresNothing) {
    // Init() is not called, so nothing is fetched and the fields show their starting values.
    start({}, 0.5);
    EXPECT_TRUE(remote().open_ad_on_off);
    EXPECT_EQ(remote().inter_ad_capping_time, 30);
    EXPECT_EQ(remote().open_ad_capping_time, 30);
    EXPECT_EQ(remote().inter_ad_loop_time, 30);
    EXPECT_EQ(remote().open_ad_time_pause_to_show, 15);
    EXPECT_EQ(remote().OPEN_AD_UNIT_ID, sdk().deploy().mobileAdsUnits.appOpen);
    EXPECT_EQ(remote().NATIVE_AD_UNIT_ID, sdk().deploy().mobileAdsUnits.native);
    // A default written to the preferences would look like a fetched value to the next run, and
    // would outlive a later change of the built-in number.
    for (const char* key : {"open_ad_on_off", "inter_ad_capping_time", "inter_ad_loop_time", "OPEN_AD_UNIT_ID"})
        EXPECT_FALSE(prefs().hasKey(key)) << key;
}

TEST_F(RemoteConfigControlTest, FetchedValuesApplyTruncateAndAreStoredForTheNextRun) {
    // The loop period has two names: it arrives as ads_inters_loop but is held and stored as
    // inter_ad_loop_time. The value 12.9 checks truncation, since rounding would give 13.
    writeDataFile("remote-config.json",
                  R"({"ads_inters_loop": 45, "inter_ad_capping_time": 12.9, "open_ad_on_off": false,
                      "OPEN_AD_UNIT_ID": "remote-open-unit"})");
    start({}, 0.5);
    int done = 0;
    // Set before Init() so that the end of the fetch cannot be missed.
    remote().OnFetchDone = [&] { ++done; };
    remote().Init();
    seconds(1);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(log().contains("Fetch completed successfully!"));
    EXPECT_EQ(remote().inter_ad_loop_time, 45);
    EXPECT_EQ(remote().inter_ad_capping_time, 12);
    EXPECT_FALSE(remote().open_ad_on_off);
    EXPECT_EQ(remote().open_ad_capping_time, 30);  // no remote value: the registered default
    EXPECT_EQ(remote().OPEN_AD_UNIT_ID, "remote-open-unit");
    EXPECT_EQ(prefs().getInt("inter_ad_loop_time", -1), 45);
    EXPECT_FALSE(prefs().hasKey("ads_inters_loop"));
    // The switch is stored as an integer. Reading with -1 as the fallback tells a stored 0 from a
    // missing key.
    EXPECT_EQ(prefs().getInt("open_ad_on_off", -1), 0);
    // The fetched unit must also reach the manager that uses it, not just the configuration's own
    // field.
    EXPECT_EQ(game::AdmobAOAManager::I()->GetID(), "remote-open-unit");

    // Init() is not called after this relaunch, so 45 and 12 can come only from the preferences.
    relaunch();
    start({}, 0);
    EXPECT_EQ(remote().inter_ad_loop_time, 45);  // before any fetch
    EXPECT_EQ(remote().inter_ad_capping_time, 12);
}

TEST_F(RemoteConfigControlTest, FetchedGapsPaceOnlyTheirOwnFormat) {
    writeDataFile("remote-config.json", R"({"open_ad_capping_time": 600})");
    start({}, 0.5);
    remote().Init();
    seconds(1);
    EXPECT_EQ(remote().open_ad_capping_time, 600);
    EXPECT_EQ(remote().inter_ad_capping_time, 30);
}

TEST_F(RemoteConfigControlTest, WithoutADataFolderCopyTheShippedValuesAreFetched) {
    // The expected values are read from the shipped file itself, so editing that file does not
    // break the test.
    std::ifstream in(GAME_SOURCE_DIR "/content/remote-config.json");
    auto shipped = nlohmann::json::parse(in);
    start({}, 0.5);
    remote().Init();
    seconds(1);
    // A shipped value may equal the built-in one, in which case comparing numbers would prove
    // nothing. The source shows that the value really was fetched.
    EXPECT_EQ(sdk().remoteConfig().value("ads_inters_loop").source, eng::sdk::ValueSource::Remote);
    EXPECT_EQ(remote().open_ad_on_off, shipped.at("open_ad_on_off").get<bool>());
    EXPECT_EQ(remote().inter_ad_capping_time, shipped.at("inter_ad_capping_time").get<int>());
    EXPECT_EQ(remote().open_ad_capping_time, shipped.at("open_ad_capping_time").get<int>());
    EXPECT_EQ(remote().inter_ad_loop_time, shipped.at("ads_inters_loop").get<int>());
    EXPECT_EQ(remote().open_ad_time_pause_to_show, shipped.at("open_ad_time_pause_to_show").get<int>());
    EXPECT_EQ(prefs().getInt("inter_ad_loop_time", -1), shipped.at("ads_inters_loop").get<int>());  // applied
}

// Remote gaps the pacing cannot use keep the value in force, with one short line; a number
// too large for a double fails the whole fetch.
TEST_F(RemoteConfigControlTest, OutOfRangeRemoteGapsKeepTheValueInForce) {
    struct Case {
        const char* value;
        const char* named;  // what the one line must name
    };
    // 1e300 fits a double but is far beyond any int. 1e400 is past the double's limit of about
    // 1.8e308, so the file cannot be parsed and the line names the file instead of the key. The
    // nested array is valid JSON but no number.
    const Case cases[] = {{"1e300", "inter_ad_capping_time"}, {"-1", "inter_ad_capping_time"},
                          {"86401", "inter_ad_capping_time"}, {"1e400", "remote-config.json"},
                          {"[[[[[[[[1]]]]]]]]", "inter_ad_capping_time"}};
    for (auto [value, named] : cases) {
        SCOPED_TRACE(value);
        relaunch();
        // 40 differs from the built-in 30, so the check below can tell keeping the stored value
        // from falling back to the default.
        prefs().setInt("inter_ad_capping_time", 40);
        writeDataFile("remote-config.json", std::string(R"({"ads_inters_loop": 50, "inter_ad_capping_time": )") +
                                                value + "}");
        start({}, 0.5);
        // Drops the lines of the start, so that the count of one covers the fetch alone.
        log().clear();
        remote().Init();
        seconds(1);
        EXPECT_EQ(remote().inter_ad_capping_time, 40);
        // Warnings and errors are counted together: the test fixes that there is one line, not its
        // level.
        auto problems = log().texts(eng::LogLevel::Warning);
        for (auto& e : log().texts(eng::LogLevel::Error)) problems.push_back(e);
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find(named), std::string::npos) << problems[0];
        // Keeps the line short whatever the remote value looks like, so a huge or deeply nested
        // value cannot flood the log.
        EXPECT_LT(problems[0].size(), 200u) << problems[0];
    }
}

TEST_F(RemoteConfigControlTest, EditedStoredGapsOutOfRangeGiveTheBuiltInValue) {
    // A bad stored value has no earlier good value behind it, so the built-in 30 and 15 apply.
    // This differs from a bad fetched value, which leaves the stored one in force.
    for (int stored : {-5, 86401, std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(stored);
        relaunch();
        prefs().setInt("inter_ad_capping_time", stored);
        prefs().setInt("open_ad_time_pause_to_show", stored);
        start({}, 0);
        EXPECT_EQ(remote().inter_ad_capping_time, 30);
        EXPECT_EQ(remote().open_ad_time_pause_to_show, 15);
    }
}

struct StoredSwitch {
    int stored;
    bool on;
};
class StoredSwitchTest : public RemoteConfigControlTest, public testing::WithParamInterface<StoredSwitch> {};

// A plain conversion to bool would read 2 as on; the row with 2 guards against that.
TEST_P(StoredSwitchTest, OnlyOneReadsAsOn) {
    prefs().setInt("open_ad_on_off", GetParam().stored);
    start({}, 0);
    EXPECT_EQ(remote().open_ad_on_off, GetParam().on);
}

INSTANTIATE_TEST_SUITE_P(Stored, StoredSwitchTest,
                         testing::Values(StoredSwitch{1, true}, StoredSwitch{0, false}, StoredSwitch{2, false}));

struct FetchCase {
    const char* mode;
    const char* outcomeLine;
    // Compared as a prefix because the end can vary: "13:00:0" accepts any second from 13:00:00 to
    // 13:00:09.
    const char* statusLine;  // the start of the line
};
class FetchOutcomeTest : public RemoteConfigControlTest, public testing::WithParamInterface<FetchCase> {};

TEST_P(FetchOutcomeTest, ProblemsAreLoggedAndLeaveTheValues) {
    // Three different numbers show where the result came from: 5 would mean the fetch was applied,
    // 30 the built-in value, and 40 that the stored value stayed.
    writeDataFile("remote-config.json", R"({"inter_ad_capping_time": 5})");
    prefs().setInt("inter_ad_capping_time", 40);
    start({{"remoteConfig", {{"mode", GetParam().mode}}}}, 0.5);
    int done = 0;
    remote().OnFetchDone = [&] { ++done; };
    remote().Init();
    seconds(1);
    // The callback runs once in each mode, failures included, so code waiting for it is not left
    // hanging.
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(log().contains(GetParam().outcomeLine));
    bool status = false;
    // rfind with position 0 can match only at the start of the text, which makes it a starts-with
    // test.
    for (auto& text : log().texts(eng::LogLevel::Info)) status |= text.rfind(GetParam().statusLine, 0) == 0;
    EXPECT_TRUE(status) << GetParam().statusLine;
    EXPECT_EQ(remote().inter_ad_capping_time, 40);
}

// The pending mode logs the same outcome line as a success. Its status line and the unchanged 40
// are what tell it from a fetch that delivered values.
INSTANTIATE_TEST_SUITE_P(
    Modes, FetchOutcomeTest,
    testing::Values(FetchCase{"failure", "Fetch encountered an error.", "Fetch failed for unknown reason"},
                    FetchCase{"throttled", "Fetch encountered an error.", "Fetch throttled until 2026-12-01 13:00:0"},
                    FetchCase{"pending", "Fetch completed successfully!", "Latest Fetch call still pending."}),
    [](const auto& info) { return std::string(info.param.mode); });

}  // namespace
