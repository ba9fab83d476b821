// The designer's charge-the-phone mazes (content/minigames/chargethephone.json), in world
// units (the screen is 10 units high, 5.6 wide, origin at its centre):
//     { "mazes": [ { "name": "Gate",
//         "plug":   {"x": -1.8, "y": -3.6},          where the charger's plug lies
//         "socket": {"x": 0, "y": 3.1},             the phone's socket (the phone sits on it)
//         "walls":  [{"x": 0, "y": 0, "w": 3, "h": 0.4}],   boxes, at least 0.4 thick
//         "solution": [[-1.8, -3.3], [0, 3.1]],     finger points that reach the socket
//         "wrong":    [[-1.8, -3.3], [0, 0]] } ] }  finger points that end on a wall
// The check walks both paths in steps of 0.05: the solution must stay off every wall and
// end on the socket; the wrong path must stay off the socket and end on a wall.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace game {

struct ChargeMaze {
    struct Box {
        float x = 0, y = 0, w = 0, h = 0;
        bool contains(eng::Vec2 p) const;
        bool overlaps(const Box& o) const;
    };
    static constexpr float kMinWallThickness = 0.4f;
    static constexpr float kPlugSize = 0.7f;     // the plug's box collider
    static constexpr float kSocketSize = 0.55f;  // the socket's box collider
    static constexpr float kHalfWidth = 2.8f, kHalfHeight = 5.0f;

    std::string name;
    eng::Vec2 plug, socket;
    std::vector<Box> walls;
    std::vector<eng::Vec2> solution, wrong;

    Box plugBox() const { return {plug.x, plug.y, kPlugSize, kPlugSize}; }
    Box socketBox() const { return {socket.x, socket.y, kSocketSize, kSocketSize}; }
    bool onWall(eng::Vec2 p) const;
    // Empty when the layout and its paths are good, else what is wrong.
    std::string Check() const;
};

struct ChargeMazes {
    std::vector<ChargeMaze> mazes;

    // On bad data: nothing, and `error` = "<file>: <place>: <what is wrong>".
    static std::optional<ChargeMazes> Load(const std::string& path, std::string& error);
};

}  // namespace game
