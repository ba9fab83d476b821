/*
 * Chains the boot steps: the managers scene starts loading, and only its completion raises the
 * gameplay request and unloads the first scene.
 */
#include "game/boot/InitializationLoader.h"

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "game/boot/GameSceneSO.h"
#include "game/events/LoadEventChannelSO.h"

namespace game {

void InitializationLoader::start() {
    eng::World& w = world();
    w.scenes().setTargetFrameRate(kTargetFrameRate);
    if (!_managersScene) {
        eng::log::error("InitializationLoader: no persistent managers scene is set; the game cannot start.");
        return;
    }
    auto op = _managersScene->sceneReference.LoadSceneAsync(w);
    // Null means the record had no scene name, which has already been logged.
    if (!op) return;
    // Copied to locals so that the callback does not reach through this component, which belongs
    // to the scene being unloaded.
    GameSceneSO* gameplay = _gamePlayScene;
    LoadEventChannelSO* channel = _loadEventChannelSO;
    op->onCompleted([&w, gameplay, channel](eng::AsyncOperation&) {
        if (channel) channel->RaiseEvent(gameplay, true);
        w.scenes().unloadSceneAsync(0);
    });
}

}  // namespace game
