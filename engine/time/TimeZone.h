// The local time zone of the device: how far local time is from UTC at a given instant,
// and which instant a local calendar time names. Either a fixed offset (tests, headless
// runs that want the same numbers on every machine) or the zone the environment sets (TZ,
// else /etc/localtime), daylight-saving changes included, as a phone's own zone is.
//
// Local times that do not exist (skipped by a change to summer time) name the instant
// the same distance after the gap; local times that occur twice (the repeated hour of a
// change back) name the first of the two. So every local time names exactly one instant.
#pragma once

#include <chrono>

namespace eng {

class TimeZone {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimeZone fixed(int utcOffsetMinutes) { return TimeZone(false, utcOffsetMinutes); }
    // Reads TZ again (tzset), so a change of the variable counts from here on.
    static TimeZone environment();

    bool followsEnvironment() const { return environment_; }
    int offsetMinutesAt(TimePoint utc) const;
    // The instant whose local time is `localAsUtc` read as if it were UTC (see above).
    TimePoint toUtc(TimePoint localAsUtc) const;
    TimePoint toLocal(TimePoint utc) const { return utc + std::chrono::minutes(offsetMinutesAt(utc)); }

private:
    TimeZone(bool environment, int offset) : environment_(environment), offset_(offset) {}
    bool environment_ = false;
    int offset_ = 0;
};

}  // namespace eng
