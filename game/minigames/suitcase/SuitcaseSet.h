// The designer's suitcase (content/minigames/suitcase.json), in world units (the screen is
// 10 units high, 5.6 wide, origin at its centre). There is one set: every level shows the
// same suitcase, only the three items drawn at random differ.
//     { "suitcase": {"x": 0, "y": -0.6, "w": 4.2, "h": 3.4, "rim": 0.25},   inner area, rim around it
//       "packed": [{"emoji": "🧴", "x": -1.4, "y": 0.5, "size": 0.8}],       already in the bag
//       "items":  [{"name": "Shirt", "emoji": "👕", "x": -2, "y": 2.6, "size": 0.9}],  candidates
//       "slots":  [[-0.9, -1.3], [0.4, -1.3], [1.4, 0.5]] }                 where any three fit
// Boxes are squares of `size` centred on (x, y). The checks: at least three items, each
// starting clear of the suitcase and of each other; three slots where the largest item lies
// inside the inner area, off the rim, the packed objects and the other slots.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace game {

struct SuitcaseSet {
    struct Square {
        float x = 0, y = 0, size = 0;
        eng::Rect rect() const { return {x - size / 2, y - size / 2, size, size}; }
    };
    struct Thing {
        std::string name, emoji;
        Square box;
    };
    static constexpr float kHalfWidth = 2.8f, kHalfHeight = 5.0f;
    static constexpr int kShown = 3;
    static constexpr float kClearance = 0.06f;  // trigger skins meet a little before the boxes do

    eng::Rect inner;  // the "Suitcase" area
    float rim = 0;    // the "BorderSuitcase" band's thickness, outside `inner`
    std::vector<Thing> packed, items;
    std::vector<eng::Vec2> slots;

    eng::Rect outer() const { return {inner.x - rim, inner.y - rim, inner.w + 2 * rim, inner.h + 2 * rim}; }
    float largestItem() const;
    // Empty when the set is good, else what is wrong.
    std::string Check() const;

    // On bad data: nothing, and `error` = "<file>: <place>: <what is wrong>".
    static std::optional<SuitcaseSet> Load(const std::string& path, std::string& error);
    static std::optional<SuitcaseSet> Parse(std::string_view text, const std::string& file, std::string& error);
};

// Whether two rectangles overlap by more than touching, widened by `margin`.
bool overlaps(const eng::Rect& a, const eng::Rect& b, float margin = 0);
// Whether `a` lies inside `b`, `margin` from its edges.
bool inside(const eng::Rect& a, const eng::Rect& b, float margin = 0);

}  // namespace game
