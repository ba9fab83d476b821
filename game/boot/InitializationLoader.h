// The first scene's only behaviour: sets the frame rate, loads the persistent managers
// scene on top, then asks the scene loader there for the gameplay scene (with the loading
// screen) and unloads the first scene, build index 0.
#pragma once

#include "engine/core/Component.h"

namespace game {

class GameSceneSO;
class LoadEventChannelSO;

class InitializationLoader : public eng::Component {
public:
    GameSceneSO* _managersScene = nullptr;
    GameSceneSO* _gamePlayScene = nullptr;
    LoadEventChannelSO* _loadEventChannelSO = nullptr;

    static constexpr int kTargetFrameRate = 60;

protected:
    void start() override;
};

}  // namespace game
