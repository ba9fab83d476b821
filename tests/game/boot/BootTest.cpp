// The real scenes end to end: boot through the three scenes to game-ready, the first-load
// wait (and the app-open advertisement), the reload sequence, and levels of a test kind
// won and lost through the result timing and the reload.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/events/BoolEventChannelSO.h"
#include "game/events/FadeChannelSO.h"
#include "game/flow/ContentFolder.h"
#include "game/boot/Scenes.h"
#include "game/flow/EventManager.h"
#include "game/flow/GamePlayManager.h"
#include "game/flow/Static.h"
#include "game/input/GameInputController.h"
#include "tests/game/flow/FlowFakes.h"
#include "tests/support/TestWorld.h"

using namespace game;
using namespace flow_fakes;

namespace {

// Fixture that records what the flow does as lines of text in one shared journal. The fakes, the
// test levels and the channel listeners below all write to it, so the order of events across them
// can be compared by index.
class BootTest : public testing_world::TestWorld {
protected:
    void SetUp() override {
        fakes.install(world());
        // Every level kind gets a test version, so whichever kind the rotation picks can be
        // started, and its start shows up in the journal.
        std::vector<TypeLevel> kinds;
        for (int k = 0; k < kTypeLevelCount; ++k) kinds.push_back(TypeLevel(k));
        registerTestKinds(world(), journal(), kinds);
        registerGameScenes(world());
        ready_ = EventManager::OnGameReady().add([this] {
            ++readyCount;
            journal().push_back("game ready");
        });
        // The text is cut to the first three characters of the duration: 0.5 becomes "0.500000"
        // and then "0.5". With the fade-in flag set and alpha 1 the entry reads "fade to black
        // 0.5"; any alpha other than 1 is written as "clear".
        fade_ = world().assets().get<FadeChannelSO>(channels::kFadeRequest).OnEventRaised.add(
            [this](bool in, float d, eng::Color c) {
                journal().push_back(std::string(in ? "fade to " : "fade from ") + (c.a == 1 ? "black " : "clear ") +
                                    std::to_string(d).substr(0, 3));
            });
        loading_ = world().assets().get<BoolEventChannelSO>(channels::kToggleLoadingScreen).OnEventRaised.add(
            [this](bool on) { journal().push_back(on ? "loading on" : "loading off"); });
    }

    Journal& journal() { return fakes.journal; }
    eng::Scene* scene(const char* name) { return world().scenes().getSceneByName(name); }

    // Boots and runs until the gameplay scene is loaded; returns the time it was.
    double bootUntilGameplay() {
        world().scenes().loadSceneAsync(scenes::kInitialization);
        // Loading is asynchronous, so frames must pass before the scene can be found. Ten frames
        // is the limit; past it the expectation below fails, but the function still returns a
        // time.
        for (int i = 0; i < 10 && !scene(scenes::kGameplay); ++i) frame();
        EXPECT_NE(scene(scenes::kGameplay), nullptr);
        return world().clock().realtimeSinceStartup();
    }
    // Runs until game-ready has been raised `n` times in all (at most `limit` seconds).
    void runUntilReady(int n, double limit = 10) {
        // The limit is turned into frames at 60 a second, so the default of 10 seconds allows 600.
        // A fatal failure here leaves only this helper, and the calling test carries on.
        for (int i = 0; i < int(limit * 60) && readyCount < n; ++i) frame();
        ASSERT_EQ(readyCount, n);
    }
    double now() { return world().clock().realtimeSinceStartup(); }

