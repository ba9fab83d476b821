// Where the designer data (content/) is read from: the source tree's content folder by
// default, or another folder a runner or test sets.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/AssetRegistry.h"

namespace game {

class ContentFolderSO : public eng::DataAsset {
public:
    static constexpr const char* kAssetName = "Content";
    std::string path = GAME_SOURCE_DIR "/content";

    std::string file(std::string_view name) const { return path + "/" + std::string(name); }
};

}  // namespace game
