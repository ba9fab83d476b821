// Power cuts: on a simulated device that keeps only what was flushed, the power goes at
// every operation of an app life (with every number of the folder's unflushed changes
// surviving) and at random points of a long loop of saves. What loads afterwards is the
// last successful save or a later one, always a whole record.
#include <gtest/gtest.h>

#include <random>

#include "game/save/SaveSystem.h"
#include "tests/game/save/faults/FaultFigures.h"
#include "tests/game/save/layers/PowerCutFileSystem.h"

using save_test::figures;
using save_test::PowerCutFileSystem;
using save_test::recordFor;

namespace {

const std::string kFolder = "/device/data";

struct Life {
    int lastSucceeded = -1;
    int lastAttempted = -1;
};

// Start-up, then `saves` saves of rising levels, on the given device.
Life live(std::shared_ptr<PowerCutFileSystem> device, int saves) {
    game::SaveSystem system;
    system.UseFiles(game::FileManager(kFolder, device));
    system.LoadAtStart();
    Life life;
    int level = system.SaveData.Level;
    for (int i = 0; i < saves; ++i) {
        system.SaveData = recordFor(++level);
        life.lastAttempted = level;
        if (system.SaveDataToDisk()) life.lastSucceeded = level;
    }
    return life;
}

game::SaveData freshStart(std::shared_ptr<PowerCutFileSystem> device) {
    game::SaveSystem system;
    system.UseFiles(game::FileManager(kFolder, device));
    system.LoadAtStart();
    return system.SaveData;
}

// A device whose last successful save (all flushed) is `level`.
std::shared_ptr<PowerCutFileSystem> deviceAt(int level) {
    auto device = std::make_shared<PowerCutFileSystem>(kFolder);
    if (level > 0) live(device, level);
    return device;
}

// Cuts the power at every operation of a life that starts on a copy of `start`, and for
// each, once per number of unflushed folder changes that survive.
void cutAtEveryOperation(const PowerCutFileSystem& start, int floor, int saves) {
    auto dry = std::make_shared<PowerCutFileSystem>(start);
    std::size_t before = dry->operations();
    live(dry, saves);
    std::size_t total = dry->operations() - before;
    for (std::size_t op = 0; op <= total; ++op) {
        auto device = std::make_shared<PowerCutFileSystem>(start);
        device->failAfter(op);
        Life life = live(device, saves);
        for (std::size_t kept = 0; kept <= device->pendingFolderChanges(); ++kept) {
            auto after = std::make_shared<PowerCutFileSystem>(*device);
            after->powerCut(kept);
            ++figures().powerCuts;
            int lastGood = std::max(floor, life.lastSucceeded);
            auto loaded = freshStart(after);
            EXPECT_TRUE(save_test::goodLoad(loaded, lastGood, std::max(lastGood, life.lastAttempted)))
                << "cut at op " << op << " keeping " << kept << " folder changes: loaded level " << loaded.Level
                << ", last success " << lastGood;
        }
    }
}

TEST(PowerCut, AtEveryOperationOfAFirstStart) { cutAtEveryOperation(PowerCutFileSystem(kFolder), 0, 2); }

TEST(PowerCut, AtEveryOperationOfSavesOverAnEstablishedSave) { cutAtEveryOperation(*deviceAt(3), 3, 3); }

TEST(PowerCut, AtRandomPointsOfALongLoopOfSaves) {
    std::mt19937 random(4242);
    auto device = std::make_shared<PowerCutFileSystem>(kFolder);
    int lastGood = 0, lastAttempted = 0;
    for (int round = 0; round < 200; ++round) {
        device->failAfter(std::uniform_int_distribution<std::size_t>(0, 50)(random));
        Life life = live(device, 4);
        lastGood = std::max(lastGood, life.lastSucceeded);
        lastAttempted = std::max({lastAttempted, lastGood, life.lastAttempted});
        device->powerCut(std::uniform_int_distribution<std::size_t>(0, device->pendingFolderChanges())(random));
        ++figures().powerCuts;
        auto loaded = freshStart(device);
        ASSERT_TRUE(save_test::goodLoad(loaded, lastGood, lastAttempted))
            << "round " << round << ": loaded level " << loaded.Level << ", last success " << lastGood;
    }
    EXPECT_GT(lastGood, 20);
}

}  // namespace
