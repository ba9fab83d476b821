/*
 * Starts loading a scene by its stored name. An empty name is logged and gives null, so callers
 * must check the result before using it.
 */
#include "game/boot/GameSceneSO.h"

#include "engine/core/World.h"
#include "engine/platform/Log.h"

namespace game {

eng::AsyncOperationPtr SceneReference::LoadSceneAsync(eng::World& world) const {
    if (sceneName.empty()) {
        eng::log::error("SceneReference: cannot load a scene reference with no scene name.");
        return nullptr;
    }
    return world.scenes().loadSceneAsync(sceneName);
}

}  // namespace game
