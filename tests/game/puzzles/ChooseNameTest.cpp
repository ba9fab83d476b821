// The choose-name puzzle through real taps: two or three turns by the kind's counter, each
// a different character, right names winning, a wrong tap losing, and the button's pulse
// and feedback on every tap, also after the level has ended.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/chat/CharacterCatalogue.h"
#include "game/chat/ConversationCatalogue.h"
#include "game/puzzles/choosename/ChooseNameScene.h"
#include "game/puzzles/choosename/UIChooseName.h"
#include "tests/game/puzzles/PuzzleFixture.h"

using namespace game;
using namespace game::puzzles;

namespace {

// Plays the choose-name puzzle by touching its two option buttons, then reads back the picture,
// the labels and the session state. The begin helper builds a puzzle and initialises it with a
// counter, rightButton works out the answer from the puzzle's own character records, and tap sends
// one press and release. Tests that build several puzzles in one world seed the random generator
// before begin and destroy the puzzle afterwards, so each seed gets its own draw and leaves
// nothing on screen for the next.
class ChooseNameTest : public puzzle_test::PuzzleTest {
protected:
    UIChooseName& begin(int counter) {
        UIChooseName& g =
            buildChooseName(world(), shipped<CharacterCatalogue>(ConversationCatalogue::kCharactersFile));
        g.Init(counter, sessionResult());
        frame();
        return g;
    }
    void tap(UIChooseName& g, int k) {
        // The point is read once, before the press, so press and release land on the same pixel
        // even if the button is pulsing.
        eng::Vec2 p = at(*g._tmpOptions[std::size_t(k)]);
        touchDown(p);
        frame();
        touchUp(p);
        frame();
    }
    // The button whose label reads the right name of the character on show.
    int rightButton(UIChooseName& g) {
        const std::string& name = g._characterInfos[std::size_t(g._idApp)].Name;
        // Only the first label is compared, so the answer 1 relies on one of the two buttons
        // carrying the right name.
        return g._tmpOptions[0]->text() == name ? 0 : 1;
    }
    std::string picture(UIChooseName& g) { return g._appIcon->sprite.definition()->source; }
};

struct TurnCase {
    int counter, turns;
};
class ChooseNameTurnsTest : public ChooseNameTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(ChooseNameTurnsTest, RightNamesForEveryDifferentCharacterWin) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        world().random().seed(seed);
        UIChooseName& g = begin(GetParam().counter);
        std::set<std::string> shown;
        for (int turn = 0; turn < GetParam().turns; ++turn) {
            ASSERT_EQ(state(), StateGame::Playing) << "seed " << seed << " turn " << turn;
            shown.insert(picture(g));
            // Indexing by turn rather than by _idApp also requires the characters to be played in
            // list order, starting at entry 0.
            const CharacterInfo& c = g._characterInfos[std::size_t(turn)];
            int right = rightButton(g);
            EXPECT_EQ(g._tmpOptions[std::size_t(1 - right)]->text(), c.WrongName);
            tap(g, right);
        }
        EXPECT_EQ(state(), StateGame::GameWin) << "seed " << seed;
        // The set drops repeats, so three turns that showed one picture twice would leave 2 here
        // instead of 3.
        EXPECT_EQ(int(shown.size()), GetParam().turns) << "no character twice, seed " << seed;
        g.gameObject().destroy();
        // The win stays in the shared manager after the puzzle is gone; without this reset the
        // next seed would fail its first Playing check.
        manager->StateGame = StateGame::Playing;
        frame();
    }
}

// Counters 1 and 2 sit on either side of the step from two turns to three, and 7 shows that the
// number does not keep growing.
INSTANTIATE_TEST_SUITE_P(ByCounter, ChooseNameTurnsTest,
                         ::testing::Values(TurnCase{0, 2}, TurnCase{1, 2}, TurnCase{2, 3}, TurnCase{7, 3}));

TEST_F(ChooseNameTest, BothButtonsCarryTheRightNameOverSeveralSeeds) {
    std::set<int> sides;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        world().random().seed(seed);
        UIChooseName& g = begin(0);
        sides.insert(rightButton(g));
        EXPECT_EQ(g._idRight, rightButton(g));
        g.gameObject().destroy();
        frame();
    }
    // Both 0 and 1 must turn up among the twelve seeds.
    EXPECT_EQ(sides.size(), 2u) << "the right name always on the same button";
}

TEST_F(ChooseNameTest, AWrongTapInTheLastTurnLosesAndLaterTapsOnlyPulse) {
    UIChooseName& g = begin(2);
    // Counter 2 gives three turns, so two right taps leave exactly the last one open.
    tap(g, rightButton(g));
    tap(g, rightButton(g));
    ASSERT_EQ(state(), StateGame::Playing);
    std::string last = picture(g);
    tap(g, 1 - rightButton(g));
    EXPECT_EQ(state(), StateGame::GameOver);
    EXPECT_EQ(hapticsOf(HapticPreset::LightImpact), 3);

    // The right button is used on purpose: if taps still counted, this one could change the result
    // or the picture.
    int right = rightButton(g);
    tap(g, right);  // the level is over: the tap pulses and sounds, nothing else
    EXPECT_EQ(state(), StateGame::GameOver);
    EXPECT_EQ(picture(g), last);
    EXPECT_EQ(hapticsOf(HapticPreset::LightImpact), 4);
    EXPECT_EQ(std::count(soundLog.begin(), soundLog.end(), TypeSound::SFX_Switch), 4);
    // Read straight after the tap, while the pulse is still running. The scale belongs to the
    // label's parent, not to the label itself.
    EXPECT_GT(g._tmpOptions[std::size_t(right)]->transform().parent()->localScale().x, 1.0f);
}

TEST_F(ChooseNameTest, ATapPulsesItsButtonToATenthLargerAndBackInHalfASecond) {
    UIChooseName& g = begin(0);
    eng::Transform& body = *g._tmpOptions[0]->transform().parent();
    eng::Transform& other = *g._tmpOptions[1]->transform().parent();
    eng::Vec2 p = at(*g._tmpOptions[0]);
    touchDown(p);
    frame();
    touchUp(p);
    // This is the middle of the half-second pulse, where the scale peaks at 1.1; the next wait
    // brings the total to 0.55 s, just past its end.
    seconds(0.25);
    EXPECT_NEAR(body.localScale().x, 1.1f, 0.02f);
    EXPECT_FLOAT_EQ(other.localScale().x, 1.0f);
    seconds(0.3);
    EXPECT_NEAR(body.localScale().x, 1.0f, 0.001f);
}

}  // namespace
