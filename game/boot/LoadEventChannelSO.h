// A channel asking the scene loader to load a scene, with or without the loading screen.
// A request that nobody hears is reported, since the game would then never start.
#pragma once

#include "game/boot/EventChannelBaseSO.h"
#include "game/boot/Multicast.h"

namespace game {

class GameSceneSO;

class LoadEventChannelSO : public EventChannelBaseSO {
public:
    Multicast<GameSceneSO*, bool> OnLoadingRequested;
    void RaiseEvent(GameSceneSO* locationToLoad, bool showLoadingScreen);
};

}  // namespace game
