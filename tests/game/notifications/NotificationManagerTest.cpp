// Reminder scheduling on an injected wall clock: the hours by day of the week, month ends,
// daylight-saving changes, 76 to 80 reminders whatever the launch day, one set after two
// launches, the texts of the built-in pools, the pending file across a restart and when
// damaged, the notifications manager refusing work before Initialize(), and the shown
// reminders cleared when the app is opened from one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>

#include "engine/core/GameObject.h"
#include "game/notifications/GameNotificationsManager.h"
#include "game/notifications/NotificationConfig.h"
#include "game/notifications/NotificationManager.h"
#include "game/notifications/PendingNotificationsFile.h"
#include "tests/game/services/ServicesFixture.h"

using eng::WallClock;
using game::GameNotificationsManager;
using game::NotificationManager;
using game::NotiType;
using game::PendingNotification;

namespace {

constexpr int kOffset = 60;  // the local zone of most cases: UTC+1, no daylight saving

// Holds the steps shared by the reminder tests: set the clock, launch, then read the schedule back
// as local-time text. The clock has to be set before launch(), because the reminders are laid out
// from the current day when the components start.
class NotificationTest : public services_test::ServicesFixture {
protected:
    // Starts the wall clock at a local time in a fixed zone.
    void clockAt(int y, int mo, int d, int h, int mi, int offsetMinutes = kOffset) {
        // The zone is given first because fromLocal converts with it: 09:30 at an offset of 60
        // minutes becomes 08:30 UTC.
        WallClock c = WallClock::fixed({}, offsetMinutes);
        c.set(c.fromLocal(y, mo, d, h, mi));
        world().setWallClock(c);
    }

    // A launch: the services, then the reminder components as the Services object holds
    // them, and one frame for them to start.
    NotificationManager& launch(const nlohmann::json& patch = nlohmann::json::object()) {
        // The services come up before the components that use them. Both fields of the reminder
        // component are filled in before frame(), since that frame starts it and it schedules from
        // them.
        startServices(patch);
        auto& obj = make("Services");
        auto& notifications = obj.addComponent<GameNotificationsManager>();
        auto& reminders = obj.addComponent<NotificationManager>();
        reminders.data = &config();
        reminders.manager = notifications.handle<GameNotificationsManager>();
        frame();
        return reminders;
    }

    const game::NotificationConfig& config() {
        auto& c = world().assets().get<game::NotificationConfig>(game::NotificationConfig::kAssetName);
        std::string error;
        // The records are read from the shipped file only while the asset is still empty, so later
        // calls in the same world reuse them. The world's assets own the object, and the
        // components keep a plain pointer to it.
        if (c.dataList.empty()) c.dataList = *game::NotificationConfig::Load(GAME_SOURCE_DIR "/content/notifications.json", error);
        return c;
    }

    // Returns the manager's own list in the order it keeps, which schedule() sorts for itself. A
    // manager component must already exist in the world.
    std::vector<PendingNotification> pending() {
        return world().findObjectOfType<GameNotificationsManager>()->PendingNotifications();
    }
    eng::DateTime local(const PendingNotification& p) { return world().wallClock().localOf(p.Notification.DeliveryTime); }

