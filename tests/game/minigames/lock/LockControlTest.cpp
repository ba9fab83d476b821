// The lock-pattern game through real touches: the demonstration, drawing, the win, and the
// rules of the open end of the path.
#include <gtest/gtest.h>

#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/minigames/lock/LockControl.h"
#include "game/minigames/lock/LockDot.h"
#include "game/minigames/lock/LockPatterns.h"
#include "game/minigames/lock/LockScene.h"
#include "tests/game/minigames/MiniGameFixture.h"

using namespace game;
using eng::Vec3;

namespace {

// The control is built directly from patterns given by the test, which keeps the expected paths
// short and known.
class LockTest : public minigame_test::MiniGameTest {
protected:
    // Builds the game with `patterns` and starts it with `level`.
    LockControl& begin(std::vector<std::string> patterns, int level = 0) {
        // No frame is run here, so a test's own waits cover the demonstration from its start.
        LockPatterns content;
        content.patterns = std::move(patterns);
        LockControl& c = buildLockPattern(world(), content);
        c.Init(level, sessionResult());
        return c;
    }
    Vec3 dot(LockControl& c, int i) { return c._lockDots[std::size_t(i)]->transform().position(); }
    // The demonstration takes one interval per dot of the chosen pattern. With 0.5 s per dot,
    // three dots need 1.5 s and this waits 1.55 s; the 0.05 s carries it past the end.
    void waitForDemonstration(LockControl& c) {
        seconds(LockControl::kShowInterval * double(c._levels[std::size_t(c.LevelId())].size()) + 0.05);
    }
    // Presses on the first dot, slides through the others and keeps the finger down.
    void drawHeld(LockControl& c, const std::string& path) {
        // Turns a digit character into a dot index, so '3' gives 3. The path must not be empty.
        press(dot(c, path[0] - '0'));
        frame();
        for (std::size_t i = 1; i < path.size(); ++i) slide(dot(c, path[i - 1] - '0'), dot(c, path[i] - '0'));
    }
};

TEST_F(LockTest, PatternIndexIsTheCounterModuloThePatternCount) {
    struct Case { int patterns, level, expected; };
    for (Case k : {Case{3, 4, 1}, Case{3, 0, 0}, Case{3, 2, 2}, Case{1, 7, 0}, Case{10, 23, 3}}) {
        std::vector<std::string> ps(std::size_t(k.patterns), "012");
        LockControl& c = begin(ps, k.level);
        EXPECT_EQ(c.LevelId(), k.expected) << k.patterns << " patterns, level " << k.level;
        // The control is removed and a frame is run before the next round builds another one in
        // the same world.
        c.gameObject().destroy();
        frame();
    }
}

TEST_F(LockTest, TouchesDuringTheDemonstrationAreIgnoredAndTheTitleChangesAfterTheLastWait) {
    LockControl& c = begin({"012"});
    std::string before = c._tmpTittle->text();
    drawHeld(c, "012");  // about 0.4 s of drawing while the dots still pulse
    EXPECT_EQ(c.DrawnPass(), "");
    EXPECT_FALSE(c.IsActive());
    release(dot(c, 2));
    // Aims at a fixed moment whatever the drawing has taken: 1.5 - 0.1 + 1/60 is about 1.42 s on
    // the clock, so after 0.45 s it waits 0.97 s more. The title must not have changed yet, and
    // the 0.15 s below lead past the 1.5 s.
    seconds(1.5 - 0.1 - world().clock().realtimeSinceStartup() + 1.0 / 60);
    EXPECT_EQ(c._tmpTittle->text(), before) << "three dots take 1.5 s";
    seconds(0.15);
    EXPECT_TRUE(c.IsActive());
    EXPECT_EQ(c._tmpTittle->text(), LockControl::kRepeatTitle);
    // The dots drawn over during the demonstration must not vibrate either.
    EXPECT_EQ(hapticsOf(HapticPreset::LightImpact), 0);
}

TEST_F(LockTest, DrawingThePatternUnlocksThePadlockAndWins) {
    LockControl& c = begin({"03678"});
    waitForDemonstration(c);
    // The finger is still down when the win is checked, so completing the pattern is enough and no
    // release is needed.
    drawHeld(c, "03678");
    EXPECT_EQ(c.DrawnPass(), "03678");
    EXPECT_EQ(state(), StateGame::GameWin);
    EXPECT_FALSE(c.IsActive());
    EXPECT_EQ(c._imgLock->color, LockControl::kUnlockedColor);
    EXPECT_EQ(c._imgLock->sprite, c._spUnlock);
    EXPECT_EQ(hapticsOf(HapticPreset::LightImpact), 5) << "every selected dot vibrates";
    // Each fixed segment ends on the next dot of the pattern.
    EXPECT_EQ(c._lockDots[3]->lineRenderer()->getPosition(1), dot(c, 6));
}

TEST_F(LockTest, ReleasingAndPressingAgainContinuesThePathFromTheLastDot) {
    LockControl& c = begin({"0125"});
    waitForDemonstration(c);
    drawHeld(c, "01");
    // Ends off the dots, so the line of dot 1 stretches to the finger and its end is no longer on
    // the dot itself.
    slide(dot(c, 1), dot(c, 1) + Vec3{0.3f, -0.5f, 0});  // the free end follows the finger
    EXPECT_NE(c._lockDots[1]->lineRenderer()->getPosition(1), dot(c, 1));
    release(dot(c, 1) + Vec3{0.3f, -0.5f, 0});
    frame();
    EXPECT_EQ(c._lockDots[1]->lineRenderer()->getPosition(1), dot(c, 1)) << "the open end snaps back";
    // The release keeps dot 1 as the current one, which is what lets the next press go on from it.
    EXPECT_EQ(c.CurrentDot(), c._lockDots[1]);

    press(dot(c, 2));  // far from dot 1: connected from it at once
    frame();
    EXPECT_EQ(c.DrawnPass(), "012");
    EXPECT_EQ(c._lockDots[1]->lineRenderer()->getPosition(1), dot(c, 2));
    EXPECT_NE(state(), StateGame::GameWin) << "a prefix does not win";
    slide(dot(c, 2), dot(c, 5));
    EXPECT_EQ(state(), StateGame::GameWin);
}

TEST_F(LockTest, APathLongerThanThePatternNeverWins) {
    LockControl& c = begin({"014"});
    waitForDemonstration(c);
    // The drawn path goes through 012, which is not the pattern, and then becomes 0124. Sharing
    // the start and the last dot with 014 is not enough.
    drawHeld(c, "0124");
    EXPECT_EQ(c.DrawnPass(), "0124");
    EXPECT_EQ(state(), StateGame::Playing);
}

TEST_F(LockTest, TheOpenEndIgnoresItselfAndAnEarlierDotEndsThePath) {
    LockControl& c = begin({"01258"});
    waitForDemonstration(c);
    drawHeld(c, "012");
    frames(10);  // resting on the open end adds nothing
    EXPECT_EQ(c.DrawnPass(), "012");
    // Going back to dot 1 adds it a second time and closes dot 2. The path now ends on dot 1,
    // which already has its connection to dot 2, so dots 4 and 5 find nothing to attach to.
    slide(dot(c, 2), dot(c, 1));
    EXPECT_EQ(c.DrawnPass(), "0121");
    EXPECT_TRUE(c._lockDots[2]->IsConnected());
    slide(dot(c, 1), dot(c, 4));
    slide(dot(c, 4), dot(c, 5));
    EXPECT_EQ(c.DrawnPass(), "0121") << "nothing connects from a connected dot";
    EXPECT_EQ(state(), StateGame::Playing);
}

TEST_F(LockTest, RegisteredStarterBuildsAndStartsTheShippedContent) {
    registerLockPattern(world());
    startKind(TypeLevel::Lock, 11);
    auto* root = world().find(kLockPatternRoot);
    ASSERT_NE(root, nullptr);
    auto* c = root->getComponent<LockControl>();
    // The number of patterns is read from the loaded content, so the test holds when patterns are
    // added to the file.
    EXPECT_EQ(c->LevelId(), 11 % int(c->_levels.size()));
    waitForDemonstration(*c);
    // Draws whatever pattern the level selected, read from the control's own list.
    drawHeld(*c, c->_levels[std::size_t(c->LevelId())]);
    EXPECT_EQ(state(), StateGame::GameWin);
}

}  // namespace
