// The clean-picture puzzle's designer data (content/puzzles/cleanpicture.json): the
// pictures, each an emoji scene of `pictureSize` canvas units with its dirt spots (centre
// around the picture's centre and diameter):
//     { "pictureSize": 760,
//       "pictures": [ {"emoji": "🏖️", "spots": [{"x": -200, "y": 120, "size": 150}, ...]}, ... ] }
// At least 3 pictures, each with at least 7 spots lying on the picture.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace game::puzzles {

struct CleanPictureLayout {
    static constexpr std::size_t kMinPictures = 3, kMinSpots = 7;

    struct Spot {
        eng::Vec2 at;
        float size = 120;
    };
    struct Picture {
        std::string emoji;
        std::vector<Spot> spots;
    };

    float pictureSize = 760;
    std::vector<Picture> pictures;

    static std::optional<CleanPictureLayout> Load(const std::string& path, std::string& error);
};

}  // namespace game::puzzles