    // "MM-DD HH" of every pending reminder, in delivery order.
    std::vector<std::string> schedule() {
        auto list = pending();
        // Sorting goes by the absolute delivery time and not by the printed text, so the order
        // holds across a change of offset or of year.
        std::sort(list.begin(), list.end(), [](auto& a, auto& b) { return a.Notification.DeliveryTime < b.Notification.DeliveryTime; });
        std::vector<std::string> out;
        for (auto& p : list) {
            auto t = local(p);
            char buf[16];
            // The text is 11 characters, as in "03-26 15:00", and fits the buffer with its
            // terminator. The fixed two-digit fields are what let the tests cut it by position and
            // compare days as strings.
            std::snprintf(buf, sizeof buf, "%02d-%02d %02d:%02d", t.month, t.day, t.hour, t.minute);
            out.push_back(buf);
        }
        return out;
    }
    // Takes a day as "MM-DD" and gives back only its times: substr(6) turns "03-26 15:00" into
    // "15:00". A day without reminders gives an empty list.
    std::vector<std::string> onDay(const std::string& monthDay) {
        std::vector<std::string> out;
        for (auto& s : schedule())
            if (s.starts_with(monthDay)) out.push_back(s.substr(6));
        return out;
    }
};

// The first day is the one after the launch, so the thirtieth is 24 April: six days are left in
// March, from the 26th to the 31st, and 24 follow in April.
TEST_F(NotificationTest, WednesdayLaunchStartsOnThursdayAndGivesSaturdayFour) {
    clockAt(2026, 3, 25, 9, 30);  // a Wednesday
    launch();
    auto all = schedule();
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all[0], "03-26 15:00");
    EXPECT_EQ(onDay("03-26"), (std::vector<std::string>{"15:00", "20:00"}));
    EXPECT_EQ(onDay("03-27"), (std::vector<std::string>{"18:00", "22:00"}));
    EXPECT_EQ(onDay("03-28"), (std::vector<std::string>{"11:00", "15:00", "19:00", "22:00"}));
    EXPECT_TRUE(onDay("03-25").empty());  // nothing today
    EXPECT_EQ(all.back().substr(0, 5), "04-24");  // 30 days ahead
}

// The span crosses two month ends: 31 January is day 1, the 28 days of February are days 2 to 29,
// and 1 March is day 30. The set sorts the days as text, which matches the calendar here because
// all of them lie in one year.
TEST_F(NotificationTest, MonthEndsFallOnTheirOwnDays) {
    clockAt(2026, 1, 30, 20, 0);  // a Friday
    launch();
    EXPECT_EQ(onDay("02-02"), (std::vector<std::string>{"15:00", "20:00"}));  // Monday
    EXPECT_EQ(onDay("03-01"), (std::vector<std::string>{"11:00", "15:00", "19:00", "22:00"}));  // Sunday
    std::set<std::string> days;
    for (auto& s : schedule()) days.insert(s.substr(0, 5));
    EXPECT_EQ(days.size(), 30u);
    EXPECT_EQ(*days.begin(), "01-31");
    EXPECT_EQ(*days.rbegin(), "03-01");
}

// Thirty days are four whole weeks and two more days. A week holds 5 x 2 + 2 x 4 = 18 reminders,
// so four weeks give 72, and the two extra days add 4, 6 or 8.
struct LaunchDay {
    int day;  // of March 2026: the 23rd is a Monday
    std::size_t reminders;
};

// Joins the fixture with the parameter interface, so each launch day runs as a test of its own
// with a fresh fixture.
class RemindersByLaunchDay : public NotificationTest, public testing::WithParamInterface<LaunchDay> {};

TEST_P(RemindersByLaunchDay, CountsTwoPerWeekdayAndFourPerWeekendDay) {
    clockAt(2026, 3, GetParam().day, 12, 0);
    launch();
    EXPECT_EQ(pending().size(), GetParam().reminders);
}

// The two extra days fall on the same weekdays as the first two. A launch on Thursday the 26th
// adds a Friday and a Saturday, 72 + 2 + 4 = 78; Friday the 27th adds a whole weekend, 72 + 8 =
// 80; Saturday the 28th adds a Sunday and a Monday, 78 again.
INSTANTIATE_TEST_SUITE_P(Week, RemindersByLaunchDay,
                         testing::Values(LaunchDay{23, 76}, LaunchDay{24, 76}, LaunchDay{25, 76}, LaunchDay{26, 78},
                                         LaunchDay{27, 80}, LaunchDay{28, 78}, LaunchDay{29, 76}));

