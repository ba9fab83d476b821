// The designer's match-them layouts (content/minigames/matchthem.json), in world units (the
// screen is 10 units high, 5.6 wide, origin at its centre; the title covers y > 2.6):
//     { "layouts": [ { "name": "Slide",
//         "balls":  [{"x": -1.4, "y": 2, "main": true}, {"x": 1.2, "y": -3}],  two or three,
//                                                          exactly one of them the main ball
//         "boxes":  [{"x": 0, "y": 0, "w": 2, "h": 0.3, "angle": -20}],  ramps and blocks
//         "cups":   [{"x": 1.2, "y": -3.6, "w": 1.2, "h": 0.8}],  open cups: (x, y) is the
//                                                          middle of the floor, w the inside
//         "stroke": [[-2, 1.4], [1.5, -2.5]] } ] }         finger points of a winning stroke
// The check keeps every ball and the stroke on the screen, the balls off each other and off
// the obstacles; the tests play each stroke through to its win.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace game {

struct MatchLayout {
    struct Ball {
        float x = 0, y = 0;
        bool main = false;
    };
    // A solid box turned `angle` degrees counter-clockwise about its centre.
    struct Box {
        float x = 0, y = 0, w = 0, h = 0, angle = 0;
        bool overlapsCircle(eng::Vec2 c, float r) const;
    };
    struct Cup {
        float x = 0, y = 0, w = 0, h = 0;
    };
    static constexpr float kBallRadius = 0.36f;
    static constexpr float kCupWall = 0.16f;
    static constexpr float kHalfWidth = 2.8f, kHalfHeight = 5.0f;
    static constexpr float kTop = 2.6f;  // balls hang below the title

    std::string name;
    std::vector<Ball> balls;
    std::vector<Box> boxes;
    std::vector<Cup> cups;
    std::vector<eng::Vec2> stroke;

    // The boxes, then each cup as its floor and two walls: every obstacle to build.
    std::vector<Box> solids() const;
    // Empty when the layout is good, else what is wrong.
    std::string Check() const;
};

struct MatchLayouts {
    std::vector<MatchLayout> layouts;

    // On bad data: nothing, and `error` = "<file>: <place>: <what is wrong>".
    static std::optional<MatchLayouts> Load(const std::string& path, std::string& error);
};

}  // namespace game
