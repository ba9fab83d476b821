// Match them through real strokes: every shipped layout is won by its recorded stroke and a
// missed stroke keeps playing; strokes begun on a ball or made over objects, a one-point
// line, two balls meeting without the main one, a ball resting on a line, the one win; the
// loader's checks on a table of bad files.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "game/minigames/matchthem/Line.h"
#include "game/minigames/matchthem/LoveBall.h"
#include "game/minigames/matchthem/MatchLayouts.h"
#include "game/minigames/matchthem/MatchThemControl.h"
#include "game/minigames/matchthem/MatchThemScene.h"
#include "game/minigames/matchthem/StrokeCheck.h"
#include "tests/game/minigames/MiniGameFixture.h"

using namespace game;
using eng::Vec2;
using eng::Vec3;

namespace {

// If loading fails, the loader's message is reported as a test failure and an empty set comes
// back.
MatchLayouts shipped() {
    std::string error;
    auto m = MatchLayouts::Load(GAME_SOURCE_DIR "/content/minigames/matchthem.json", error);
    EXPECT_TRUE(m) << error;
    return m ? *m : MatchLayouts{};
}

Vec3 at(Vec2 p) { return {p.x, p.y, 0}; }

// Touches go through the real input, and the balls are then left to the physics, so the tests wait
// in game time and read positions from the scene.
class MatchThemTest : public minigame_test::MiniGameTest {
protected:
    // The balls hang still after this; they start to fall when a stroke that drew a line is
    // released.
    MatchThemControl& begin(const MatchLayouts& layouts, int level = 0) {
        MatchThemControl& c = buildMatchThem(world(), layouts);
        c.Init(level, sessionResult());
        frame();
        return c;
    }
    // Presses on the first point, slides through the others, lifts.
    void stroke(const std::vector<Vec2>& path) {
        press(at(path[0]));
        frame();
        // Each leg takes 0.1 s whatever its length, so a long leg is drawn faster than a short
        // one.
        for (std::size_t i = 1; i < path.size(); ++i) slide(at(path[i - 1]), at(path[i]), 0.1f);
        release(at(path.back()));
        frame();
    }
    // Plays until the level is no longer playing or `s` seconds have passed.
    void playFor(double s) {
        // Counts 60 frames to the second, so 10 means at most 600 frames. The loop ends in the
        // frame that decides the game.
        for (int i = 0; i < int(s * 60) && state() == StateGame::Playing; ++i) frame();
    }
    // Searches the control's children, where the strokes live as Line components. A cancelled
    // stroke is gone from this list, and an empty list means nothing was drawn.
    std::vector<Line*> lines(MatchThemControl& c) {
        std::vector<Line*> out;
        c.gameObject().getComponentsInChildren<Line>(out);
        return out;
    }
    // Counts direct children named "FxWin", so a second burst for the same win would show up as 2.
    int effects(MatchThemControl& c) {
        int n = 0;
        for (std::size_t i = 0; i < c.gameObject().childCount(); ++i) n += c.gameObject().child(i).name() == "FxWin";
        return n;
    }
    // The index follows the order of the balls in the layout.
    Vec3 ballAt(MatchThemControl& c, std::size_t i) { return c.Balls()[i]->gameObject().transform().position(); }
};

// The parameter is both the layout's index and the level it is started with.
class ShippedMatchTest : public MatchThemTest, public ::testing::WithParamInterface<int> {};

TEST_P(ShippedMatchTest, TheRecordedStrokeBringsTheBallsTogether) {
    static MatchLayouts all = shipped();
    const MatchLayout& m = all.layouts[std::size_t(GetParam())];
    MatchThemControl& c = begin(all, GetParam());
    stroke(m.stroke);
    // Ten seconds is also the limit that checkStrokes names for a recorded stroke.
    playFor(10);
    EXPECT_EQ(state(), StateGame::GameWin) << m.name;
    EXPECT_FALSE(c.IsActive());
    playFor(2);  // the balls roll on against each other
    EXPECT_EQ(effects(c), 1) << "one win, one burst of hearts";
}

TEST_F(MatchThemTest, AMissedStrokeDropsTheBallsAndKeepsPlaying) {
    MatchThemControl& c = begin(shipped());  // "Slide": the main ball must roll right into the cup
    stroke({{0.5f, 1}, {1.5f, 0.5f}});       // off to the right of where the ball falls
    seconds(10);
    EXPECT_EQ(state(), StateGame::Playing);
    EXPECT_TRUE(c.IsActive());
    // The control is still active here: losing the main ball does not end the game.
    EXPECT_LT(ballAt(c, 0).y, -5) << "the main ball fell past the screen";
    EXPECT_EQ(effects(c), 0);
}

TEST_F(MatchThemTest, ACancelledStrokeIsDroppedAndTheNextStrokeStillWins) {
    static MatchLayouts all = shipped();
    const MatchLayout& m = all.layouts[0];
    MatchThemControl& c = begin(all);
    // Where the ball hangs before any stroke, kept for an exact comparison after the cancel.
    Vec3 hanging = ballAt(c, 0);
    press(at(m.stroke[0]));
    frame();
    // Draws the first leg only. The loader asks for at least 2 points, so stroke[1] exists.
    slide(at(m.stroke[0]), at(m.stroke[1]), 0.1f);
    world().input().touchCancel(0);  // a system screen covers the game under the finger
    frame();
    // Two seconds would be plenty for a released ball to fall away, so an unchanged position means
    // the balls were never let go.
    seconds(2);
    EXPECT_TRUE(lines(c).empty()) << "a cancel is no release: its line goes";
    EXPECT_EQ(ballAt(c, 0), hanging) << "and the balls keep hanging";
    // The full stroke is drawn from its start again and must win, so the cancelled one leaves
    // nothing behind that blocks it.
    stroke(m.stroke);
    playFor(10);
    EXPECT_EQ(state(), StateGame::GameWin);
}

// Two balls far apart over nothing: `main` says which one is the main ball.
MatchLayouts pair(bool firstIsMain, bool secondIsMain) {
    MatchLayout m;
    m.name = "pair";
    // Built in code and not loaded, which allows a pair without any main ball; the loader would
    // reject that layout.
    m.balls = {{-1.3f, 1.6f, firstIsMain}, {1.3f, 1.6f, secondIsMain}};
    m.boxes = {{0, -3, 1.5f, 0.6f, 0}};
    // A wide V below both balls. Under the left ball at x = -1.3 the line is at about y = 0.36,
    // well below the ball at 1.6, so both fall onto the slopes and roll to the middle.
    m.stroke = {{-2.4f, 1}, {0, -0.4f}, {2.4f, 1}};
    return {{m}};
}

// The expected state follows from which of the two balls is marked as the main one.
struct Meeting {
    const char* name;
    bool firstIsMain, secondIsMain;
    StateGame after;
};

class MeetingTest : public MatchThemTest, public ::testing::WithParamInterface<Meeting> {};

TEST_P(MeetingTest, TwoBallsMeetingWinOnlyWhenOneIsTheMainBall) {
    MatchLayouts layouts = pair(GetParam().firstIsMain, GetParam().secondIsMain);
    MatchThemControl& c = begin(layouts);
    stroke(layouts.layouts[0].stroke);  // a bowl: they roll together
    seconds(4);
    // Two radii is the distance of touching balls, with 0.05 of play. This proves that they did
    // meet, so a state of Playing is due to the missing main ball and not to a stroke that failed.
    EXPECT_LT(eng::Vec3::distance(ballAt(c, 0), ballAt(c, 1)), 2 * MatchLayout::kBallRadius + 0.05f);
    EXPECT_EQ(state(), GetParam().after);
    EXPECT_EQ(effects(c), GetParam().after == StateGame::GameWin ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, MeetingTest,
                         ::testing::Values(Meeting{"NeitherMain", false, false, StateGame::Playing},
                                           Meeting{"SecondMain", false, true, StateGame::GameWin}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MatchThemTest, ABallCanRestOnALineWithoutWinning) {
    MatchThemControl& c = begin(pair(true, false));
    // The line ends at x = -0.4, while the second ball hangs at 1.3 and has nothing under it.
    stroke({{-2.2f, 0.8f}, {-0.4f, 0.8f}});  // flat, under the main ball only
    seconds(3);
    EXPECT_EQ(state(), StateGame::Playing);
    // A resting ball's centre is one radius above the line at 0.8. The main ball touches the line
    // for good here, so contact with a line must not count as a meeting.
    EXPECT_NEAR(ballAt(c, 0).y, 0.8f + MatchLayout::kBallRadius, 0.08f) << "resting on the line";
    EXPECT_NEAR(ballAt(c, 0).x, -1.3f, 0.1f);
    EXPECT_LT(ballAt(c, 1).y, -5) << "the other ball fell";
}

TEST_F(MatchThemTest, AStrokeBegunOnABallStartsWhereTheFingerLeavesIt) {
    MatchThemControl& c = begin(pair(true, false));
    press({-1.3f, 1.6f, 0});  // on the main ball
    frame();
    // The finger starts on the ball's centre and leaves it to the right at the same height, so the
    // first point kept should lie just past the right edge.
    slide({-1.3f, 1.6f, 0}, {0.5f, 1.6f, 0}, 0.05f);
    // ASSERT, because the line's points are read by reference from the first entry.
    ASSERT_EQ(lines(c).size(), 1u);
    const auto& pts = lines(c)[0]->Points();
    ASSERT_GE(pts.size(), 5u);
    for (Vec2 p : pts) EXPECT_GE(Vec2::distance(p, {-1.3f, 1.6f}), MatchLayout::kBallRadius) << "no point on the ball";
    // The 0.06 is the most that may be lost between the ball's edge and the first point.
    EXPECT_LT(pts.front().x, -1.3f + MatchLayout::kBallRadius + 0.06f) << "begins at the ball's edge";
    for (std::size_t i = 1; i < pts.size(); ++i) EXPECT_GE(Vec2::distance(pts[i - 1], pts[i]), Line::kMinPointSpacing - 1e-5f);
    release({0.5f, 1.6f, 0});
    frame();
    // The collider is checked only after the release, with the stroke finished.
    EXPECT_TRUE(lines(c)[0]->HasCollider());
}

TEST_F(MatchThemTest, AStrokeMadeOverObjectsDrawsNothingAndDropsNothing) {
    MatchThemControl& c = begin(pair(true, false));
    // The box is 1.5 wide around x = 0, so it reaches from -0.75 to 0.75 and the stroke from -0.6
    // to 0.6 never leaves it.
    stroke({{-0.6f, -3}, {0.6f, -3}});  // along the box
    // Both ends are about 0.14 from the ball's centre at (1.3, 1.6).
    stroke({{1.2f, 1.5f}, {1.4f, 1.7f}});  // within the second ball
    seconds(2);
    EXPECT_TRUE(lines(c).empty());
    // With no line drawn, the release must not let the balls go, even after two such strokes.
    EXPECT_NEAR(ballAt(c, 0).y, 1.6f, 1e-4f) << "still hanging";
    EXPECT_NEAR(ballAt(c, 1).y, 1.6f, 1e-4f);
}

// A stroke too short for a collider; `points` says how many points its line is expected to keep.
struct ShortStroke {
    const char* name;
    std::vector<Vec2> path;
    std::size_t points;  // kept by the line
};

class ShortStrokeTest : public MatchThemTest, public ::testing::WithParamInterface<ShortStroke> {};

TEST_P(ShortStrokeTest, LeavesALineWithoutAColliderAndStillDropsTheBalls) {
    MatchThemControl& c = begin(pair(true, false));
    stroke(GetParam().path);
    // The line exists even when it has no points, which sets these strokes apart from those made
    // over objects, where no line is left at all.
    ASSERT_EQ(lines(c).size(), 1u);
    EXPECT_EQ(lines(c)[0]->Points().size(), GetParam().points);
    EXPECT_FALSE(lines(c)[0]->HasCollider());
    seconds(2);
    // The balls hang at 1.6 and nothing is in their way, so being below 0 after two seconds means
    // that they fell.
    EXPECT_LT(ballAt(c, 0).y, 0) << "the release dropped the balls";
    EXPECT_FALSE(c.Drawing());
    stroke({{-2, -1}, {-1, -1.5f}});  // the next stroke is a line of its own
    // The short line stays in the scene, so the new one is the second entry, and this one is long
    // enough for a collider.
    EXPECT_EQ(lines(c).size(), 2u);
    EXPECT_TRUE(lines(c)[1]->HasCollider());
}

// The tap stays on one spot and keeps its single point. The other stroke never gets further than
// 0.13 from the origin and keeps none.
INSTANTIATE_TEST_SUITE_P(Cases, ShortStrokeTest,
                         ::testing::Values(ShortStroke{"Tap", {{1, -2}, {1, -2}}, 1},
                                           ShortStroke{"NearTheOrigin", {{0.05f, 0}, {0.12f, 0.05f}}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Indices 0 to n - 1 of the content file's layouts, so a new layout is tested as soon as it is in
// the file.
std::vector<int> layoutIndices() {
    std::vector<int> out;
    for (std::size_t i = 0; i < shipped().layouts.size(); ++i) out.push_back(int(i));
    return out;
}
INSTANTIATE_TEST_SUITE_P(Shipped, ShippedMatchTest, ::testing::ValuesIn(layoutIndices()));


TEST(MatchStrokeCheckTest, NamesTheFirstLayoutWhoseStrokeDoesNotWin) {
    MatchLayouts layouts = shipped();
    ASSERT_GE(layouts.layouts.size(), 2u);
    // An empty text means that every recorded stroke wins. This is checked first, so the failure
    // below can only come from the stroke that is replaced.
    EXPECT_EQ(checkStrokes(layouts, "m.json"), "");
    // A well-formed stroke that no ball can land on. The message counts layouts from 0, so the
    // second one is layouts[1].
    layouts.layouts[1].stroke = {{-2.5f, -4}, {-2, -4.2f}};  // far below the balls
    EXPECT_EQ(checkStrokes(layouts, "m.json"),
              "m.json: layouts[1]: stroke: does not bring the main ball to another ball within 10 s");
}

// The name goes into the temporary file's name and the test's name, so it must be unique and made
// of letters, digits or underscores.
struct BadMatch {
    const char* name;
    const char* layout;   // one layout object; empty: no layouts at all
    const char* message;  // expected part of the error
};

class MatchFileTest : public ::testing::TestWithParam<BadMatch> {};

TEST_P(MatchFileTest, IsRejectedWithOnePlacedMessage) {
    std::string path = ::testing::TempDir() + "match-" + GetParam().name + ".json";
    std::string layout = GetParam().layout;
    // An empty layout text stands for a file with an empty list; other texts are wrapped as its
    // single layout. The temporary stream closes at the end of the statement, before Load reads
    // the file.
    std::ofstream(path) << (layout.empty() ? std::string("{\"layouts\": []}") : "{\"layouts\": [" + layout + "]}");
    std::string error;
    EXPECT_FALSE(MatchLayouts::Load(path, error));
    // The path must be followed directly by the place, which begins with "layouts" in all of these
    // cases.
    EXPECT_NE(error.find(path + ": layouts"), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

// A valid pair with the main ball at (-1, 1) and the other at (1, 1). It ends with a comma so that
// more keys can follow, while STROKE has none and can close the object.
#define TWO_BALLS "\"name\":\"m\",\"balls\":[{\"x\":-1,\"y\":1,\"main\":true},{\"x\":1,\"y\":1}],"
#define STROKE "\"stroke\":[[-2,0],[2,0]]"
// Each case breaks one rule of an otherwise complete layout. The box at (1, 0.7) lies right under
// the second ball, and StrokeOnBall starts at (-1, 1), the centre of the main ball. For UnknownKey
// the extra key comes after a layout that would have loaded without it.
INSTANTIATE_TEST_SUITE_P(
    Bad, MatchFileTest,
    ::testing::Values(
        BadMatch{"Empty", "", "layouts: must not be empty"},
        BadMatch{"OneBall", "{\"name\":\"m\",\"balls\":[{\"x\":0,\"y\":0,\"main\":true}]," STROKE "}", "two or three balls"},
        BadMatch{"NoMain", "{\"name\":\"m\",\"balls\":[{\"x\":-1,\"y\":0},{\"x\":1,\"y\":0}]," STROKE "}", "exactly one ball is the main one"},
        BadMatch{"BallsTouch", "{\"name\":\"m\",\"balls\":[{\"x\":0,\"y\":0,\"main\":true},{\"x\":0.5,\"y\":0}]," STROKE "}", "balls[1]: touches balls[0]"},
        BadMatch{"BallOnBox", "{" TWO_BALLS "\"boxes\":[{\"x\":1,\"y\":0.7,\"w\":1,\"h\":0.2,\"angle\":30}]," STROKE "}", "balls[1]: lies on an obstacle"},
        BadMatch{"BallInCupWall", "{" TWO_BALLS "\"cups\":[{\"x\":0.5,\"y\":0.5,\"w\":0.8,\"h\":1}]," STROKE "}", "lies on an obstacle"},
        BadMatch{"BallUnderTitle", "{\"name\":\"m\",\"balls\":[{\"x\":-1,\"y\":4,\"main\":true},{\"x\":1,\"y\":1}]," STROKE "}", "balls[0].y: must be between"},
        BadMatch{"BoxTurnedTooFar", "{" TWO_BALLS "\"boxes\":[{\"x\":0,\"y\":-3,\"w\":1,\"h\":0.2,\"angle\":400}]," STROKE "}", "angle: must be between"},
        BadMatch{"BoxMissingSize", "{" TWO_BALLS "\"boxes\":[{\"x\":0,\"y\":-3}]," STROKE "}", "boxes[0]: needs x, y, w and h"},
        BadMatch{"OnePointStroke", "{" TWO_BALLS "\"stroke\":[[0,0]]}", "stroke: must be a list of 2 to 200"},
        BadMatch{"StrokeOffScreen", "{" TWO_BALLS "\"stroke\":[[0,0],[7,0]]}", "stroke[1]: must lie on the screen"},
        BadMatch{"StrokeOnBall", "{" TWO_BALLS "\"stroke\":[[-1,1],[0,0]]}", "stroke: begins on a ball"},
        BadMatch{"UnknownKey", "{" TWO_BALLS STROKE ",\"colour\":1}", "colour: unknown key"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
