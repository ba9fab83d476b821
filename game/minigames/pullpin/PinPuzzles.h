// The designer's pull-the-pin puzzles (content/minigames/pullpin.json), in world units:
//     { "puzzles": [ { "name": "Drop",
//         "solution": [0],          pin indices in an order that wins (for tests and tools)
//         "wrong": [1],             optional: an order that drops a ball into a fail zone
//         "walls":  [{"x":0,"y":0,"w":0.16,"h":3,"angle":0}],
//         "pins":   [{"x":0,"y":1,"length":1.6,"angle":0,"pull":2.2}],
//         "balls":  [{"x":0,"y":1.4,"light":true}],
//         "bombs":  [{"x":0,"y":0.5}],   optional
//         "finish": [{"x":0,"y":-2.5,"w":2,"h":1}],
//         "fail":   [{"x":2,"y":-4,"w":1,"h":0.5}] } ] }
// A pin lies along its angle (degrees); pulling slides it `pull` units along that angle.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct PinPuzzle {
    struct Box { float x = 0, y = 0, w = 0, h = 0, angle = 0; };
    struct PinDef { float x = 0, y = 0, length = 0, angle = 0, pull = 0; };
    struct Ball { float x = 0, y = 0; bool light = false; };
    struct Point { float x = 0, y = 0; };

    std::string name;
    std::vector<int> solution, wrong;
    std::vector<Box> walls, finish, fail;
    std::vector<PinDef> pins;
    std::vector<Ball> balls;
    std::vector<Point> bombs;
};

struct PinPuzzles {
    std::vector<PinPuzzle> puzzles;

    // On bad data: nothing, and `error` = "<file>: <place>: <what is wrong>".
    static std::optional<PinPuzzles> Parse(std::string_view text, const std::string& file, std::string& error);
    static std::optional<PinPuzzles> Load(const std::string& path, std::string& error);
};

}  // namespace game