    Fakes fakes;
    int readyCount = 0;
    eng::Multicast<>::Connection ready_;
    eng::Multicast<bool, float, eng::Color>::Connection fade_;
    eng::Multicast<bool>::Connection loading_;
};

TEST_F(BootTest, BootsThroughTheThreeScenesToOneGameReadyAfterOneSecond) {
    double loadedAt = bootUntilGameplay();
    EXPECT_EQ(world().scenes().targetFrameRate(), 60);
    EXPECT_EQ(scene(scenes::kInitialization), nullptr) << "the first scene unloads itself";
    EXPECT_NE(scene(scenes::kPersistentManagers), nullptr);
    EXPECT_EQ(world().scenes().activeScene(), scene(scenes::kGameplay));
    EXPECT_EQ(journal().front(), "loading on");
    ASSERT_NE(world().find("LoadingInterface"), nullptr);

    runUntilReady(1);
    // The tolerance is two and a half frames, about 0.04 seconds, since the boot and the wait can
    // only end on frame boundaries.
    EXPECT_NEAR(now() - loadedAt, 1.0, 2.5 / 60);
    EXPECT_EQ(world().find("LoadingInterface"), nullptr) << "hidden";
    // The three entries must be neighbours: the screen is hidden, the picture fades back in, and
    // then the game is declared ready, with nothing in between.
    int off = indexOf(journal(), "loading off");
    EXPECT_EQ(indexOf(journal(), "fade from clear 0.5"), off + 1);
    EXPECT_EQ(indexOf(journal(), "game ready"), off + 2);
    EXPECT_EQ(journal().back(), "start Messenger 0");
    EXPECT_EQ(countOf(journal(), "app-open ad"), 0);

    // Runs well past the six seconds of the advertisement wait, so a second game-ready from a
    // leftover timer would be counted.
    seconds(8);
    EXPECT_EQ(readyCount, 1);
    EXPECT_EQ(GamePlayManager::I()->StateGame, StateGame::Playing);
}

TEST_F(BootTest, TheFirstLoadWaitsSixSecondsForTheAppOpenAdvertisementWhenAllowed) {
    // Has to be set before booting, because the choice between the short and the long wait belongs
    // to the first load.
    fakes.ads->canShowAOA = true;
    double loadedAt = bootUntilGameplay();
    runUntilReady(1);
    EXPECT_NEAR(now() - loadedAt, 6.0, 2.5 / 60);
    EXPECT_EQ(countOf(journal(), "app-open ad"), 1);
    EXPECT_LT(indexOf(journal(), "app-open ad"), indexOf(journal(), "game ready"));

    GamePlayManager::I()->ReloadGame();
    // The three-second limit is shorter than the six-second wait, so a reload that waited for the
    // advertisement again would fail here.
    runUntilReady(2, 3);
    EXPECT_EQ(countOf(journal(), "app-open ad"), 1) << "only at the first load of the process";
}

TEST_F(BootTest, TheReloadFadesToBlackUnloadsAfterTheFadeAndLoadsAgainWithoutTheLoadingScreen) {
    bootUntilGameplay();
    runUntilReady(1);
    journal().clear();
    // The handle turns false once the object is destroyed, so the test can watch for the unload
    // without touching a dead manager.
    auto oldManager = GamePlayManager::I()->handle<GamePlayManager>();

    GamePlayManager::I()->ReloadGame();
    EXPECT_EQ(journal(), (Journal{"fade to black 0.5"}));
    seconds(0.45);
    EXPECT_TRUE(oldManager) << "the scene stays while the picture goes black";
    // The time is taken back by the 0.45 seconds already run, which gives the moment of the
    // ReloadGame call. The loop then steps frame by frame to find when the old manager goes,
    // expected at 0.5 seconds.
    double reloadStart = now() - 0.45;
    for (int i = 0; i < 60 && oldManager; ++i) frame();
    EXPECT_FALSE(oldManager);
    EXPECT_NEAR(now() - reloadStart, 0.5, 1.5 / 60);
    ASSERT_NE(scene(scenes::kGameplay), nullptr) << "loaded again";
    EXPECT_NE(GamePlayManager::I(), nullptr);

    runUntilReady(2, 1);
    // The bound is 0.55 seconds: the fade plus three frames. The one-second wait of the first load
    // would overshoot it clearly.
    EXPECT_LT(now() - reloadStart, 0.5 + 3.0 / 60) << "no first-load wait after a reload";
    EXPECT_EQ(countOf(journal(), "loading on"), 0);
    EXPECT_EQ(world().find("LoadingInterface"), nullptr);
    EXPECT_LT(indexOf(journal(), "loading off"), indexOf(journal(), "fade from clear 0.5"));
    EXPECT_LT(indexOf(journal(), "fade from clear 0.5"), indexOf(journal(), "game ready"));
    EXPECT_EQ(countOf(journal(), "game ready"), 1);
}

// Follows the level number through a whole cycle: level 1 is Memorize, winning it moves to 2,
// which is Messenger, and losing there keeps 2, so Messenger comes again.
TEST_F(BootTest, ATestLevelWonAndLostThroughTheResultsAndTheReload) {
    fakes.progress->level = 1;  // the first mini-game of the shipped rotation
    bootUntilGameplay();
    runUntilReady(1);
    EXPECT_EQ(journal().back(), "start Memorize 0");
    auto* input = world().findObjectOfType<GameInputController>();
    ASSERT_NE(input, nullptr);
    EXPECT_TRUE(input->isActive()) << "the start channel turns the gesture reader on";

    currentLevel(world())->win();
    EXPECT_FALSE(input->isActive()) << "the end channel turns it off";
    EXPECT_EQ(fakes.progress->level, 2);
    // The two waits bracket the delay before the panel: it must still be absent after 0.9 seconds
    // and present after 1.05.
    seconds(0.9);
    EXPECT_EQ(countOf(journal(), "show PanelGameWin"), 0);
    seconds(0.15);
    EXPECT_EQ(countOf(journal(), "show PanelGameWin"), 1);

    GamePlayManager::I()->ReloadGame();  // the win panel's next button
    runUntilReady(2, 2);
    EXPECT_EQ(journal().back(), "start Messenger 0");
    currentLevel(world())->lose();
    seconds(1.05);
    EXPECT_EQ(countOf(journal(), "show PanelGameOver"), 1);
    EXPECT_EQ(Static::FailCount(), 1);

    GamePlayManager::I()->ReloadGame();  // the game-over panel's retry
    runUntilReady(3, 2);
    EXPECT_EQ(journal().back(), "start Messenger 0") << "a loss replays the same level";
    EXPECT_EQ(fakes.progress->level, 2);
    // Only the won kind is counted; the loss in Messenger changes neither this nor the level
    // number.
    EXPECT_EQ(fakes.progress->byKind[int(TypeLevel::Memorize)], 1);
}

TEST_F(BootTest, AKindNotRegisteredIsReportedAndTheGameGoesOn) {
    // SetUp registered every kind, so this one is taken out again before booting, as Messenger is
    // what a fresh boot starts.
    world().assets().get<LevelKindRegistrySO>(LevelKindRegistrySO::kAssetName).Unregister(TypeLevel::Messenger);
    bootUntilGameplay();
    runUntilReady(1);
    EXPECT_EQ(log().count("Level kinds: nothing is registered for \"Messenger\" (register it in "
                          "game/GameSetup.cpp); the level cannot start."),
              1u);
    seconds(1);
    GamePlayManager::I()->ReloadGame();
    // Ready is reached a second time although the level could not start, so a missing kind blocks
    // neither the boot nor the reload.
    runUntilReady(2, 2);
}

TEST_F(BootTest, ABrokenCatalogueIsReportedOnceAndNoLevelStarts) {
    std::string folder = dataPath() + "/content";
    std::filesystem::create_directories(folder);
    // Well-formed JSON with an empty rotation, so the complaint comes from checking the content
    // and not from parsing. The folder must be redirected before the boot reads it.
    std::ofstream(folder + "/levels.json") << R"({"chat":"Messenger","rotation":[],"special":["Lock"]})";
    world().assets().get<ContentFolderSO>(ContentFolderSO::kAssetName).path = folder;
    bootUntilGameplay();
    runUntilReady(1);
    GamePlayManager::I()->ReloadGame();
    runUntilReady(2, 2);
    // Two loads have passed by now, yet the message must stand in the log once only.
    EXPECT_EQ(log().count("levels.json: rotation: the list is empty; it needs at least one level kind"), 1u);
    EXPECT_EQ(currentLevel(world()), nullptr);
}

}  // namespace
