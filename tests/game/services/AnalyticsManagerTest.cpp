// The analytics manager as the reports see it: every event's name and its parameters in
// their order and types, the check-point names, the three forms of the ads event, the
// once-per-installation first-pause report (and the stored time that must read back in
// any locale), and a broken service that costs one error line a call and nothing else.
#include <gtest/gtest.h>

#include <functional>

#include "game/flow/IAnalytics.h"
#include "game/flow/Services.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AnalyticsSlot.h"
#include "game/services/DateTimeText.h"
#include "tests/game/services/ServicesFixture.h"

using game::AnalyticsManager;
using nlohmann::ordered_json;

namespace {

class AnalyticsManagerTest : public services_test::ServicesFixture {
protected:
    AnalyticsManager& start(const nlohmann::json& patch = nlohmann::json::object()) {
        startServices(patch);
        return launch();
    }
    // The manager of a new launch (after relaunch(): same data folder and preferences).
    AnalyticsManager& launch() {
        // Kept apart from start() so that a test can put a stored preference in place before the
        // manager exists, or create a manager again after a relaunch.
        return make("Services").addComponent<AnalyticsManager>();
    }
    eng::PreferenceStore& prefs() { return world().platform().preferences(); }
};

// One row per operation of the manager. The call is a generic lambda stored as a std::function, so
// a row fixes its own arguments.
struct EventCase {
    // Used as the suffix of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores, as GoogleTest requires.
    const char* operation;
    std::function<void(AnalyticsManager&)> call;
    const char* expected;  // {"event": ..., "params": {...}} with the parameters in order
};

class AnalyticsEventTable : public AnalyticsManagerTest, public testing::WithParamInterface<EventCase> {};

TEST_P(AnalyticsEventTable, SendsTheNameAndParametersInOrder) {
    AnalyticsManager& m = start();
    GetParam().call(m);
    auto sent = events();
    // Exactly one event per call. The assertion stops the test here, so sent[0] below is not read
    // from an empty list.
    ASSERT_EQ(sent.size(), 1u);
    // Parsed as ordered_json because the plain json type sorts its keys and would lose the order
    // under test. The text form also tells types apart: 42 and "42" dump differently.
    ordered_json expected = ordered_json::parse(GetParam().expected);
    EXPECT_EQ(sent[0]["event"], expected["event"]);
    // dump() compares the order of the keys too.
    EXPECT_EQ(sent[0]["params"].dump(), expected["params"].dump());
}

// The check-point name is the fixed prefix followed directly by the argument: "4" gives
// level_checkpoint4 and "_special_2" gives level_checkpoint_special_2. The time is a number in
// level_complete (42) but text in times_per_first_section ("95"). The ads event has three forms:
// with a placement it sends placement and error, with neither it still sends an empty placement,
// and with an error alone it sends no parameters, so that error is not reported.
INSTANTIATE_TEST_SUITE_P(
    Operations, AnalyticsEventTable,
    testing::Values(
        EventCase{"LevelStart", [](auto& m) { m.LogLevelStartEvent("7"); },
                  R"({"event": "level_start", "params": {"level": "7"}})"},
        EventCase{"LevelComplete", [](auto& m) { m.LogLevelCompleteEvent("7", 42); },
                  R"({"event": "level_complete", "params": {"level": "7", "timeplayed": 42}})"},
        EventCase{"LevelFail", [](auto& m) { m.LogLevelFailEvent("7", "3"); },
                  R"({"event": "level_fail", "params": {"level": "7", "failcount": "3"}})"},
        EventCase{"CheckPointSpecial", [](auto& m) { m.LogEventCheckPoint("_special_2"); },
                  R"({"event": "level_checkpoint_special_2", "params": {}})"},
        EventCase{"CheckPoint", [](auto& m) { m.LogEventCheckPoint("4"); },
                  R"({"event": "level_checkpoint4", "params": {}})"},
        EventCase{"Event", [](auto& m) { m.LogEvent("play_special_level"); },
                  R"({"event": "play_special_level", "params": {}})"},
        EventCase{"FirstSection", [](auto& m) { m.LogEventTimesInFirstSection(95); },
                  R"({"event": "times_per_first_section", "params": {"timeplayed": "95"}})"},
        EventCase{"StartNoParam", [](auto& m) { m.LogLevelStartNoParamEvent(); },
                  R"({"event": "level_start", "params": {}})"},
        EventCase{"CompleteNoParam", [](auto& m) { m.LogLevelCompleteNoParamEvent(); },
                  R"({"event": "level_complete", "params": {}})"},
        EventCase{"FailNoParam", [](auto& m) { m.LogLevelFailNoParamEvent(); },
                  R"({"event": "level_fail", "params": {}})"},
        EventCase{"Earn", [](auto& m) { m.LogEarnVirtualCurrencyEvent("coin", "50", "win"); },
                  R"({"event": "earn_virtual_currency",
                      "params": {"virtualCurrencyName": "coin", "value": "50", "source": "win"}})"},
        EventCase{"Spend", [](auto& m) { m.LogSpendVirtualCurrencyEvent("coin", "20", "hint"); },
                  R"({"event": "spend_virtual_currency",
                      "params": {"virtualCurrencyName": "coin", "value": "20", "item_name": "hint"}})"},
        EventCase{"AdsWithPlacement", [](auto& m) { m.LogAdsEvent("ads_inter", "map", "no_fill"); },
                  R"({"event": "ads_inter", "params": {"placement": "map", "error": "no_fill"}})"},
        EventCase{"AdsWithNeither", [](auto& m) { m.LogAdsEvent("ads_inter", "", ""); },
                  R"({"event": "ads_inter", "params": {"placement": ""}})"},
        EventCase{"AdsWithOnlyAnError", [](auto& m) { m.LogAdsEvent("ads_inter", "", "no_fill"); },
                  R"({"event": "ads_inter", "params": {}})"}),
    [](const auto& info) { return std::string(info.param.operation); });

