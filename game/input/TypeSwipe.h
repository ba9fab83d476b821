// Swipe kinds declared with the gestures; no logic reads them.
#pragma once

#include <cstdint>

namespace game {

enum class TypeSwipe : std::int32_t {
    Up = 0,
    Right = 1,
    Left = 2,
    DoubleUp = 3,
    None = 4,
};

}  // namespace game
