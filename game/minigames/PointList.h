// Paths and spots that a mini-game's designer writes as lists of [x, y] points in world
// units ("stroke": [[-2, 0], [2, 0]]), read through the content reader.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/data/FieldReader.h"

namespace game {

// The `min` to `max` points under `key` (required), each finite and passing `inside`. The
// first problem fails `r`: "stroke: is missing", "stroke: must be a list of 2 to 200 [x, y]
// points", "stroke[1]: must be [x, y] (got "up")" or "stroke[1]: <outside>".
std::vector<eng::Vec2> readPointList(eng::FieldReader& r, std::string_view key, std::size_t min, std::size_t max,
                                     bool (*inside)(eng::Vec2), std::string_view outside);

}  // namespace game
