// The names of the analytics events the game sends itself. Every name in one place, so
// the reports stay consistent.
#pragma once

namespace game::AnalyticsEvent {

inline constexpr const char* LEVEL_START = "level_start";
inline constexpr const char* LEVEL_COMPLETE = "level_complete";
inline constexpr const char* LEVEL_FAIL = "level_fail";
inline constexpr const char* EARN_VIRTUAL_CURRENCY = "earn_virtual_currency";
inline constexpr const char* SPEND_VIRTUAL_CURRENCY = "spend_virtual_currency";
inline constexpr const char* TIMES_PER_FIRST_SECTION = "times_per_first_section";
inline constexpr const char* LEVEL_CHECKPOINT = "level_checkpoint";

}  // namespace game::AnalyticsEvent
