#include "game/GameSetup.h"

#include "game/boot/Scenes.h"
#include "game/minigames/correctdirection/CorrectDirectionScene.h"
#include "game/minigames/lock/LockScene.h"
#include "game/minigames/pullpin/PullThePinScene.h"
#include "game/services/ServicesTemplate.h"

namespace game {

void registerGame(eng::World& world) {
    registerGameScenes(world);
    registerLockPattern(world);
    registerPullThePin(world);
    registerCorrectDirection(world);
    registerServices(world);  // the "Services" object, before the first scene loads
}

}  // namespace game
