// Forward declarations of the clocks module, for headers that
// only name these types.
#pragma once

namespace eng {
class GameClock;
class TimeSource;
class WallClock;
}  // namespace eng
