// The memorize puzzle's designer data (content/puzzles/memorize.json): the icon pool and
// the two rows of slots, in canvas units around the widget's centre:
//     { "icons": ["📷", "🎵", ...], "iconSize": 190,
//       "slotsUp": [{"x": -360, "y": 300}, ... 4], "slotsDown": [{"x": -360, "y": -420}, ... 4] }
// The pool holds at least 4 distinct pictures. Upper slots stand at least twice the lock
// distance apart, so a piece can only ever be near one of them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace game::puzzles {

struct MemorizeLayout {
    static constexpr std::size_t kSlots = 4;

    std::vector<std::string> icons;
    std::vector<eng::Vec2> slotsUp, slotsDown;
    float iconSize = 190;  // canvas units

    // On bad data: nothing, and `error` = "<file>: <place>: <what is wrong>".
    static std::optional<MemorizeLayout> Load(const std::string& path, std::string& error);
};

}  // namespace game::puzzles
