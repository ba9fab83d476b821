// A win changes two things of the save record: the level reached and the won kind's
// counter (which content of the kind comes next). A child process plays a level to its win
// over the real session and save record and is killed at every file operation of the
// win's writes; a fresh start must then find both changes or neither, never a new level
// with the old counter (which would replay content the player has already won).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/World.h"
#include "game/flow/GamePlayController.h"
#include "game/flow/GamePlayManager.h"
#include "game/flow/LevelInfoSO.h"
#include "game/flow/Services.h"
#include "game/save/DataManager.h"
#include "game/save/DataManagerProgress.h"
#include "game/save/SaveFileFormat.h"
#include "game/save/SaveSystem.h"
#include "tests/game/save/faults/FaultFigures.h"
#include "tests/game/save/faults/KillingFileSystem.h"
#include "tests/support/TestWorld.h"

using save_test::figures;
using save_test::KillPlan;

namespace {

constexpr int kKind = static_cast<int>(game::TypeLevel::Lock);
constexpr int kLevelBefore = 3;
constexpr int kCounterBefore = 4;
constexpr double kFrame = 1.0 / 60;

// Plays one Lock level of an established save to its win. Returns the file operations
// made before the win (start-up) and in all.
std::pair<std::size_t, std::size_t> playToWin(const std::string& folder, std::optional<KillPlan> plan) {
    auto layer = std::make_shared<save_test::KillingFileSystem>(plan);
    eng::World world(1);
    world.setPlatform(std::make_unique<eng::Platform>(folder));
    world.assets().get<game::SaveSystem>("SaveSystem").UseFiles(game::FileManager(folder, layer));
    game::installService<game::IProgressRecord>(world, std::make_shared<game::DataManagerProgress>());
    auto& record = world.assets().get<game::LevelInfoSO>("played");
    record.TypeLevel = game::TypeLevel::Lock;
    world.scenes().registerScene("Gameplay", [&record](eng::World& w, eng::Scene&) {
        w.createObject("DataManager").addComponent<game::DataManager>();
        w.createObject("GamePlayManager").addComponent<game::GamePlayManager>();
        auto& controller = w.createObject("GamePlayController").addComponent<game::GamePlayController>();
        controller._isTest = true;
        controller._levelInfoTest = &record;
    });
    world.scenes().loadSceneAsync("Gameplay");
    world.tick(kFrame);
    world.tick(kFrame);  // the session is playing
    game::GamePlayController::I()->OnGameReady();
    std::size_t beforeWin = layer->operations();
    game::GamePlayManager::I()->GameWin();
    std::size_t total = layer->operations();
    world.shutdown();
    return {beforeWin, total};
}

bool killedInChild(const std::string& folder, KillPlan plan) {
    pid_t pid = ::fork();
    if (pid == 0) {
        playToWin(folder, plan);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

game::SaveData freshStart(const std::string& folder) {
    game::SaveSystem system;
    system.UseFiles(game::FileManager(folder));
    system.LoadAtStart();
    return system.SaveData;
}

class KillDuringWin : public testing_world::TestWorld {
protected:
    std::string folder() const { return dataPath() + "/win"; }
    void establish() {
        std::filesystem::remove_all(folder());
        std::filesystem::create_directories(folder());
        game::SaveData d;
        d.Level = kLevelBefore;
        d.LevelByGameTypes[kKind] = kCounterBefore;
        for (const char* name : {"save.mygame", "save.mygame.bak"})
            std::ofstream(folder() + "/" + name, std::ios::binary) << game::WriteSaveText(d);
    }
};

TEST_F(KillDuringWin, TheLevelAndTheKindsCounterReachTheDiskTogether) {
    establish();
    auto [beforeWin, total] = playToWin(folder(), std::nullopt);
    ASSERT_LT(beforeWin, total) << "the win writes the save";
    game::SaveData won = freshStart(folder());
    EXPECT_EQ(won.Level, kLevelBefore + 1);
    EXPECT_EQ(won.LevelByGameTypes[kKind], kCounterBefore + 1);

    for (std::size_t op = beforeWin; op < total; ++op) {
        for (bool midWrite : {false, true}) {
            establish();
            bool killed = killedInChild(folder(), KillPlan{op, midWrite, 0.5});
            if (midWrite && !killed) continue;
            ASSERT_TRUE(killed) << "op " << op;
            figures().killPoints += 1;
            game::SaveData loaded = freshStart(folder());
            int counter = loaded.LevelByGameTypes[kKind];
            bool neither = loaded.Level == kLevelBefore && counter == kCounterBefore;
            bool both = loaded.Level == kLevelBefore + 1 && counter == kCounterBefore + 1;
            if (!neither && !both) ++figures().recordsLost;
            EXPECT_TRUE(neither || both) << "killed at op " << op << (midWrite ? " mid-write" : "") << ": level "
                                         << loaded.Level << " with counter " << counter;
        }
    }
}

}  // namespace
