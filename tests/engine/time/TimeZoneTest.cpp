// Local time in a zone with daylight saving: each local time names one instant, the hour
// skipped in spring names the instant after the gap, the hour repeated in autumn its first
// occurrence, and a fixed zone is a plain offset. The zone is a POSIX rule in TZ, so the
// test needs no time-zone database.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/time/TimeZone.h"
#include "engine/time/WallClock.h"

using eng::TimeZone;
using eng::WallClock;

namespace {

// Sets TZ for one test and puts the old value back.
class ScopedTz {
public:
    explicit ScopedTz(const char* tz) {
        if (const char* old = std::getenv("TZ")) old_ = old;
        ::setenv("TZ", tz, 1);
    }
    ~ScopedTz() {
        if (old_) ::setenv("TZ", old_->c_str(), 1);
        else ::unsetenv("TZ");
        ::tzset();
    }

private:
    std::optional<std::string> old_;
};

constexpr const char* kBerlin = "CET-1CEST,M3.5.0,M10.5.0/3";  // changes 2026-03-29 and 2026-10-25

struct LocalCase {
    const char* what;
    int month, day, hour, minute;
    int utcMonth, utcDay, utcHour, utcMinute;
};

class LocalToUtc : public testing::TestWithParam<LocalCase> {};

TEST_P(LocalToUtc, NamesOneInstant) {
    ScopedTz tz(kBerlin);
    const LocalCase& c = GetParam();
    TimeZone zone = TimeZone::environment();
    auto utc = zone.toUtc(WallClock::fromUtc(2026, c.month, c.day, c.hour, c.minute));
    EXPECT_EQ(utc, WallClock::fromUtc(2026, c.utcMonth, c.utcDay, c.utcHour, c.utcMinute)) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Berlin, LocalToUtc,
    testing::Values(LocalCase{"winter", 3, 28, 15, 0, 3, 28, 14, 0}, LocalCase{"summer", 3, 29, 15, 0, 3, 29, 13, 0},
                    LocalCase{"just before the gap", 3, 29, 1, 59, 3, 29, 0, 59},
                    LocalCase{"in the skipped hour: as far past the gap", 3, 29, 2, 30, 3, 29, 1, 30},
                    LocalCase{"after the gap", 3, 29, 3, 0, 3, 29, 1, 0},
                    LocalCase{"repeated hour: the first one", 10, 25, 2, 30, 10, 25, 0, 30},
                    LocalCase{"after the repeat", 10, 25, 3, 0, 10, 25, 2, 0},
                    LocalCase{"late evening of the change", 10, 25, 22, 0, 10, 25, 21, 0}));

TEST(TimeZone, LocalTimesRoundTripOutsideTheGapAndOffsetsFollowTheSeason) {
    ScopedTz tz(kBerlin);
    TimeZone zone = TimeZone::environment();
    EXPECT_EQ(zone.offsetMinutesAt(WallClock::fromUtc(2026, 1, 15, 12)), 60);
    EXPECT_EQ(zone.offsetMinutesAt(WallClock::fromUtc(2026, 7, 15, 12)), 120);
    // Every half hour over both change days: local -> UTC -> local gives the same time,
    // except in the skipped hour.
    for (int day : {29, 25}) {
        int month = day == 29 ? 3 : 10;
        for (int minutes = 0; minutes < 24 * 60; minutes += 30) {
            auto local = WallClock::fromUtc(2026, month, day, minutes / 60, minutes % 60);
            bool skipped = month == 3 && minutes >= 120 && minutes < 180;
            if (skipped) continue;
            EXPECT_EQ(zone.toLocal(zone.toUtc(local)), local) << month << "/" << day << " " << minutes;
        }
    }
}

TEST(TimeZone, FixedZoneIsAPlainOffset) {
    TimeZone zone = TimeZone::fixed(-300);
    auto local = WallClock::fromUtc(2026, 3, 8, 2, 30);
    EXPECT_EQ(zone.toUtc(local), WallClock::fromUtc(2026, 3, 8, 7, 30));
    WallClock clock = WallClock::fixed(WallClock::fromUtc(2026, 3, 8, 7, 30), -300);
    EXPECT_EQ(clock.local().hour, 2);
    EXPECT_EQ(clock.fromLocal(2026, 3, 8, 2, 30), WallClock::fromUtc(2026, 3, 8, 7, 30));
}

}  // namespace
