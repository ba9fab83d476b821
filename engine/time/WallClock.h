// Calendar time, in UTC and in the device's local time. The system clock by default; a
// virtual clock (a fixed start plus the time that the world has run) in tests and headless
// runs, so date rules can be tested by advancing frames. Local time follows the clock's
// TimeZone: the environment's zone for the system clock, a fixed offset for a virtual one
// unless another zone is set.
#pragma once

#include <chrono>
#include <cstdint>

#include "engine/time/TimeZone.h"

namespace eng {

struct DateTime {
    int year = 1970, month = 1, day = 1;  // month 1-12, day 1-31
    int hour = 0, minute = 0, second = 0, millisecond = 0;
    int dayOfWeek = 4;  // 0 = Sunday
    bool operator==(const DateTime&) const = default;
};

class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static WallClock system();
    // Starts at `start` (UTC) and moves only when advanced; `utcOffsetMinutes` is the
    // local zone.
    static WallClock fixed(TimePoint start, int utcOffsetMinutes = 0);
    static TimePoint fromUtc(int year, int month, int day, int hour = 0, int minute = 0,
                             int second = 0);

    bool isVirtual() const { return virtual_; }
    TimePoint nowUtc() const;
    DateTime utc() const { return toDateTime(nowUtc()); }
    DateTime local() const;
    int utcOffsetMinutes() const;  // now
    // The calendar time of `utc` in the clock's zone.
    DateTime localOf(TimePoint utc) const { return toDateTime(zone_.toLocal(utc)); }
    // The instant of a local calendar time (gaps and repeats as TimeZone::toUtc says).
    TimePoint fromLocal(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) const {
        return zone_.toUtc(fromUtc(year, month, day, hour, minute, second));
    }
    // Seconds since 1970-01-01 UTC.
    std::int64_t unixSeconds() const;

    void advance(double seconds);  // virtual clocks only; the system clock ignores it
    void set(TimePoint utc) { start_ = utc; elapsed_ = 0; }
    void setUtcOffsetMinutes(int m) { zone_ = TimeZone::fixed(m); }
    void setZone(TimeZone z) { zone_ = z; }
    const TimeZone& zone() const { return zone_; }

    static DateTime toDateTime(TimePoint tp);

private:
    bool virtual_ = false;
    TimePoint start_{};
    double elapsed_ = 0;
    TimeZone zone_ = TimeZone::environment();  // fixed() sets its own
};

}  // namespace eng
