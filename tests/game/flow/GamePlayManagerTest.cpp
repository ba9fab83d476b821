// The session: one decisive end per level, the result one second later, the progress
// counters saved at once, the special-level flags across reloads.
#include <gtest/gtest.h>

#include "tests/game/flow/FlowFixture.h"

using namespace game;
using namespace flow_fakes;

namespace {

class GamePlayManagerTest : public FlowTest {};

TEST_F(GamePlayManagerTest, StartRunsInitThenStartAndPicksTheRecord) {
    play(3);
    EXPECT_EQ(manager->StateGame, StateGame::Playing);
    EXPECT_TRUE(manager->IscanRevive);
    // ASSERT, because the next line dereferences the record.
    ASSERT_NE(controller->LevelInfo, nullptr);
    EXPECT_EQ(controller->LevelInfo->TypeLevel, TypeLevel::ChooseName);  // level 3: entry 1
    // The analytics event goes out before the GameStart channel is raised. The level's own start
    // line comes last, since it waits for game-ready, which play() raises after the first frame.
    EXPECT_LT(indexOf(journal(), "level_start 3"), indexOf(journal(), "GameStart"));
    EXPECT_EQ(journal().back(), "start ChooseName 0");
}

TEST_F(GamePlayManagerTest, WinningTwiceCountsOnceAndShowsOneResult) {
    play(1);
    level().win();
    // The first win has already left Playing, so this one and the direct call to the manager
    // change nothing. Both routes are tried because a level reports through its result while other
    // code can call the manager.
    level().win();
    manager->GameWin();
    // Well past the one-second delay, so a second result, had one been scheduled, would be in the
    // journal by now.
    seconds(3);
    EXPECT_EQ(fakes.progress->level, 2);
    EXPECT_EQ(countOf(journal(), "GameEnd"), 1);
    EXPECT_EQ(countOf(journal(), "show PanelGameWin"), 1);
    EXPECT_EQ(countOf(journal(), "sound SFX_Win"), 1);
    EXPECT_EQ(fakes.progress->byKind[int(TypeLevel::Memorize)], 1);
}

TEST_F(GamePlayManagerTest, AWinWritesTheLevelAndTheKindsCounterInOneSave) {
    play(1);
    // Drops whatever the start journalled, so that the comparison below sees the saves made by the
    // win and no others.
    journal().clear();
    level().win();
    std::vector<std::string> saves;
    for (auto& line : journal())
        if (line.rfind("save ", 0) == 0) saves.push_back(line);
    EXPECT_EQ(saves, (std::vector<std::string>{"save level=2 special=0 coin=0 kinds={1:1}"}))
        << "one write holding both the level and the Memorize counter";
}

struct CrossCase {
    const char* name;
    bool winFirst;
};

void PrintTo(const CrossCase& c, std::ostream* os) { *os << c.name; }

class CrossedEndTest : public FlowTest, public ::testing::WithParamInterface<CrossCase> {};

// Both ends come in the same frame, before the first one's result is due, so the later end must
// not replace the pending result either. Win first gives level 2 and no fails; loss first keeps
// level 1 and counts one fail.
TEST_P(CrossedEndTest, TheFirstEndDecidesTheLaterOneIsIgnored) {
    play(1);
    if (GetParam().winFirst) {
        manager->GameWin();
        manager->GameOver();
    } else {
        manager->GameOver();
        manager->GameWin();
    }
    seconds(2);
    bool won = GetParam().winFirst;
    EXPECT_EQ(manager->StateGame, won ? StateGame::GameWin : StateGame::GameOver);
    EXPECT_EQ(fakes.progress->level, won ? 2 : 1);
    EXPECT_EQ(Static::FailCount(), won ? 0 : 1);
    EXPECT_EQ(countOf(journal(), "show PanelGameWin"), won ? 1 : 0);
    EXPECT_EQ(countOf(journal(), "show PanelGameOver"), won ? 0 : 1);
    EXPECT_EQ(countOf(journal(), "GameEnd"), 1);
}

INSTANTIATE_TEST_SUITE_P(Orders, CrossedEndTest,
                         ::testing::Values(CrossCase{"WinThenLose", true}, CrossCase{"LoseThenWin", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GamePlayManagerTest, ReviveAfterALossLetsALaterWinCount) {
    play(1);
    manager->GameOver();
    manager->Revive();
    EXPECT_EQ(manager->StateGame, StateGame::Playing);
    // A fresh start allows a revive; using it takes the permission away, although the session is
    // Playing again.
    EXPECT_FALSE(manager->IscanRevive);
    manager->GameWin();
    EXPECT_EQ(fakes.progress->level, 2);
    // The save text holds level 2 and the Memorize counter 1, so it is the win's write, and it
    // must come after the revive.
    EXPECT_LT(indexOf(journal(), "GameRevive"), indexOf(journal(), "save level=2 special=0 coin=0 kinds={1:1}"));
}

struct ResultCase {
    const char* name;
    int level;
    bool win;
    std::vector<std::string> result;  // what follows the end, one second later, in order
};

void PrintTo(const ResultCase& c, std::ostream* os) { *os << c.name; }

class ResultTimingTest : public FlowTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(ResultTimingTest, TheResultComesOneSecondAfterTheEnd) {
    const auto& c = GetParam();
    play(c.level);
    if (c.win) level().win();
    else level().lose();
    // Marks where the immediate effects of the end stop, such as the GameEnd raise and the save.
    // What is added after this point is the delayed result alone.
    std::size_t ended = journal().size();
    seconds(0.95);
    EXPECT_EQ(journal().size(), ended) << "nothing is shown before one second";
    // Together the two waits reach 1.05 seconds, so they bracket the one-second mark from both
    // sides without depending on the exact frame in which it falls.
    seconds(0.1);
    std::vector<std::string> after(journal().begin() + long(ended), journal().end());
    EXPECT_EQ(after, c.result);
}

// Even levels are chat and end on the map, while odd ones end on the win panel. The wins at 0 and
// 2 differ in the rating check alone, which must come before the map is shown.
INSTANTIATE_TEST_SUITE_P(
    Results, ResultTimingTest,
    ::testing::Values(
        ResultCase{"MiniGameWin", 1, true, {"show PanelGameWin", "haptic HeavyImpact", "sound SFX_Win"}},
        ResultCase{"FirstChatWinHasNoRatingCheck", 0, true, {"show PanelMap", "haptic HeavyImpact", "sound SFX_Win"}},
        ResultCase{"LaterChatWinChecksRating",
                   2,
                   true,
                   {"rating check", "show PanelMap", "haptic HeavyImpact", "sound SFX_Win"}},
        ResultCase{"Loss", 1, false, {"show PanelGameOver", "haptic HeavyImpact", "sound SFX_Lose"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GamePlayManagerTest, CoinSavesBeforeNotifyingAndLevelsNotifyNobody) {
    // Writes to the same journal as the save, so the order of the two is visible. The connection
    // is kept in a variable because the handler would otherwise be removed at once.
    auto coinWatch = EventManager::OnChangeCoin().add([this] {
        journal().push_back("coin changed to " + std::to_string(fakes.progress->coin));
    });
    journal().clear();
    manager->SetCOIN(40);
    EXPECT_EQ(journal(), (Journal{"save level=0 special=0 coin=40 kinds={}", "coin changed to 40"}));
    EXPECT_EQ(manager->COIN(), 40);

    journal().clear();
    // The coin handler is still connected here, so the exact comparison below also proves that
    // neither setter raises the coin event. Each setter writes its own save.
    manager->SetLEVEL(5);
    manager->SetLEVELSPECIAL(2);
    EXPECT_EQ(journal(), (Journal{"save level=5 special=0 coin=40 kinds={}", "save level=5 special=2 coin=40 kinds={}"}));
}

TEST_F(GamePlayManagerTest, ChangeCoinWithoutHandlersDoesNothing) {
    ASSERT_TRUE(EventManager::OnChangeCoin().empty());
    // Raises the event directly and then through SetCOIN, with nobody listening in either case.
    // The coin value must still be stored.
    EventManager::ChangeCoin();
    manager->SetCOIN(3);
    EXPECT_EQ(fakes.progress->coin, 3);
}

TEST_F(GamePlayManagerTest, WinningASpecialLevelRaisesOnlyTheSpecialCounter) {
    Static::IsPlaySpecialLevel() = true;
    play(6, 7);
    // The played flag is already set once the level has started, before any win or loss.
    // ReloadGame relies on it to tell a special level that was played from one still to come.
    EXPECT_TRUE(Static::IsPlayedSpecialLevel());
    EXPECT_EQ(controller->LevelInfo->TypeLevel, TypeLevel::Maze);  // special 7 of 5: entry 2
    level().win();
    EXPECT_EQ(fakes.progress->level, 6);
    EXPECT_EQ(fakes.progress->levelSpecial, 8);
}

struct FlagCase {
    bool play, played;
    bool playAfter, playedAfter;
};

void PrintTo(const FlagCase& c, std::ostream* os) { *os << "play=" << c.play << " played=" << c.played; }

class ReloadFlagsTest : public FlowTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(ReloadFlagsTest, ReloadClearsTheSpecialFlagsOnlyOnceTheSpecialLevelWasPlayed) {
    const auto& c = GetParam();
    // The flags are set directly, without playing a level, so that all four combinations can be
    // tried. Both are cleared when both were set; play alone survives, because the coming reload
    // is what starts the special level.
    Static::IsPlaySpecialLevel() = c.play;
    Static::IsPlayedSpecialLevel() = c.played;
    manager->ReloadGame();
    EXPECT_EQ(Static::IsPlaySpecialLevel(), c.playAfter);
    EXPECT_EQ(Static::IsPlayedSpecialLevel(), c.playedAfter);
    EXPECT_EQ(journal().back(), "GameReload");
}

INSTANTIATE_TEST_SUITE_P(Flags, ReloadFlagsTest,
                         ::testing::Values(FlagCase{false, false, false, false},
                                           FlagCase{true, false, true, false},  // the offer's play button
                                           FlagCase{true, true, false, false},  // after the special level
                                           FlagCase{false, true, false, true}));

// Starting the level sets the played flag, so the reload after the loss clears the request and the
// next level is a regular one. The loss moves neither counter: the special index stays 1 and the
// level stays 4.
TEST_F(GamePlayManagerTest, ALostSpecialLevelIsNotRetriedAfterTheReload) {
    Static::IsPlaySpecialLevel() = true;
    play(4, 1);
    level().lose();
    seconds(1.1);
    manager->ReloadGame();
    EXPECT_FALSE(Static::IsPlaySpecialLevel());
    EXPECT_EQ(fakes.progress->levelSpecial, 1);
    EXPECT_EQ(fakes.progress->level, 4);
}

}  // namespace
