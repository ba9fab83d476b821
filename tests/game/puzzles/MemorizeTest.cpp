// The memorize puzzle through real touches: the countdown and scatter, icons dragged home
// (win) or swapped (loss), the screen-wide press and release, and a filled slot ignored.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/puzzles/PuzzleWidget.h"
#include "game/puzzles/memorize/MemorizeLayout.h"
#include "game/puzzles/memorize/MemorizeScene.h"
#include "game/puzzles/memorize/UIAppMemorize.h"
#include "game/puzzles/memorize/UIMemorize.h"
#include "game/puzzles/memorize/UISlotUpMemorize.h"
#include "tests/game/puzzles/PuzzleFixture.h"

using namespace game;
using namespace game::puzzles;

namespace {

// Plays the memorize puzzle from its countdown to the result by dragging the scattered icons onto
// the upper slots. Pieces and upper slots share an index: piece i belongs in slot i, so dragHome
// with equal numbers is a right placement and with different numbers a wrong one. A test calls
// begin, then untilPlacing, and only then drags, because pieces accept no input while they travel.
// The outcome goes to the session, read through state, or to callbacks that a test passes in.
class MemorizeTest : public puzzle_test::PuzzleTest {
protected:
    // Taking the result as a parameter lets a test count the reports itself instead of reading the
    // session state.
    UIMemorize& begin(int counter, LevelResult result) {
        UIMemorize& m = buildMemorize(world(), shipped<MemorizeLayout>(kMemorizeFile));
        m.Init(counter, std::move(result));
        return m;
    }
    UIMemorize& begin(int counter) { return begin(counter, sessionResult()); }
    void untilPlacing() { seconds(5.1); }  // one frame, 4 s of countdown, 1 s of scatter
    UIAppMemorize& piece(UIMemorize& m, int i) { return *m._uiApps[std::size_t(i)]; }
    UISlotUpMemorize& home(UIMemorize& m, int i) { return *m._slotUps[std::size_t(i)]; }
    void dragHome(UIMemorize& m, int pieceIndex, int slot) { drag(at(piece(m, pieceIndex)), at(home(m, slot))); }
};

struct CountCase {
    int counter, icons;
};
class MemorizeCountTest : public MemorizeTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(MemorizeCountTest, PlaysThreeOrFourDistinctIconsAndNeverTheFourthLowerSlotWithThree) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        world().random().seed(seed);
        UIMemorize& m = begin(GetParam().counter);
        untilPlacing();
        ASSERT_EQ(m.Count(), GetParam().icons);
        std::set<std::string> pictures;
        // All four pieces are visited even when three are played, to check that the spare one is
        // switched off: with a count of 3, piece 3 must be inactive.
        for (int i = 0; i < 4; ++i) {
            UIAppMemorize& p = piece(m, i);
            EXPECT_EQ(p.gameObject().activeSelf(), i < m.Count()) << i;
            if (i >= m.Count()) continue;
            EXPECT_TRUE(p.IsActive());
            pictures.insert(p.gameObject().getComponent<eng::Image>()->sprite.definition()->source);
            if (m.Count() == 3) {
                // With three icons the fourth lower slot must stay empty, so no piece in play may
                // rest at its position.
                EXPECT_GT(panelDistance(p.transform().position(), m._slotDowns[3]->position()), 0.5f) << "seed " << seed;
            }
        }
        EXPECT_EQ(int(pictures.size()), m.Count()) << "seed " << seed;
        m.gameObject().destroy();
        frame();
    }
}

// Counters 2 and 3 mark the step from three icons to four, and 9 shows that four is the upper
// limit.
INSTANTIATE_TEST_SUITE_P(ByCounter, MemorizeCountTest,
                         ::testing::Values(CountCase{0, 3}, CountCase{2, 3}, CountCase{3, 4}, CountCase{9, 4}));

