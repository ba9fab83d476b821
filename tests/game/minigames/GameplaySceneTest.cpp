// The real gameplay scene builds the roots of the registered scene mini-games (inactive)
// and the haptic and sound facades, and gives the world the physics and pointer systems.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "engine/ui/EventSystem.h"
#include "game/audio/HapticManager.h"
#include "game/audio/SoundManager.h"
#include "game/boot/Scenes.h"
#include "game/flow/Static.h"
#include "game/minigames/chargethephone/ChargeThePhoneScene.h"
#include "game/minigames/cleanmobile/CleanMobileScene.h"
#include "game/minigames/correctdirection/CorrectDirectionScene.h"
#include "game/minigames/lock/LockScene.h"
#include "game/minigames/matchthem/MatchThemScene.h"
#include "game/minigames/maze/MazeScene.h"
#include "game/minigames/pullpin/PullThePinScene.h"
#include "game/minigames/suitcase/SuitcaseScene.h"
#include "tests/game/flow/FlowFakes.h"
#include "tests/support/TestWorld.h"

namespace {

// Boots the game at a given level and checks which mini-game root the gameplay scene ends up
// holding. The level is put into the fake progress and all the kinds are registered before the
// first scene loads, because the choice of root is made while the scenes are built. Each parameter
// row pairs a level with the root expected there, and the other roots must be absent.
struct KindAtLevel {
    int level;
    const char* root;  // the one mini-game root the gameplay scene must hold
};

class GameplaySceneTest : public testing_world::TestWorld, public ::testing::WithParamInterface<KindAtLevel> {};

// The shipped rotation plays PullThePin at level 7, CleanMobile at 9, Lock at 11, ChargeThePhone at
// 13, MatchThem at 15, SuitCase at 21, Maze at 23, CorrectDirection at 25.
TEST_P(GameplaySceneTest, BuildsOnlyTheKindItPlaysInactiveWithItsSystems) {
    flow_fakes::Fakes fakes;
    fakes.progress->level = GetParam().level;
    fakes.install(world());
    // All eight kinds are registered at every level, so a missing root means that it was not
    // chosen, not that it was unknown.
    game::registerLockPattern(world());
    game::registerPullThePin(world());
    game::registerCorrectDirection(world());
    game::registerChargeThePhone(world());
    game::registerMaze(world());
    game::registerSuitcase(world());
    game::registerCleanMobile(world());
    game::registerMatchThem(world());
    game::registerGameScenes(world());
    // Only the initialization scene is requested; the gameplay scene has to follow from it by
    // itself.
    world().scenes().loadSceneAsync(game::scenes::kInitialization);
    eng::Scene* gameplay = nullptr;
    // Scene loads take frames to finish. The loop stops at the first frame that has the gameplay
    // scene and gives up after ten, which the assertion below then reports.
    for (int i = 0; i < 10 && !gameplay; ++i) {
        frame();
        gameplay = world().scenes().getSceneByName(game::scenes::kGameplay);
    }
    ASSERT_NE(gameplay, nullptr);
    for (const char* name : {game::kLockPatternRoot, game::kPullThePinRoot, game::kCorrectDirectionRoot, game::kChargeThePhoneRoot,
                             game::kMazeRoot, game::kSuitcaseRoot, game::kCleanMobileRoot, game::kMatchThemRoot}) {
        eng::GameObject* root = nullptr;
        // Looks through this scene's own root list, so an object of the same name in another
        // loaded scene would not count.
        for (auto* o : gameplay->rootObjects())
            if (o->name() == name) root = o;
        // Wrapped in a string so that the text is compared and not the two pointers.
        if (std::string(name) != GetParam().root) {
            EXPECT_EQ(root, nullptr) << name << " is not played at level " << GetParam().level;
            continue;
        }
        ASSERT_NE(root, nullptr) << name;
        // The root waits inactive, since building a kind and starting it are separate steps.
        EXPECT_FALSE(root->activeSelf()) << name;
    }
    EXPECT_NE(world().system<eng::Physics2DWorld>(), nullptr);
    EXPECT_NE(world().system<eng::EventSystem>(), nullptr);
    EXPECT_NE(game::HapticManager::I(), nullptr);
    EXPECT_NE(game::SoundManager::I(), nullptr);
}

// Each row runs as its own test in a fresh world, so nothing built for one level can be found at
// the next.
INSTANTIATE_TEST_SUITE_P(Rotation, GameplaySceneTest,
                         ::testing::Values(KindAtLevel{7, game::kPullThePinRoot}, KindAtLevel{9, game::kCleanMobileRoot},
                                           KindAtLevel{11, game::kLockPatternRoot}, KindAtLevel{13, game::kChargeThePhoneRoot},
                                           KindAtLevel{15, game::kMatchThemRoot},
                                           KindAtLevel{21, game::kSuitcaseRoot}, KindAtLevel{23, game::kMazeRoot},
                                           KindAtLevel{25, game::kCorrectDirectionRoot}));

}  // namespace