TEST_F(NotificationTest, TextsComeFromThePoolOfTheirKindExactlyAsWritten) {
    clockAt(2026, 3, 25, 9, 30);
    launch();
    // Keyed by channel, which is how a delivered reminder shows its kind. The bodies are compared
    // whole, so the question marks and spaces count as part of each text.
    const std::map<std::string, std::set<std::string>> pools = {
        {"weekday_reminders",
         {"It's time to relax! Prank your friend now! ??", "New message! ?? Reply now!",
          "New minigames updated! ?? Let's play!", "New chat pranks coming! Play now and laugh! ??"}},
        {"friday_reminders",
         {"TGIF! ?? It's time for chat prank! ??", "Finish the week? We think you'll like these minigames. Play now!",
          "Friday is the right day to have fun ?? Let's go!"}},
        {"weekend_reminders",
         {"It's party time! Text your friends and have fun now!", "New bonus games updated! Go check 'em out!"}},
    };
    std::map<std::string, std::set<std::string>> seen;
    for (auto& p : pending()) {
        const auto& n = p.Notification;
        // Has to be an ASSERT, because at() on the next line would throw for a channel that is not
        // in the map.
        ASSERT_TRUE(pools.contains(n.ChannelId)) << n.ChannelId;
        EXPECT_TRUE(pools.at(n.ChannelId).contains(n.Body)) << n.Body;
        EXPECT_EQ(n.Group, n.ChannelId);
        EXPECT_EQ(n.Title, "Phone Tales");
        EXPECT_EQ(n.SmallIcon, "icon_small");
        EXPECT_FALSE(p.Reschedule);
        seen[n.ChannelId].insert(n.Body);
    }
    // The span holds eight weekend days with four reminders each. With even, independent draws,
    // one text would fill all 32 about once in two billion runs, so a single text here points to a
    // fixed choice.
    EXPECT_EQ(seen["weekend_reminders"].size(), 2u);  // 32 draws from two texts
}

TEST_F(NotificationTest, WithoutTheBuiltInPoolsTheRecordsOwnTextsAreUsed) {
    clockAt(2026, 3, 25, 9, 30);
    startServices();
    auto& obj = make("Services");
    auto& notifications = obj.addComponent<GameNotificationsManager>();
    auto& reminders = obj.addComponent<NotificationManager>();
    reminders.data = &config();
    reminders.manager = notifications.handle<GameNotificationsManager>();
    // The flag must be cleared before the frame that starts the component and schedules the set.
    // launch() runs that frame itself, so its steps are written out here.
    reminders._isUseForceConfig = false;
    frame();
    for (auto& p : pending()) {
        // Works back from the channel to the kind. Any channel other than the Friday and weekend
        // ones is taken as Monday to Thursday, and the expected body is the first text of that
        // kind's record.
        const auto* record = config().FindByType(p.Notification.ChannelId == "friday_reminders" ? NotiType::Friday
                                                 : p.Notification.ChannelId == "weekend_reminders" ? NotiType::Weekend
                                                                                                  : NotiType::Monday_Thursday);
        EXPECT_EQ(p.Notification.Body, record->content.at(0));
    }
}

TEST_F(NotificationTest, TwoLaunchesInADayLeaveOneSetOnTheDeviceAndInTheFile) {
    clockAt(2026, 3, 25, 9, 30);
    NotificationManager& first = launch();
    std::size_t one = pending().size();
    // A repeated call has to replace the earlier set instead of adding to it, so the count on the
    // device must stay the same.
    first.ScheduleNotification();  // again in the same run
    frame();
    EXPECT_EQ(sdk().notifications().scheduled().size(), one);

    relaunch();
    // Still the same day, only later. No reminder is planned for the launch day itself, so none
    // has come due in between and the second launch must give exactly the same number.
    clockAt(2026, 3, 25, 18, 0);
    launch();
    EXPECT_EQ(pending().size(), one);
    frame();
    auto stored = game::PendingNotificationsFile(game::FileManager(dataPath())).load();
    EXPECT_EQ(stored.size(), one);
    // A set drops duplicates, so its size equals the number of reminders only if no two share an
    // identifier. A shared one would leave two reminders that cannot be cancelled separately.
    std::set<int> ids;
    for (auto& p : stored) ids.insert(*p.Notification.Id);
    EXPECT_EQ(ids.size(), one);  // every identifier its own
}

