// Seconds between two wall-clock instants, safe for the "minimum date" that stands for
// "never": the difference is taken in floating point, so it cannot overflow.
#pragma once

#include <chrono>

namespace game {

inline double secondsBetween(std::chrono::system_clock::time_point from, std::chrono::system_clock::time_point to) {
    using Seconds = std::chrono::duration<double>;
    return Seconds(to.time_since_epoch()).count() - Seconds(from.time_since_epoch()).count();
}

}  // namespace game
