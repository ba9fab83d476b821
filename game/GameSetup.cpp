/*
 * Passes one world through the register functions of the scenes, the messenger, the minigames, the
 * services and the puzzles. It holds no state and makes no choices of its own; what each call adds
 * to the world is up to the module that defines it.
 */
#include "game/GameSetup.h"

#include "game/boot/Scenes.h"
#include "game/chat/MessengerScene.h"
#include "game/minigames/chargethephone/ChargeThePhoneScene.h"
#include "game/minigames/cleanmobile/CleanMobileScene.h"
#include "game/minigames/correctdirection/CorrectDirectionScene.h"
#include "game/minigames/lock/LockScene.h"
#include "game/minigames/matchthem/MatchThemScene.h"
#include "game/minigames/maze/MazeScene.h"
#include "game/minigames/pullpin/PullThePinScene.h"
#include "game/minigames/suitcase/SuitcaseScene.h"
#include "game/services/ServicesTemplate.h"
#include "game/puzzles/appplace/AppPlaceScene.h"
#include "game/puzzles/choosename/ChooseNameScene.h"
#include "game/puzzles/cleanpicture/CleanPictureScene.h"
#include "game/puzzles/deletespam/DeleteSpamScene.h"
#include "game/puzzles/memorize/MemorizeScene.h"

namespace game {

// A new level kind needs its scene header included above and its register call added here. Call it
// before the first scene loads, since the services object has to exist by then.
void registerGame(eng::World& world) {
    registerGameScenes(world);
    registerMessenger(world);
    registerLockPattern(world);
    registerPullThePin(world);
    registerCorrectDirection(world);
    registerMaze(world);
    registerChargeThePhone(world);
    registerMatchThem(world);
    registerSuitcase(world);
    registerCleanMobile(world);
    registerServices(world);  // the "Services" object, before the first scene loads
    puzzles::registerMemorize(world);
    puzzles::registerChooseName(world);
    puzzles::registerCleanPicture(world);
    puzzles::registerDeleteSpam(world);
    puzzles::registerAppPlace(world);
}

}  // namespace game