TEST_F(MemorizeTest, CountsDownThreeToZeroThenScattersForASecondBeforeTakingInput) {
    UIMemorize& m = begin(0);
    frame();
    EXPECT_EQ(m._tmpTittle->text(), UIMemorize::kTitleMemorize);
    const char* shown[] = {"3", "2", "1", "0"};
    for (const char* n : shown) {
        // Each number lasts one second and is read in the middle of it, well away from the change.
        // Four numbers make up the 4 s countdown.
        seconds(0.5);
        EXPECT_EQ(m._tmpCountDown->text(), n);
        seconds(0.5);
    }
    // One more frame carries the clock past the end of the countdown, where the title changes and
    // the scatter begins.
    frame();
    EXPECT_EQ(m._tmpTittle->text(), UIMemorize::kTitlePlace);
    EXPECT_FALSE(m._tmpCountDown->gameObject().activeSelf());
    EXPECT_FALSE(piece(m, 0).IsActive());  // still travelling
    EXPECT_TRUE(home(m, 0).gameObject().child(0).activeSelf()) << "the arrow hint shows";
    seconds(1.05);
    EXPECT_TRUE(piece(m, 0).IsActive());
    // The scatter must end at the piece's start point, the same place an unplaced piece returns to
    // later.
    EXPECT_LT(panelDistance(piece(m, 0).transform().position(), piece(m, 0).StartPoint()), 0.01f);
}

TEST_F(MemorizeTest, EveryIconDraggedHomeWinsOnceWithFeedbackForEachLock) {
    int wins = 0, losses = 0;
    // Own counters are used because the session state would look the same after one win or two.
    UIMemorize& m = begin(3, LevelResult([&] { ++wins; }, [&] { ++losses; }));
    untilPlacing();
    for (int i = 0; i < 4; ++i) {
        // Checked before each drag, so the win can only come from the fourth lock.
        EXPECT_EQ(wins, 0);
        dragHome(m, i, i);
        EXPECT_TRUE(piece(m, i).IsDragDone()) << i;
    }
    EXPECT_EQ(wins, 1);
    m.CheckWinLose();  // a stray check after the end reports nothing more
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(losses, 0);
    EXPECT_EQ(hapticsOf(HapticPreset::LightImpact), 4);
    EXPECT_EQ(std::count(soundLog.begin(), soundLog.end(), TypeSound::SFX_Switch), 4);
}

TEST_F(MemorizeTest, TwoIconsSwappedLoseWhenTheLastIconLocks) {
    UIMemorize& m = begin(0);
    untilPlacing();
    // A wrong slot still locks its piece. After these two swapped drags piece 2 is free, so the
    // level goes on; the verdict comes when it locks, although piece 2 itself is placed correctly.
    dragHome(m, 0, 1);
    dragHome(m, 1, 0);
    EXPECT_EQ(state(), StateGame::Playing);
    dragHome(m, 2, 2);
    EXPECT_EQ(state(), StateGame::GameOver);
}

TEST_F(MemorizeTest, APressAnywhereArmsEveryFreePieceAndReleaseSendsThemBackInHalfASecond) {
    UIMemorize& m = begin(0);
    untilPlacing();
    touchDown({20, 20});  // far from every piece
    frame();
    // Counter 0 plays three pieces, so index 3 is not in use.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(piece(m, i).IsCanDrag()) << i;
    touchUp({20, 20});
    frame();
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(piece(m, i).IsCanDrag()) << i;

    // Dragged halfway up and released away from any slot: back on its lower slot in 0.5 s.
    UIAppMemorize& p = piece(m, 0);
    // The midpoint between the piece and its home slot is far enough from both for the return to
    // be visible.
    eng::Vec2 from = at(p), to = (at(p) + at(home(m, 0))) * 0.5f;
    drag(from, to);
    EXPECT_FALSE(p.IsDragDone());
    seconds(0.25);
    EXPECT_GT(panelDistance(p.transform().position(), p.StartPoint()), 0.1f) << "still on its way";
    // The two waits add up to 0.55 s, slightly more than the half-second return.
    seconds(0.3);
    EXPECT_LT(panelDistance(p.transform().position(), p.StartPoint()), 0.01f);
}

TEST_F(MemorizeTest, AFilledSlotIsIgnoredAndThePieceReturnsOnRelease) {
    UIMemorize& m = begin(0);
    untilPlacing();
    dragHome(m, 0, 0);
    // An assertion that stops the test, since the rest means nothing unless the slot is really
    // taken.
    ASSERT_TRUE(home(m, 0).IsFill);
    UIAppMemorize& other = piece(m, 1);
    drag(at(other), at(home(m, 0)));
    EXPECT_FALSE(other.IsDragDone());
    seconds(0.55);
    EXPECT_LT(panelDistance(other.transform().position(), other.StartPoint()), 0.01f);
    // Only one piece has locked, so the refused drop must not trigger the final check.
    EXPECT_EQ(state(), StateGame::Playing);
}

}  // namespace
