#include "engine/time/TimeZone.h"

#include <ctime>

namespace eng {

using namespace std::chrono;

TimeZone TimeZone::environment() {
    ::tzset();
    return TimeZone(true, 0);
}

int TimeZone::offsetMinutesAt(TimePoint utc) const {
    if (!environment_) return offset_;
    std::time_t t = system_clock::to_time_t(utc);
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    return int(local.tm_gmtoff / 60);
}

TimeZone::TimePoint TimeZone::toUtc(TimePoint localAsUtc) const {
    // Zones change their offset at most once a day, so the offsets a day before and a
    // day after are the only two the local time can be read with.
    auto before = minutes(offsetMinutesAt(localAsUtc - hours(24)));
    auto after = minutes(offsetMinutesAt(localAsUtc + hours(24)));
    TimePoint early = localAsUtc - std::max(before, after);
    TimePoint late = localAsUtc - std::min(before, after);
    if (toLocal(early) == localAsUtc) return early;  // the first of a repeated hour
    if (toLocal(late) == localAsUtc) return late;
    return localAsUtc - before;  // in a gap: as far past it as the time was into it
}

}  // namespace eng
