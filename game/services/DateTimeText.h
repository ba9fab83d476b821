// The stored form of a local date and time (the first-pause time of the analytics). New
// values are written in ISO 8601 with the zone offset ("2026-12-01T13:00:00+01:00"), which
// reads back the same in every locale. Earlier versions wrote the device locale's text;
// those still read: numeric dates with '/', '.' or '-' (month first unless the first
// number is over 12; day first with '.'), two-digit years as 20xx below 30 and 19xx from
// 30, a time with or without seconds and an AM/PM mark.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/time/WallClock.h"

namespace game {

std::string writeIsoDateTime(const eng::DateTime& local, int utcOffsetMinutes);
// The local calendar time written in `text`: ISO 8601 first, then the locale forms above.
std::optional<eng::DateTime> readStoredDateTime(std::string_view text);

}  // namespace game
