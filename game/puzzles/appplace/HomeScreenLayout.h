// The app-place puzzle's designer data (content/puzzles/appplace.json): the icon pool and a
// home screen of exactly four folders, each a panel with its icon spots (in canvas units
// around the folder's centre); the spots' order in the file is the order a drop tries them:
//     { "icons": ["📷", "🎵", ...], "iconSize": 130,
//       "folders": [ {"name": "Social", "x": -250, "y": 280, "width": 460, "height": 460,
//                     "spots": [{"x": -100, "y": 100}, ...]}, ... 4 ] }
// At least 3 distinct icons; each folder has at least 4 spots, all inside it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace game::puzzles {

struct HomeScreenLayout {
    static constexpr std::size_t kFolders = 4, kMinSpotsPerFolder = 4, kMinIcons = 3;

    struct Folder {
        std::string name;
        eng::Vec2 at, size{460, 460};
        std::vector<eng::Vec2> spots;
    };
    std::vector<std::string> icons;
    float iconSize = 130;
    std::vector<Folder> folders;

    static std::optional<HomeScreenLayout> Load(const std::string& path, std::string& error);
};

}  // namespace game::puzzles
