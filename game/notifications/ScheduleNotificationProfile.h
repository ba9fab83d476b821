// A month of a year, kept for schedules by month; nothing schedules by it yet.
#pragma once

namespace game {

struct ScheduleNotificationProfile {
    int month = 0;
    int year = 0;
    ScheduleNotificationProfile(int month_, int year_) : month(month_), year(year_) {}
};

}  // namespace game
