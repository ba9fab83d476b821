// Where the designer data (content/) is read from: the source tree's content folder by
// default, or another folder a runner or test sets.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/AssetRegistry.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"

namespace game {

class ContentFolderSO : public eng::DataAsset {
public:
    static constexpr const char* kAssetName = "Content";
    std::string path = GAME_SOURCE_DIR "/content";

    std::string file(std::string_view name) const { return path + "/" + std::string(name); }
};

// Loads content/<relative> with T::Load(path, error); logs its one error line and gives
// nothing when the file is bad.
template <class T>
std::optional<T> loadContent(eng::World& w, std::string_view relative) {
    std::string error;
    auto content = T::Load(w.assets().get<ContentFolderSO>(ContentFolderSO::kAssetName).file(relative), error);
    if (!content) eng::log::error(error);
    return content;
}

}  // namespace game
