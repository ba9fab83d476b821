// The gestures the touch reader raises, with the values they are stored as.
#pragma once

#include <cstdint>

namespace game {

enum class TypeInput : std::int32_t {
    None = 0,
    Tap = 1,
    Up = 2,
    Right = 3,
    Left = 4,
    Down = 5,
    Hold = 6,
    End = 7,
};

}  // namespace game
