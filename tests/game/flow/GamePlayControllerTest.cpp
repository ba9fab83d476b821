// Level dispatch: the record and counter a level starts with, the counters a win moves,
// and the events sent at start, win and loss.
#include <gtest/gtest.h>

#include "tests/game/flow/FlowFixture.h"

using namespace game;
using namespace flow_fakes;

namespace {

class GamePlayControllerTest : public FlowTest {};

TEST_F(GamePlayControllerTest, ANewSaveStartsAChatLevelWithCounterZeroAndCreatesTheEntry) {
    ASSERT_TRUE(fakes.progress->byKind.empty());
    play(0);
    EXPECT_EQ(journal().back(), "start Messenger 0");
    // count() looks without changing the map. It has to come before the next line, where
    // operator[] would create a missing entry with value 0 and make that check pass by itself.
    ASSERT_EQ(fakes.progress->byKind.count(0), 1u);
    EXPECT_EQ(fakes.progress->byKind[0], 0);
    EXPECT_EQ(countOf(journal(), "banner"), 1);
}

TEST_F(GamePlayControllerTest, TheCounterOfAKindSelectsItsNextContent) {
    // Level 4 is even, so it is a chat level, and chat is kind 0. The stored 2 is handed to the
    // level as its counter, and the win moves it to 3.
    fakes.progress->byKind[0] = 2;  // two chat levels won
    play(4);
    EXPECT_EQ(journal().back(), "start Messenger 2");
    level().win();
    EXPECT_EQ(fakes.progress->byKind[0], 3);
}

TEST_F(GamePlayControllerTest, ASpecialLevelMovesItsKindsCounterToo) {
    // Set before play(), because the flag decides which list the start picks from. Without it,
    // level 2 would be a chat level instead of Lock.
    Static::IsPlaySpecialLevel() = true;
    play(2, 0);  // special entry 0: Lock
    EXPECT_EQ(journal().back(), "start Lock 0");
    level().win();
    EXPECT_EQ(fakes.progress->byKind[int(TypeLevel::Lock)], 1);
    EXPECT_EQ(fakes.progress->byKind.count(0), 0u) << "the chat counter is not touched";
}

struct CheckPointCase {
    int levelBefore;
    bool checkpoint;
};

void PrintTo(const CheckPointCase& c, std::ostream* os) { *os << "level " << c.levelBefore << " won"; }

// FlowTest is already a complete fixture, so the parameter comes in through WithParamInterface as
// a second base class.
class CheckPointTest : public FlowTest, public ::testing::WithParamInterface<CheckPointCase> {};

TEST_P(CheckPointTest, CheckpointsAreSentOnlyUpToLevelTwenty) {
    int before = GetParam().levelBefore;
    play(before);
    level().win();
    // The win events carry the number of the level reached, not the one just played. Winning at 19
    // therefore sends "level_checkpoint20", the last one, while winning at 20 reaches 21 and sends
    // no checkpoint. The other two events go out in both cases.
    std::string after = std::to_string(before + 1);
    EXPECT_EQ(countOf(journal(), "level_checkpoint" + after), GetParam().checkpoint ? 1 : 0);
    EXPECT_EQ(countOf(journal(), "af_level_achieved level=" + after), 1);
    EXPECT_EQ(countOf(journal(), "level_complete " + after + " timeplayed=0"), 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, CheckPointTest,
                         ::testing::Values(CheckPointCase{0, true}, CheckPointCase{18, true},
                                           CheckPointCase{19, true}, CheckPointCase{20, false},
                                           CheckPointCase{33, false}));

TEST_F(GamePlayControllerTest, FailCountsRiseWithEachLossAndAWinClearsThem) {
    play(5);
    for (int attempt = 1; attempt <= 2; ++attempt) {
        // A loss ends the session and later ends are ignored, so the second attempt has to bring
        // it back to Playing first. The fail count is static and carries over from one attempt to
        // the next.
        if (attempt > 1) {  // the retry, as a reloaded scene runs it
            manager->InitGame();
            manager->StartGame();
        }
        level().lose();
        EXPECT_EQ(Static::FailCount(), attempt);
        // Unlike the win events, a fail names the level being played, so both attempts report
        // level 5.
        EXPECT_EQ(countOf(journal(), "level_fail 5 failcount=" + std::to_string(attempt)), 1);
    }
    // Without the revive the session would still be in its lost state and the win would be
    // ignored, leaving the count at 2 and the level at 5.
    manager->Revive();
    manager->GameWin();
    EXPECT_EQ(Static::FailCount(), 0);
    EXPECT_EQ(fakes.progress->level, 6);
}

TEST_F(GamePlayControllerTest, ASpecialLevelSendsNoStartOrFailButASpecialCheckpoint) {
    Static::IsPlaySpecialLevel() = true;
    play(6, 3);
    manager->GameOver();
    manager->Revive();
    manager->GameWin();
    for (auto& e : journal()) {
        // rfind with position 0 can match only at the start of the text, so this is a prefix test:
        // npos means the line does not begin with that event name.
        EXPECT_EQ(e.rfind("level_start", 0), std::string::npos) << e;
        EXPECT_EQ(e.rfind("level_fail", 0), std::string::npos) << e;
        EXPECT_EQ(e.rfind("level_complete", 0), std::string::npos) << e;
    }
    // The special index is 3, but the events carry 6, the regular level, which a special win
    // leaves as it is.
    EXPECT_EQ(countOf(journal(), "level_checkpoint_special_6"), 1) << "the regular level number";
    EXPECT_EQ(countOf(journal(), "af_level_achieved level=6"), 1);
    EXPECT_EQ(Static::FailCount(), 0);
}

TEST_F(GamePlayControllerTest, TheSpecialLevelWinsOverTheTestOverride) {
    auto& testRecord = levelRecordFor(world().assets(), TypeLevel::FindAll);
    controller->_isTest = true;
    controller->_levelInfoTest = &testRecord;
    // Level 1 would normally give Memorize, the first entry of the rotation, so FindAll shows that
    // the test record replaced it.
    play(1);
    EXPECT_EQ(journal().back(), "start FindAll 0");

    // The next load, with a special level asked for.
    controller->LevelInfo = nullptr;
    // The test override is still on, so PullThePin, entry 1 of the special list, can appear only
    // if the special flag is looked at first. LevelInfo was cleared above so that the record
    // chosen for the first load is not taken for this one.
    Static::IsPlaySpecialLevel() = true;
    fakes.progress->levelSpecial = 1;
    EventManager::OnGameReady().raise();
    EXPECT_EQ(journal().back(), "start PullThePin 0");
}

TEST_F(GamePlayControllerTest, PlayTimeIsTheTimeSpentInTheLevel) {
    fakes.progress->level = 7;
    // play() is not used because it raises game-ready straight after the first frame, and this
    // test needs a wait between the two.
    frame();
    seconds(4);  // the loading screen and the wait before game-ready
    EventManager::OnGameReady().raise();
    seconds(5.5);
    level().win();
    // The clock starts with the level, not with the session: the 4 seconds before game-ready are
    // left out and 5.5 is cut to 5. Counting from the first frame would have given 9.
    EXPECT_EQ(countOf(journal(), "level_complete 8 timeplayed=5"), 1);
}

TEST_F(GamePlayControllerTest, AKindNotRegisteredIsReportedOnceAndNothingStarts) {
    // Memorize is the kind that level 1 selects, so removing its registration hits exactly the
    // level played next.
    world().assets().get<LevelKindRegistrySO>(LevelKindRegistrySO::kAssetName).Unregister(TypeLevel::Memorize);
    play(1);
    EXPECT_EQ(currentLevel(world()), nullptr);
    EXPECT_EQ(log().texts(eng::LogLevel::Error),
              (std::vector<std::string>{
                  "Level kinds: nothing is registered for \"Memorize\" (register it in game/GameSetup.cpp); the level "
                  "cannot start."}));
    frames(3);
    // A level that cannot start is neither a win nor a loss, so the session stays in Playing on
    // later frames too.
    EXPECT_EQ(manager->StateGame, StateGame::Playing);
}

TEST_F(GamePlayControllerTest, AnEmptyCatalogueIsReportedAndNothingStarts) {
    // Level 0 is even and takes the chat record, so clearing that one pointer leaves the start
    // without a record.
    configs->_chatLevelInfoSO = nullptr;
    play(0);
    EXPECT_EQ(currentLevel(world()), nullptr);
    EXPECT_EQ(log().texts(eng::LogLevel::Error).size(), 1u);
}

TEST_F(GamePlayControllerTest, SetLevelGameTypeWritesTheCurrentKindsCounter) {
    play(1);
    controller->SetLevelGameType(9);
    // Level 1 is a Memorize level, so the value lands under that kind. The getter reads the same
    // entry back.
    EXPECT_EQ(fakes.progress->byKind[int(TypeLevel::Memorize)], 9);
    EXPECT_EQ(controller->GetLevelGameType(), 9);
}

TEST_F(GamePlayControllerTest, WithoutAnalyticsTheWinStillCountsAndAttributes) {
    // Replaces the fake that SetUp installed. It is done before play() so that both the start and
    // the win run without analytics.
    installService<IAnalytics>(world(), nullptr);
    play(1);
    level().win();
    EXPECT_EQ(fakes.progress->level, 2);
    EXPECT_EQ(countOf(journal(), "af_level_achieved level=2"), 1);
}

}  // namespace
