/*
 * Passes a scene load request to the channel's handlers, or logs a warning when there are none.
 */
#include "game/events/LoadEventChannelSO.h"

#include "engine/platform/Log.h"

namespace game {

void LoadEventChannelSO::RaiseEvent(GameSceneSO* locationToLoad, bool showLoadingScreen) {
    if (OnLoadingRequested.empty()) {
        eng::log::warn(
            "A Scene loading was requested, but nobody picked it up. Check why there is no "
            "SceneLoader already present, and make sure it's listening on this Load Event "
            "channel.");
        // The request is not kept: a loader that subscribes later never receives it.
        return;
    }
    OnLoadingRequested.raise(locationToLoad, showLoadingScreen);
}

}  // namespace game
