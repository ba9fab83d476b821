// Remote configuration as the pacing sees it: built-in defaults, values stored for the
// next run (the loop period under its own preference key), whole-second truncation, the
// stored switch that only 1 turns on, and fetches that fail, are throttled or stay pending.
#include <gtest/gtest.h>

#include "tests/game/ads/AdsFixture.h"

using ads_test::AdsFixture;

namespace {

class RemoteConfigControlTest : public AdsFixture {
protected:
    eng::PreferenceStore& prefs() { return world().platform().preferences(); }
};

TEST_F(RemoteConfigControlTest, FirstRunWithoutFetchUsesTheBuiltInValuesAndStoresNothing) {
    start({}, 0.5);
    EXPECT_TRUE(remote().open_ad_on_off);
    EXPECT_EQ(remote().inter_ad_capping_time, 30);
    EXPECT_EQ(remote().open_ad_capping_time, 30);
    EXPECT_EQ(remote().inter_ad_loop_time, 30);
    EXPECT_EQ(remote().open_ad_time_pause_to_show, 15);
    EXPECT_EQ(remote().OPEN_AD_UNIT_ID, sdk().deploy().mobileAdsUnits.appOpen);
    EXPECT_EQ(remote().NATIVE_AD_UNIT_ID, sdk().deploy().mobileAdsUnits.native);
    for (const char* key : {"open_ad_on_off", "inter_ad_capping_time", "inter_ad_loop_time", "OPEN_AD_UNIT_ID"})
        EXPECT_FALSE(prefs().hasKey(key)) << key;
}

TEST_F(RemoteConfigControlTest, FetchedValuesApplyTruncateAndAreStoredForTheNextRun) {
    writeDataFile("remote-config.json",
                  R"({"ads_inters_loop": 45, "inter_ad_capping_time": 12.9, "open_ad_on_off": false,
                      "OPEN_AD_UNIT_ID": "remote-open-unit"})");
    start({}, 0.5);
    int done = 0;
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
    EXPECT_EQ(prefs().getInt("open_ad_on_off", -1), 0);
    EXPECT_EQ(game::AdmobAOAManager::I()->GetID(), "remote-open-unit");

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

struct StoredSwitch {
    int stored;
    bool on;
};
class StoredSwitchTest : public RemoteConfigControlTest, public testing::WithParamInterface<StoredSwitch> {};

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
    const char* statusLine;  // the start of the line
};
class FetchOutcomeTest : public RemoteConfigControlTest, public testing::WithParamInterface<FetchCase> {};

TEST_P(FetchOutcomeTest, ProblemsAreLoggedAndLeaveTheValues) {
    writeDataFile("remote-config.json", R"({"inter_ad_capping_time": 5})");
    prefs().setInt("inter_ad_capping_time", 40);
    start({{"remoteConfig", {{"mode", GetParam().mode}}}}, 0.5);
    int done = 0;
    remote().OnFetchDone = [&] { ++done; };
    remote().Init();
    seconds(1);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(log().contains(GetParam().outcomeLine));
    bool status = false;
    for (auto& text : log().texts(eng::LogLevel::Info)) status |= text.rfind(GetParam().statusLine, 0) == 0;
    EXPECT_TRUE(status) << GetParam().statusLine;
    EXPECT_EQ(remote().inter_ad_capping_time, 40);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, FetchOutcomeTest,
    testing::Values(FetchCase{"failure", "Fetch encountered an error.", "Fetch failed for unknown reason"},
                    FetchCase{"throttled", "Fetch encountered an error.", "Fetch throttled until 2026-12-01 13:00:0"},
                    FetchCase{"pending", "Fetch completed successfully!", "Latest Fetch call still pending."}),
    [](const auto& info) { return std::string(info.param.mode); });

}  // namespace
