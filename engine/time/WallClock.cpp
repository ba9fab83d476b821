/*
 * Turns a clock reading into UTC or local calendar fields. Readings start in nowUtc(), which takes
 * the system clock or, on a virtual clock, the start plus the advanced seconds. Local fields come
 * from shifting that instant by the zone's offset and splitting the result as if it were UTC.
 */
#include "engine/time/WallClock.h"

namespace eng {

using namespace std::chrono;

WallClock WallClock::system() { return WallClock{}; }

WallClock WallClock::fixed(TimePoint start, int utcOffsetMinutes) {
    WallClock c;
    c.virtual_ = true;
    c.start_ = start;
    c.zone_ = TimeZone::fixed(utcOffsetMinutes);
    return c;
}

WallClock::TimePoint WallClock::fromUtc(int year, int month, int day, int hour, int minute,
                                        int second) {
    // Month must be 1-12, but a day past the month's end rolls over: 31 April gives 1 May.
    auto days = sys_days{year_month_day{std::chrono::year{year}, std::chrono::month(unsigned(month)),
                                        std::chrono::day(unsigned(day))}};
    return TimePoint{days} + hours{hour} + minutes{minute} + seconds{second};
}

WallClock::TimePoint WallClock::nowUtc() const {
    if (!virtual_) return system_clock::now();
    return start_ + duration_cast<system_clock::duration>(duration<double>(elapsed_));
}

int WallClock::utcOffsetMinutes() const { return zone_.offsetMinutesAt(nowUtc()); }

DateTime WallClock::local() const { return localOf(nowUtc()); }

std::int64_t WallClock::unixSeconds() const {
    // The cast truncates toward zero, so half a second before 1970 gives 0, not -1.
    return duration_cast<seconds>(nowUtc().time_since_epoch()).count();
}

void WallClock::advance(double secs) {
    if (virtual_) elapsed_ += secs;
}

DateTime WallClock::toDateTime(TimePoint tp) {
    // Rounding down keeps times before 1970 in their own day: one second before the epoch is
    // 23:59:59 on 31 December 1969.
    auto dayPoint = floor<days>(tp);
    year_month_day ymd{dayPoint};
    hh_mm_ss hms{floor<milliseconds>(tp - dayPoint)};
    DateTime d;
    d.year = int(ymd.year());
    d.month = int(unsigned(ymd.month()));
    d.day = int(unsigned(ymd.day()));
    d.hour = int(hms.hours().count());
    d.minute = int(hms.minutes().count());
    d.second = int(hms.seconds().count());
    d.millisecond = int(hms.subseconds().count());
    d.dayOfWeek = int(weekday{dayPoint}.c_encoding());
    return d;
}

}  // namespace eng
