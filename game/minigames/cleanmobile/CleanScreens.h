// The designer's dirty phone screens (content/minigames/cleanmobile.json), in world units
// (the view is 10 units high, origin at its centre; the phone's screen is the rectangle
// kScreenCenter +- kScreenHalf):
//     { "icons": ["📞", "💬", ...],                 the home screen's app icons, row by row
//       "screens": [ { "name": "Breakfast",
//           "wallpaper": "sky",                      sky, sunset, mint, night or peach
//           "dirt": [{"x": -0.8, "y": 1.2, "r": 0.6, "look": "mud"}],   smudges over the icons
//           "checkpoints": [{"x": -0.8, "y": 1.2, "r": 0.2}],           hidden, each on a smudge
//           "wipe": [[-1.4, 1.2], [1.4, 1.2]] } ] }  finger points that clean the screen
// The check stamps marks along the wipe as the game does (every kMarkSpacing, the first one
// kMarkSpacing from the origin) and wants every checkpoint touched by one.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace game {

enum class DirtLook { Mud, Jam, Ink, Dust };
enum class Wallpaper { Sky, Sunset, Mint, Night, Peach };

struct CleanScreen {
    struct Spot {
        float x = 0, y = 0, r = 0;
        DirtLook look = DirtLook::Mud;
    };
    struct Checkpoint {
        float x = 0, y = 0, r = 0;
    };

    static constexpr eng::Vec2 kScreenCenter{0, -1.125f};
    static constexpr eng::Vec2 kScreenHalf{1.75f, 3.25f};
    static constexpr float kMarkDiameter = 0.5f;  // a cleaning mark's picture and collider
    static constexpr float kMarkSpacing = 0.15f;  // marks lie at least this far apart
    static constexpr float kMinSpot = 0.25f, kMaxSpot = 1.5f;  // radii, exact in binary for messages
    static constexpr float kMinCheckpoint = 0.125f, kMaxCheckpoint = 0.75f;

    std::string name;
    Wallpaper wallpaper = Wallpaper::Sky;
    std::vector<Spot> dirt;
    std::vector<Checkpoint> checkpoints;
    std::vector<eng::Vec2> wipe;

    static bool onScreen(eng::Vec2 p);
    // Where the game stamps marks when a finger follows `path` in steps no longer than
    // kMarkSpacing.
    static std::vector<eng::Vec2> marksAlong(const std::vector<eng::Vec2>& path);
    // Empty when the screen and its wipe are good, else what is wrong.
    std::string Check() const;
};

struct CleanScreens {
    static constexpr std::size_t kMaxIcons = 24;  // six rows of four

    std::vector<std::string> icons;
    std::vector<CleanScreen> screens;

    // On bad data: nothing, and `error` = "<file>: <place>: <what is wrong>".
    static std::optional<CleanScreens> Load(const std::string& path, std::string& error);
};

}  // namespace game