// The zone of a phone in Berlin, as a POSIX rule (no time-zone database needed).
class DaylightSaving : public NotificationTest {
protected:
    // The earlier TZ value is kept so that later tests in the process get it back. In a POSIX rule
    // the offset counts westward, so CET-1 is UTC+1. Summer time runs from the last Sunday of
    // March to the last Sunday of October at 03:00.
    void SetUp() override {
        if (const char* old = std::getenv("TZ")) old_ = old;
        ::setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    }
    // The base fixture is torn down while the Berlin rule still applies. An empty old_ means TZ
    // was not set at all, so it is removed and not set to an empty string. tzset() makes the C
    // library take up the restored value.
    void TearDown() override {
        NotificationTest::TearDown();
        if (old_) ::setenv("TZ", old_->c_str(), 1);
        else ::unsetenv("TZ");
        ::tzset();
    }
    // The zone is read from TZ, so SetUp must have run. It has to be in place before fromLocal,
    // which needs the rule to pick the offset of the given date.
    void clockInBerlin(int y, int mo, int d, int h, int mi) {
        WallClock c = WallClock::fixed({});
        c.setZone(eng::TimeZone::environment());
        c.set(c.fromLocal(y, mo, d, h, mi));
        world().setWallClock(c);
    }
    std::optional<std::string> old_;
};

TEST_F(DaylightSaving, RemindersKeepTheirLocalHourOnBothSidesOfEachChange) {
    for (auto [month, day, change] : {std::tuple{3, 27, "03-29"}, std::tuple{10, 23, "10-25"}}) {
        relaunch();
        clockInBerlin(2026, month, day, 9, 30);  // a Friday, two days before the change
        launch();
        EXPECT_EQ(onDay(change), (std::vector<std::string>{"11:00", "15:00", "19:00", "22:00"})) << change;
        std::map<std::string, int> perDay;
        for (auto& s : schedule()) {
            ++perDay[s.substr(0, 5)];
            // The minutes start at position 9 of "03-29 15:00".
            EXPECT_EQ(s.substr(9), "00") << s;  // on the hour
        }
        EXPECT_EQ(perDay.size(), 30u) << change;
        EXPECT_EQ(pending().size(), 80u) << change;  // a Friday launch: the two extra days are a weekend
        // The hour in UTC moves with the change: 15:00 is 14:00 UTC before, 13:00 after
        // in spring.
        for (auto& p : pending()) {
            auto utc = WallClock::toDateTime(p.Notification.DeliveryTime);
            auto here = local(p);
            // Adding 24 before the remainder keeps the result positive if the local day is already
            // ahead of the UTC one. With 15:00 local and 13:00 UTC it gives 26 % 24 = 2, the
            // summer offset.
            int offset = (here.hour - utc.hour + 24) % 24;
            EXPECT_TRUE(offset == 1 || offset == 2);
        }
    }
}

TEST_F(NotificationTest, PendingRemindersSurviveARestartAndDeliveredOnesAreDropped) {
    clockAt(2026, 3, 25, 9, 30);
    launch();
    frame();
    auto before = pending();
    relaunch();
    clockAt(2026, 3, 26, 16, 0);  // Thursday 15:00 has been delivered
    // Only the notifications manager is made here, without the component that plans reminders. No
    // new set is scheduled, so whatever it lists after Initialize comes from the stored file.
    startServices();
    auto& manager = make("Services").addComponent<GameNotificationsManager>();
    manager.Initialize({});
    ASSERT_EQ(manager.PendingNotifications().size(), before.size() - 1);
    // One reminder, Thursday 15:00, is in the past by now. The next entry, 20:00 the same day,
    // must therefore have moved to the front with all its fields intact.
    EXPECT_EQ(manager.PendingNotifications().front(), before[1]);
}

// One way to spoil the stored bytes, applied in place. The name becomes part of the test name, so
// it may hold only letters, digits and underscores.
struct Damage {
    const char* what;
    std::function<void(std::string&)> apply;
};

