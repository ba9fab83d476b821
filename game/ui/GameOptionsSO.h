// Options the game is started with that shape the gameplay scene (set by the app).
#pragma once

#include "engine/core/AssetRegistry.h"

namespace game::ui {

class GameOptionsSO : public eng::DataAsset {
public:
    static constexpr const char* kAssetName = "GameOptions";
    bool cheats = false;  // the cheat panel and the win / lose buttons are built
};

}  // namespace game::ui
