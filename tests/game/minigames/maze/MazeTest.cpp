// The maze through real swipes: every shipped maze is solved by its recorded swipes, the
// swipe reading on a table of angles, turning mid-slide, a touch begun before the game,
// swipes that stop short; the loader's checks on a table of bad files.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "game/minigames/maze/MazeGrids.h"
#include "game/minigames/maze/MazeScene.h"
#include "game/minigames/maze/PlayerMoveInMaze.h"
#include "tests/game/minigames/MiniGameFixture.h"

using namespace game;
using eng::Vec2;

namespace {

// EXPECT rather than ASSERT, because ASSERT needs a function that returns void. A failed load is
// recorded with the loader's message and an empty set comes back, so callers check the size before
// indexing.
MazeGrids shipped() {
    std::string error;
    auto m = MazeGrids::Load(GAME_SOURCE_DIR "/content/minigames/maze.json", error);
    EXPECT_TRUE(m) << error;
    return m ? *m : MazeGrids{};
}

// An open 11 x 11 room, the ball in the middle, the goal in a corner.
MazeGrids room() {
    // Nine free cells each way inside the wall. The start at row 5, column 5 has four free cells
    // on every side, so a swipe in any direction has room to move. "LU" slides to column 1 and
    // then to row 1, where the goal is; row 0 is therefore the top.
    MazeGrid g;
    g.name = "room";
    g.rows.assign(11, "#.........#");
    g.rows.front() = g.rows.back() = "###########";
    g.rows[5][5] = 'S';
    g.rows[1][1] = 'G';
    g.swipes = "LU";
    return {{g}};
}

// Screen pixels. The longest swipes in the angle table go 150 left and 150 down, so from here they
// still end at positive coordinates (120 and 150).
constexpr Vec2 kSwipeFrom{270, 300};

class MazeTest : public minigame_test::MiniGameTest {
protected:
    // Builds the mazes and starts the kind the way its registration does.
    PlayerMoveInMaze& begin(const MazeGrids& mazes) {
        // Every ball gets the session result before the root is activated, because which maze is
        // shown is only asked afterwards. The frame in between lets the activated objects run once
        // before the ball is looked up.
        root_ = &buildMaze(world(), mazes);
        std::vector<PlayerMoveInMaze*> balls;
        root_->getComponentsInChildren<PlayerMoveInMaze>(balls, true);
        for (auto* b : balls) b->_result = sessionResult();
        root_->setActive(true);
        frame();
        PlayerMoveInMaze* ball = mazeBall(*root_, shownMaze(*root_));
        EXPECT_NE(ball, nullptr);
        return *ball;
    }
    // Press, halfway move and lift each get their own frame, so the ball sees a beginning, a move
    // and an end as separate steps. The whole displacement is d, and the velocity can be read as
    // soon as this returns.
    void swipe(Vec2 d, Vec2 from = kSwipeFrom) {
        touchDown(from);
        frame();
        touchMove(from + d * 0.5f);
        frame();
        touchUp(from + d);
        frame();
    }
    // A player's swipe: a little off the axis (an exactly flat one would do nothing).
    void swipe(char dir) {
        // 7 pixels across 120 is about 3.3 degrees, far from the 45 degree borders between
        // directions. 'R' gives (120, -7), for example, which still reads as right.
        const float len = 120, off = 7;
        swipe(dir == 'U' ? Vec2{off, len} : dir == 'D' ? Vec2{-off, -len} : dir == 'L' ? Vec2{-len, off} : Vec2{len, -off});
    }
    Vec2 velocity(PlayerMoveInMaze& b) { return b.gameObject().getComponent<eng::Rigidbody2D>()->velocity(); }
    // Runs until the ball rests against a wall (or the level ends).
    void settle(PlayerMoveInMaze& b) {
        // At most 240 frames, and none once the session has ended. The first three frames cannot
        // end the wait, so a ball is not taken for resting right after the swipe. Reaching the cap
        // reports nothing; the caller's own checks decide.
        for (int i = 0; i < 240 && state() == StateGame::Playing; ++i) {
            frame();
            if (i > 2 && velocity(b).length() < 1e-3f) return;
        }
    }
    eng::GameObject* root_ = nullptr;
};

// The parameter is an index into the shipped mazes, so each maze passes or fails under its own
// test case.
class ShippedMazeTest : public MazeTest, public ::testing::WithParamInterface<int> {};

TEST_P(ShippedMazeTest, TheRecordedSwipesReachTheGoalAndStoppingShortDoesNot) {
    MazeGrids all = shipped();
    ASSERT_LT(std::size_t(GetParam()), all.mazes.size());
    // Only this maze is built, so whichever choice the scene makes, the ball returned by begin()
    // belongs to it.
    MazeGrids one{{all.mazes[std::size_t(GetParam())]}};
    const std::string& swipes = one.mazes[0].swipes;
    PlayerMoveInMaze& ball = begin(one);
    // Plays all but the last swipe. Writing i + 1 < size() instead of i < size() - 1 keeps an
    // empty string from wrapping round to a huge unsigned count.
    for (std::size_t i = 0; i + 1 < swipes.size(); ++i) {
        swipe(swipes[i]);
        settle(ball);
    }
    // A long wait with the ball at rest shows that time alone does not win. Only then does the
    // last swipe decide the test.
    seconds(10);
    EXPECT_EQ(state(), StateGame::Playing) << one.mazes[0].name << ": all but the last swipe";
    swipe(swipes.back());
    settle(ball);
    EXPECT_EQ(state(), StateGame::GameWin) << one.mazes[0].name;
    EXPECT_FALSE(ball.isTouch);
}

// The indices come from the file itself, so a maze added there gets its own case without a change
// here.
std::vector<int> mazeIndices() {
    std::vector<int> out;
    for (std::size_t i = 0; i < shipped().mazes.size(); ++i) out.push_back(int(i));
    return out;
}
INSTANTIATE_TEST_SUITE_P(Shipped, ShippedMazeTest, ::testing::ValuesIn(mazeIndices()));

// Goes through registration and the kind's starter instead of begin(), so the root has to be
// fetched from the registry.
TEST_F(MazeTest, TheKindShowsOneShippedMazeAtRandomAndItsSwipesWin) {
    MazeGrids all = shipped();
    EXPECT_GE(all.mazes.size(), 5u);
    registerMaze(world());
    startKind(TypeLevel::Maze, 3);
    frame();
    eng::GameObject* root = registry().Built(TypeLevel::Maze);
    ASSERT_NE(root, nullptr);
    int shown = shownMaze(*root);
    ASSERT_GE(shown, 0);
    int active = 0;
    // Counts balls that are active together with all their parents, since a ball in a hidden maze
    // may still have its own flag set. Each true adds 1, so exactly one maze may be showing.
    for (std::size_t i = 0; i < all.mazes.size(); ++i) active += mazeBall(*root, int(i))->gameObject().activeInHierarchy();
    EXPECT_EQ(active, 1);
    PlayerMoveInMaze& ball = *mazeBall(*root, shown);
    // Once the session has ended settle() returns without running a frame, so the loop finishes
    // quickly after the win.
    for (char c : all.mazes[std::size_t(shown)].swipes) {
        swipe(c);
        settle(ball);
    }
    EXPECT_EQ(state(), StateGame::GameWin);
}

// The expected velocity is dir times the ball's speed. With a zero dir the ball must keep the rest
// it started in and no vibration may be played.
struct SwipeCase {
    const char* name;
    Vec2 d;               // pixels, y up
    Vec2 dir;             // expected unit direction; zero: no move
    bool haptic;
};

class SwipeAngleTest : public MazeTest, public ::testing::WithParamInterface<SwipeCase> {};

// Reads the velocity straight after the lifting frame, before the ball can cross the room and be
// stopped by a wall.
TEST_P(SwipeAngleTest, SetsTheVelocityTheAngleSays) {
    PlayerMoveInMaze& ball = begin(room());
    swipe(GetParam().d);
    Vec2 v = velocity(ball);
    Vec2 want = GetParam().dir * ball._speed;
    EXPECT_NEAR(v.x, want.x, 1e-4f);
    EXPECT_NEAR(v.y, want.y, 1e-4f);
    EXPECT_EQ(hapticsOf(HapticPreset::LightImpact), GetParam().haptic ? 1 : 0);
}

// The diagonals fix the borders. Measured anticlockwise from the right, 45 degrees is already up,
// 135 is left, 225 is down and 315 is right, so each border belongs to the direction that starts
// there. An exactly flat swipe does nothing, while an exactly vertical one moves the ball.
INSTANTIATE_TEST_SUITE_P(
    Angles, SwipeAngleTest,
    ::testing::Values(SwipeCase{"Up30Right", {173.2f, 100}, {1, 0}, true},
                      SwipeCase{"Up60Right", {100, 173.2f}, {0, 1}, true},
                      SwipeCase{"StraightDown", {0, -150}, {0, -1}, true},
                      SwipeCase{"Down20Left", {-150, -54.6f}, {-1, 0}, true},
                      SwipeCase{"Down30Right", {150, -86.6f}, {1, 0}, true},
                      SwipeCase{"Up45Right", {100, 100}, {0, 1}, true},
                      SwipeCase{"Up45Left", {-100, 100}, {-1, 0}, true},
                      SwipeCase{"Down45Left", {-100, -100}, {0, -1}, true},
                      SwipeCase{"Down45Right", {100, -100}, {1, 0}, true},
                      SwipeCase{"Flat", {200, 0}, {0, 0}, false},
                      SwipeCase{"Zero", {0, 0}, {0, 0}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MazeTest, ASecondSwipeWhileSlidingTurnsAtOnce) {
    PlayerMoveInMaze& ball = begin(room());
    swipe('R');
    frames(3);
    EXPECT_GT(velocity(ball).x, 0);
    eng::Vec3 before = ball.transform().position();
    // Sent without settle(), while the ball is still moving right. The sideways speed must drop to
    // zero, so the new direction replaces the old one and is not added to it.
    swipe('D');
    EXPECT_NEAR(velocity(ball).x, 0, 1e-4f);
    EXPECT_LT(velocity(ball).y, 0);
    frames(2);
    EXPECT_LT(ball.transform().position().y, before.y);
}

TEST_F(MazeTest, ATouchBegunBeforeTheGameIsIgnoredAndTheNextSwipeWorks) {
    touchDown(kSwipeFrom);
    frame();  // the finger is down before the maze exists
    PlayerMoveInMaze& ball = begin(room());
    // (200, 10) would count as a swipe to the right if its beginning had been seen. The ball must
    // stay still and silent, and the leftover touch must not spoil the next full swipe.
    touchUp(kSwipeFrom + Vec2{200, 10});
    frame();
    EXPECT_EQ(velocity(ball).length(), 0) << "an end without a seen beginning";
    EXPECT_EQ(hapticsOf(HapticPreset::LightImpact), 0);
    swipe('L');
    EXPECT_LT(velocity(ball).x, 0);
}

TEST_F(MazeTest, SwipesAfterTheWinAreIgnored) {
    PlayerMoveInMaze& ball = begin(room());
    swipe('L');
    settle(ball);
    swipe('U');
    settle(ball);
    ASSERT_EQ(state(), StateGame::GameWin);
    // Compares with the velocity at the win rather than with zero, so the test does not depend on
    // how the ball is left when the game ends.
    Vec2 v = velocity(ball);
    swipe('D');
    EXPECT_EQ(velocity(ball).y, v.y);
}

struct BadMaze {
    const char* name;
    const char* text;
    const char* message;  // expected part of the error
};

// Needs no world or frames: the loader is called directly on a file.
class MazeFileTest : public ::testing::TestWithParam<BadMaze> {};

TEST_P(MazeFileTest, IsRejectedWithOnePlacedMessage) {
    std::string path = ::testing::TempDir() + "maze-" + GetParam().name + ".json";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load() opens it. The case name in the path keeps the cases from sharing a file.
    std::ofstream(path) << GetParam().text;
    std::string error;
    EXPECT_FALSE(MazeGrids::Load(path, error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

// Adjacent string literals are joined by the compiler, so both arguments must be literals. The
// rows bring their own escaped quotes and commas.
#define MAZE(rows, swipes) "{\"mazes\":[{\"name\":\"m\",\"rows\":[" rows "],\"swipes\":\"" swipes "\"}]}"
// The MAZE cases are small variations on a corridor that "R" would solve. Unsolved swipes left,
// where the ball already lies against the wall. StrangeCell counts cells from zero, so '*' is cell
// 2, and 1e400 is too large for a double, so it fails as JSON before any maze check.
INSTANTIATE_TEST_SUITE_P(
    Bad, MazeFileTest,
    ::testing::Values(
        BadMaze{"NotJson", "{\"mazes\": [", "not valid JSON"},
        BadMaze{"HugeNumber", "{\"mazes\": 1e400}", "not valid JSON"},
        BadMaze{"Empty", "{\"mazes\": []}", "mazes: must not be empty"},
        BadMaze{"UnknownKey", "{\"mazes\":[{\"name\":\"m\",\"rows\":[],\"swipes\":\"R\",\"colour\":1}]}", "colour: unknown key"},
        BadMaze{"Ragged", MAZE("\"#####\",\"#SG#\",\"#####\"", "R"), "rows[1]: every row"},
        BadMaze{"OpenRim", MAZE("\"#####\",\"#SG..\",\"#####\"", "R"), "outer ring"},
        BadMaze{"NoStart", MAZE("\"#####\",\"#.G.#\",\"#####\"", "R"), "one start"},
        BadMaze{"TwoGoals", MAZE("\"#####\",\"#SGG#\",\"#####\"", "R"), "one goal"},
        BadMaze{"Letter", MAZE("\"#####\",\"#S.G#\",\"#####\"", "X"), "'X' is not one of"},
        BadMaze{"Unsolved", MAZE("\"#####\",\"#S.G#\",\"#####\"", "L"), "do not reach the goal"},
        BadMaze{"StrangeCell", MAZE("\"#####\",\"#S*G#\",\"#####\"", "R"), "cell 2 is not one of"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