class DamagedPendingFile : public NotificationTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedPendingFile, LoadsAsAnEmptyListWithOneErrorLine) {
    clockAt(2026, 3, 25, 9, 30);
    launch();
    frame();
    std::string path = dataPath() + "/notifications.bin";
    std::string bytes;
    {
        // The inner scope closes the reading stream before the same file is opened again for
        // writing.
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Makes sure a real list was stored before it is damaged. It also keeps the fixed and computed
    // byte positions used by the cases within the data.
    ASSERT_GT(bytes.size(), 100u);
    GetParam().apply(bytes);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;

    relaunch();
    startServices();
    auto& manager = make("Services").addComponent<GameNotificationsManager>();
    manager.Initialize({});
    EXPECT_TRUE(manager.PendingNotifications().empty());
    auto errors = log().texts(eng::LogLevel::Error);
    // Exactly one error is allowed, and it must name the file. A damaged list costs the stored
    // reminders but must not stop Initialize or flood the log.
    ASSERT_EQ(errors.size(), 1u) << GetParam().what;
    EXPECT_NE(errors[0].find("notifications.bin"), std::string::npos);
}

// Flipping a bit with XOR always changes the byte, whatever it held before. Byte 4 lies in the six
// bytes of mark and version that open the file.
INSTANTIATE_TEST_SUITE_P(
    Faults, DamagedPendingFile,
    testing::Values(Damage{"Truncated", [](std::string& b) { b.resize(b.size() / 2); }},
                    Damage{"FlippedByte", [](std::string& b) { b[b.size() / 3] ^= 0x20; }},
                    Damage{"Emptied", [](std::string& b) { b.clear(); }},
                    Damage{"NewerVersion", [](std::string& b) { b[4] = 2; }},
                    Damage{"Garbage", [](std::string& b) { b.assign(500, '\x7f'); }}),
    [](const auto& info) { return std::string(info.param.what); });

// No frame runs and Initialize is not called, so the manager stays unready throughout. Each of the
// six calls must log the message once, give back false or null where it returns something, and
// leave the device untouched.
TEST_F(NotificationTest, NotificationsManagerRefusesEverythingBeforeInitialize) {
    startServices();
    auto& manager = make("Services").addComponent<GameNotificationsManager>();
    EXPECT_FALSE(manager.CreateNotification());
    EXPECT_EQ(manager.ScheduleNotification({}), nullptr);
    manager.CancelNotification(1);
    manager.CancelAllNotifications();
    manager.DismissAllNotifications();
    EXPECT_FALSE(manager.OpenedFromNotification());
    EXPECT_EQ(log().count(GameNotificationsManager::kNotInitialized), 6u);
    EXPECT_TRUE(sdk().notifications().scheduled().empty());
}

TEST_F(NotificationTest, OpeningFromAReminderClearsTheOnesShown) {
    for (bool opened : {false, true}) {
        relaunch();
        clockAt(2026, 3, 25, 9, 30);
        makeScene();
        // The device state is installed before the components exist, because they look at it when
        // they start. That is why the steps of launch() are spelled out here.
        install({{"notifications", {{"openedFromNotification", opened}}}});
        eng::sdk::DeviceNotification shown;
        shown.id = 7;
        // A delivery time two hours in the past makes the simulated device count this one as shown
        // and not as scheduled.
        shown.deliveryTime = world().wallClock().nowUtc() - std::chrono::hours(2);
        sdk().notifications().schedule(shown);
        auto& obj = make("Services");
        auto& notifications = obj.addComponent<GameNotificationsManager>();
        auto& reminders = obj.addComponent<NotificationManager>();
        reminders.data = &config();
        reminders.manager = notifications.handle<GameNotificationsManager>();
        frame();
        EXPECT_EQ(sdk().notifications().displayed().size(), opened ? 0u : 1u) << opened;
        // Clearing the shown reminder must not touch the planned ones: a Wednesday launch gives 76
        // in both rounds.
        EXPECT_EQ(sdk().notifications().scheduled().size(), 76u);
    }
}

}  // namespace