TEST_F(AnalyticsManagerTest, UserPropertyIsTheLevel) {
    start().SetUserproperties("12");
    auto lines = jsonLines("analytics.jsonl");
    // Counts every line of the file, not just events: a user property line has no "event" key, so
    // events() would skip it.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["userProperty"], "level");
    EXPECT_EQ(lines[0]["value"], "12");
}

TEST_F(AnalyticsManagerTest, TheFlowsSlotReachesTheManagerOnlyWhileItExists) {
    AnalyticsManager& m = start();
    // The slot belongs to the world, not to the manager, so the pointer found below stays usable
    // after the manager is gone.
    game::installService<game::IAnalytics>(world(), std::make_shared<game::AnalyticsSlot>());
    auto* slot = game::findService<game::IAnalytics>(world());
    slot->LogLevelStartEvent("3");
    m.gameObject().destroy();
    // Gives the destruction a frame to complete before the slot is called again.
    frame();
    slot->LogLevelStartEvent("4");  // dropped, no crash
    auto sent = eventsNamed("level_start");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["params"]["level"], "3");
}

TEST_F(AnalyticsManagerTest, FirstPauseIsReportedOncePerInstallationInWholeSeconds) {
    start();
    // The fraction is cut, not rounded: 95.7 s is reported as "95". The stored time agrees, since
    // 12:01:35 is 1 min 35 s, or 95 s, after 12:00:00.
    seconds(95.7);  // about 95.7 s of wall clock since the manager was created
    world().notifyPause(true);
    frame();
    world().notifyPause(false);
    frame();
    // A second pause in the same run must add nothing; the count below would otherwise be 2.
    world().notifyPause(true);
    frame();
    auto sent = eventsNamed("times_per_first_section");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["params"]["timeplayed"], "95");
    EXPECT_EQ(prefs().getString(AnalyticsManager::FIRSTTIME), "2026-12-01T12:01:35Z");

    // The next run keeps the preferences, so the stored time must silence the report even for a
    // new manager. The event file is kept too, so the expected count stays at 1 rather than
    // dropping to 0.
    relaunch();
    startServices();
    launch();
    seconds(10);
    world().notifyPause(true);
    frame();
    EXPECT_EQ(eventsNamed("times_per_first_section").size(), 1u);  // the file keeps the first
}

