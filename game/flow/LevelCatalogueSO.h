// The level catalogue loaded once for the life of the world, so that every reload of the
// gameplay scene fills its LevelConfigs without reading the file again. A file that fails
// to load is reported once and leaves the catalogue empty.
#pragma once

#include <optional>
#include <string>

#include "engine/core/AssetRegistry.h"
#include "engine/platform/Log.h"
#include "game/flow/LevelCatalogue.h"

namespace game {

class LevelCatalogueSO : public eng::DataAsset {
public:
    static constexpr const char* kAssetName = "Levels";

    // The catalogue of `path`, read on the first call only.
    const LevelCatalogue* Load(const std::string& path) {
        if (!tried_) {
            tried_ = true;
            auto result = loadLevelCatalogueFile(path);
            catalogue_ = std::move(result.catalogue);
            if (!catalogue_) eng::log::error(result.error);
        }
        return catalogue_ ? &*catalogue_ : nullptr;
    }
    // Installs a catalogue directly (a test, or content checked elsewhere).
    void Set(LevelCatalogue c) {
        tried_ = true;
        catalogue_ = std::move(c);
    }

private:
    bool tried_ = false;
    std::optional<LevelCatalogue> catalogue_;
};

}  // namespace game
