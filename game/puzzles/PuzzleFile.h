// The small shapes every puzzle's designer file uses, read through the content reader
// (engine/data/ContentFile.h loads the file): points around the widget's centre in canvas
// units, and lists of emoji.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/data/FieldReader.h"

namespace game::puzzles {

// Half the canvas: every point of a layout lies within it.
inline constexpr float kHalfWidth = 540, kHalfHeight = 960;

// {"x": .., "y": ..}, both required, inside the canvas.
eng::Vec2 readPoint(eng::FieldReader& r);
// A list of `min` to `max` points under `key` (required).
std::vector<eng::Vec2> readPoints(eng::FieldReader& r, std::string_view key, std::size_t min, std::size_t max);
// A list of at least `min` distinct, non-empty emoji texts under `key` (required).
std::vector<std::string> readEmoji(eng::FieldReader& r, std::string_view key, std::size_t min);

}  // namespace game::puzzles
