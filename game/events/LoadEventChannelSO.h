// A channel asking the scene loader to load a scene, with or without the loading screen.
// A request that nobody hears is reported, since the game would then never start.
#pragma once

#include "game/events/EventChannelBaseSO.h"
#include "engine/base/Multicast.h"

namespace game {

class GameSceneSO;

class LoadEventChannelSO : public EventChannelBaseSO {
public:
    eng::Multicast<GameSceneSO*, bool> OnLoadingRequested;
    void RaiseEvent(GameSceneSO* locationToLoad, bool showLoadingScreen);
};

}  // namespace game