// The two flags are separate because a value can read back well and still count as not measured:
// the minimum date and the 2020 date are reported again without an error line.
struct StoredCase {
    const char* what;
    const char* stored;
    bool reportedAgain;
    bool unreadable;  // one error line
};

class StoredFirstTime : public AnalyticsManagerTest, public testing::WithParamInterface<StoredCase> {};

TEST_P(StoredFirstTime, ReadsInAnyLocaleAndOnlyAnUnreadableValueIsMeasuredAgain) {
    // The steps of start() are spelled out here so that the stored value is in place before the
    // manager is created.
    makeScene();
    world().platform().preferences().setString(AnalyticsManager::FIRSTTIME, GetParam().stored);
    install();
    launch();
    frame();
    world().notifyPause(true);
    frame();
    EXPECT_EQ(eventsNamed("times_per_first_section").size(), GetParam().reportedAgain ? 1u : 0u) << GetParam().what;
    // Counts all error lines, so a readable value must pass through the whole run without any.
    std::size_t errors = log().texts(eng::LogLevel::Error).size();
    EXPECT_EQ(errors, GetParam().unreadable ? 1u : 0u) << GetParam().what;
    if (GetParam().reportedAgain) {  // rewritten in the form that reads back everywhere
        EXPECT_TRUE(game::readStoredDateTime(prefs().getString(AnalyticsManager::FIRSTTIME)));
    }
}

// The day 30 cannot be a month, so 30/06 and 6/30 each have one possible reading. The thirtieth of
// February has a valid shape but is no real day, and is treated like garbage: one error line and a
// new measurement.
INSTANTIATE_TEST_SUITE_P(
    Values, StoredFirstTime,
    testing::Values(StoredCase{"IsoWithOffset", "2025-06-30T18:05:09+02:00", false, false},
                    StoredCase{"IsoUtc", "2025-06-30T16:05:09Z", false, false},
                    StoredCase{"UsLocale", "6/30/2025 6:05:09 PM", false, false},
                    StoredCase{"GermanLocale", "30.06.2025 18:05:09", false, false},
                    StoredCase{"BritishLocale", "30/06/2025 18:05:09", false, false},
                    StoredCase{"TwoDigitYear", "6/30/25 6:05 PM", false, false},
                    StoredCase{"Garbage", "not a date", true, true}, StoredCase{"Empty", "", true, true},
                    StoredCase{"ImpossibleDate", "2025-02-30T10:00:00", true, true},
                    StoredCase{"MinimumDate", "0001-01-01T00:00:00", true, false},
                    StoredCase{"Year2020", "12/31/2020 11:59:59 PM", true, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(AnalyticsManagerTest, ABrokenServiceCostsOneErrorLineACallAndTheGameGoesOn) {
    // With throwOnCall the service throws from its calls, and the manager must catch that, since
    // an exception leaving a call would fail the test.
    AnalyticsManager& m = start({{"analytics", {{"throwOnCall", true}}}});
    m.LogLevelStartEvent("1");
    m.LogLevelCompleteEvent("1", 3);
    m.LogEventCheckPoint("1");
    m.LogAdsEvent("ads", "", "");
    m.SetUserproperties("1");
    world().notifyPause(true);
    frames(3);
    auto errors = log().texts(eng::LogLevel::Error);
    // Five direct calls and the report of the first pause make six lines. The pause comes last, so
    // its line is errors[5]. The three frames show that the failed report is not tried again in
    // each frame.
    ASSERT_EQ(errors.size(), 6u);
    EXPECT_NE(errors[0].find("AnalyticsManager.LogLevelStartEvent"), std::string::npos);
    EXPECT_NE(errors[5].find("AnalyticsManager.LogEventTimesInFirstSection"), std::string::npos);
    EXPECT_TRUE(events().empty());
}

}  // namespace
