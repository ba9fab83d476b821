// Seconds between two wall-clock instants. The minimum date stands for "never": from it,
// any instant is an immeasurably long time later (the exact difference would overflow).
#pragma once

#include <chrono>
#include <limits>

namespace game {

inline double secondsBetween(std::chrono::system_clock::time_point from, std::chrono::system_clock::time_point to) {
    if (from == std::chrono::system_clock::time_point::min()) return std::numeric_limits<double>::max();
    return std::chrono::duration<double>(to - from).count();  // exact tick difference first
}

}  // namespace game
