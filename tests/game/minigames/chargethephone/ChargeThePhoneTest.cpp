// Charge the phone through real drags: every shipped maze is won along its solution and
// lost along its wrong path; what comes before the plug, jumps, the 0.15 cable spacing,
// lifting the finger; the loader's checks on a table of bad files.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "game/minigames/chargethephone/ChargeMazes.h"
#include "game/minigames/chargethephone/ChargeThePhoneControl.h"
#include "game/minigames/chargethephone/ChargeThePhoneScene.h"
#include "tests/game/minigames/MiniGameFixture.h"

using namespace game;
using eng::Vec2;
using eng::Vec3;

namespace {

// Plays the charging mini-game with simulated fingers and checks how the plug, the cable and the
// session respond, then feeds the content loader broken files. Most tests build the control
// directly through begin(), from either the shipped mazes or the small hand-made one, and move
// with drag() and tap(). A win or loss travels from the control through the session result to
// state(). A load failure here is reported as a test failure and yields an empty set.
ChargeMazes shipped() {
    std::string error;
    auto m = ChargeMazes::Load(GAME_SOURCE_DIR "/content/minigames/chargethephone.json", error);
    EXPECT_TRUE(m) << error;
    return m ? *m : ChargeMazes{};
}

// The plug low on the left, one wall across the middle, the socket up on the right.
ChargeMazes small() {
    ChargeMaze m;
    m.name = "small";
    m.plug = {-1.5f, -3};
    m.socket = {1.5f, 2};
    // Given as centre and size: x from -1 to 1 and y from -0.2 to 0.2. That leaves x = 1.5 open,
    // where the winning drag goes up to the socket.
    m.walls = {{0, 0, 2, 0.4f}};
    return {{m}};
}

Vec3 at(Vec2 p) { return {p.x, p.y, 0}; }

class ChargeThePhoneTest : public minigame_test::MiniGameTest {
protected:
    // Bypasses the registry, so any set of mazes can be used. The frame after Init lets the
    // control settle before the first touch.
    ChargeThePhoneControl& begin(const ChargeMazes& mazes, int level = 0) {
        ChargeThePhoneControl& c = buildChargeThePhone(world(), mazes);
        c.Init(level, sessionResult());
        frame();
        return c;
    }
    // Presses on the first point, slides through the others, lifts.
    void drag(const std::vector<Vec2>& path) {
        press(at(path[0]));
        frame();
        for (std::size_t i = 1; i < path.size() && state() == StateGame::Playing; ++i)
            slide(at(path[i - 1]), at(path[i]), 0.1f);
        release(at(path.back()));
        frame();
    }
    // The frame between press and release lets the control see the finger at this point without
    // any slide towards it.
    void tap(Vec2 p) {
        press(at(p));
        frame();
        release(at(p));
        frame();
    }
    eng::LineRenderer& cable(ChargeThePhoneControl& c) {
        return *c.Shown()->getComponentInChildren<eng::LineRenderer>();
    }
    Vec3 plugAt(ChargeThePhoneControl& c) { return c.Shown()->findChild("ElectricPlug")->transform().position(); }
};

class ShippedChargeTest : public ChargeThePhoneTest, public ::testing::WithParamInterface<int> {
protected:
    const ChargeMaze& maze() {
        // Loaded once and shared by all the parameters, which also keeps the returned reference
        // valid.
        static ChargeMazes all = shipped();
        return all.mazes[std::size_t(GetParam())];
    }
};

TEST_P(ShippedChargeTest, TheSolutionReachesTheSocket) {
    begin(shipped(), GetParam());
    drag(maze().solution);
    EXPECT_EQ(state(), StateGame::GameWin) << maze().name;
    EXPECT_EQ(hapticsOf(HapticPreset::Success), 1);
}

TEST_P(ShippedChargeTest, TheWrongPathEndsOnAWall) {
    begin(shipped(), GetParam());
    drag(maze().wrong);
    EXPECT_EQ(state(), StateGame::GameOver) << maze().name;
    EXPECT_EQ(hapticsOf(HapticPreset::Failure), 1);
}

// One index for each maze in the file, so a maze added there is tested without a change here.
std::vector<int> mazeIndices() {
    std::vector<int> out;
    for (std::size_t i = 0; i < shipped().mazes.size(); ++i) out.push_back(int(i));
    return out;
}
INSTANTIATE_TEST_SUITE_P(Shipped, ShippedChargeTest, ::testing::ValuesIn(mazeIndices()));

TEST_F(ChargeThePhoneTest, TheKindShowsTheCounterModuloTheLayouts) {
    ChargeMazes all = shipped();
    ASSERT_GE(all.mazes.size(), 6u);
    registerChargeThePhone(world());
    // One more than the number of layouts wraps to index 1: with 6 layouts, 7 % 6 = 1.
    startKind(TypeLevel::ChargeThePhone, int(all.mazes.size()) + 1);
    auto* c = registry().Built(TypeLevel::ChargeThePhone)->getComponent<ChargeThePhoneControl>();
    EXPECT_EQ(c->Shown(), c->_allLevels[1].get());
    EXPECT_FALSE(c->_allLevels[0]->activeSelf());
    drag(all.mazes[1].solution);
    EXPECT_EQ(state(), StateGame::GameWin);
}

TEST_F(ChargeThePhoneTest, WallAndSocketDoNothingBeforeThePlugIsPickedUp) {
    ChargeThePhoneControl& c = begin(small());
    tap({0, 0});     // the wall
    tap({1.5f, 2});  // the socket
    // Begins on the socket and crosses the wall, so even a slide over both has no effect while the
    // plug is not held.
    drag({{1.5f, 2}, {0, 0}, {-1, 0}});
    EXPECT_EQ(state(), StateGame::Playing);
    EXPECT_FALSE(c.HoldsPlug());
    // Two points are what the cable has at rest.
    EXPECT_EQ(cable(c).positionCount(), 2) << "no cable drawn without the plug";
    EXPECT_TRUE(hapticLog.empty());

    // The ignored touches leave the maze playable: a drag that begins on the plug still wins.
    drag({{-1.5f, -3}, {1.5f, -1}, {1.5f, 2}});
    EXPECT_EQ(state(), StateGame::GameWin);
}

TEST_F(ChargeThePhoneTest, APressThatJumpsOntoAWallLosesAtOnce) {
    ChargeThePhoneControl& c = begin(small());
    // Picks up the plug and stops at y = -2, well below the wall.
    drag({{-1.5f, -3}, {-1.5f, -2}});
    // The plug remains held after the finger is lifted, which is why the next press counts as a
    // move.
    ASSERT_TRUE(c.HoldsPlug());
    tap({0.5f, 0});  // lifted, then put down on the wall without sliding there
    EXPECT_EQ(state(), StateGame::GameOver);
    EXPECT_FALSE(c.IsActive());
    // The finger is at y = 0, so the plug's height is just the negative offset.
    EXPECT_EQ(plugAt(c).y, -ChargeThePhoneControl::kPlugBelowFinger) << "the plug still follows on the last frame";
}

TEST_F(ChargeThePhoneTest, TheCableGainsPointsOnlyEvery015WhileThePlugFollowsEveryMove) {
    ChargeThePhoneControl& c = begin(small());
    press(at({-1.5f, -3}));
    frame();
    // Counted after the press, so points the press itself adds are not mistaken for movement.
    int start = cable(c).positionCount();
    Vec2 finger{-1.5f, -3};
    for (int i = 0; i < 12; ++i) {  // 0.06 a frame: 0.72 in all
        finger.x += 0.06f;
        moveTo(at(finger));
        frame();
        Vec3 plug = plugAt(c);
        EXPECT_NEAR(plug.x, finger.x, 1e-4f);
        EXPECT_NEAR(plug.y, finger.y - ChargeThePhoneControl::kPlugBelowFinger, 1e-4f);
    }
    auto& pts = cable(c).positions();
    // A point is due once the finger is 0.15 from the last one. At 0.06 a frame that happens on
    // every third move, at 0.18, so 12 moves give about 4 points and not 12.
    ASSERT_GE(int(pts.size()), start + 4);
    EXPECT_LE(int(pts.size()), start + 1 + 5);
    // Starts one past `start` so that both ends of each measured segment were added by the slide.
    // The small tolerance absorbs float rounding.
    for (std::size_t i = std::size_t(start) + 1; i < pts.size(); ++i)
        EXPECT_GE(Vec3::distance(pts[i - 1], pts[i]), ChargeThePhoneControl::kMinPointSpacing - 1e-5f);
}

TEST_F(ChargeThePhoneTest, LiftingKeepsPlugAndCableAndTheNextPressMovesThePlugThere) {
    ChargeThePhoneControl& c = begin(small());
    drag({{-1.5f, -3}, {-1.5f, -2}});
    Vec3 plug = plugAt(c);
    int points = cable(c).positionCount();
    // Thirty frames without a finger must change neither the plug nor the cable.
    frames(30);
    EXPECT_EQ(plugAt(c), plug);
    EXPECT_EQ(cable(c).positionCount(), points);
    press(at({-2, 1.5f}));  // far away, off every collider
    frame();
    EXPECT_NEAR(plugAt(c).x, -2, 1e-4f);
    EXPECT_NEAR(plugAt(c).y, 1.5f - ChargeThePhoneControl::kPlugBelowFinger, 1e-4f);
    Vec3 last = cable(c).getPosition(cable(c).positionCount() - 1);
    EXPECT_NEAR(last.x, -2, 1e-4f);
    EXPECT_NEAR(last.y, 1.5f, 1e-4f);
    // The jump is not filled in with points at the usual spacing: it adds exactly one.
    EXPECT_EQ(cable(c).positionCount(), points + 1) << "one straight segment from the old end";
    EXPECT_EQ(state(), StateGame::Playing);
}

struct BadCharge {
    const char* name;
    const char* maze;     // one maze object
    const char* message;  // expected part of the error
};

// Needs no world, since the loader works on a file path alone.
class ChargeFileTest : public ::testing::TestWithParam<BadCharge> {};

TEST_P(ChargeFileTest, IsRejectedWithOnePlacedMessage) {
    std::string path = ::testing::TempDir() + "charge-" + GetParam().name + ".json";
    std::string maze = GetParam().maze;
    // An empty maze text stands for an empty list. The stream is a temporary, so the file is
    // flushed and closed at the end of this statement, before Load opens it.
    std::ofstream(path) << (maze.empty() ? std::string("{\"mazes\": []}") : "{\"mazes\": [" + maze + "]}");
    std::string error;
    EXPECT_FALSE(ChargeMazes::Load(path, error));
    // The message has to begin its location with the file and the list, whatever the fault is.
    EXPECT_NE(error.find(path + ": mazes"), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

// Adjacent string literals join into one, so these pieces build a maze object. This one ends with
// a comma and must be followed by another key.
#define PLUG_SOCKET "\"name\":\"m\",\"plug\":{\"x\":-1,\"y\":-3},\"socket\":{\"x\":1,\"y\":2},"
// Has no trailing comma, so a closing brace or a comma with a further key can follow. The solution
// runs straight from plug to socket.
#define PATHS "\"solution\":[[-1,-3],[1,2]],\"wrong\":[[-1,-3],[0,0]]"
// Where a wall matters, its place is chosen against the shared points. The straight solution from
// (-1,-3) to (1,2) is at y = -0.5 when x = 0, the centre of the wall in SolutionOverWall. In
// SocketOnWall the lower edge is at 2.3 - 0.2 = 2.1, above the socket at y = 2, so the check keeps
// some room around the point. BadPoint has no walls either, yet expects the complaint about the
// point, so the form of the points is checked before their path.
INSTANTIATE_TEST_SUITE_P(
    Bad, ChargeFileTest,
    ::testing::Values(
        BadCharge{"Empty", "", "mazes: must not be empty"},
        BadCharge{"PlugOnWall", "{" PLUG_SOCKET "\"walls\":[{\"x\":-1,\"y\":-3,\"w\":1,\"h\":1}]," PATHS "}", "lies on the plug"},
        BadCharge{"SocketOnWall", "{" PLUG_SOCKET "\"walls\":[{\"x\":1,\"y\":2.3,\"w\":1,\"h\":0.4}]," PATHS "}", "lies on the socket"},
        BadCharge{"ThinWall", "{" PLUG_SOCKET "\"walls\":[{\"x\":0,\"y\":0,\"w\":2,\"h\":0.2}]," PATHS "}", "at least 0.4 thick"},
        BadCharge{"SolutionOverWall", "{" PLUG_SOCKET "\"walls\":[{\"x\":0,\"y\":-0.5,\"w\":2,\"h\":0.4}]," PATHS "}", "solution: passes over a wall"},
        BadCharge{"WrongMissesWalls", "{" PLUG_SOCKET "\"walls\":[]," PATHS "}", "wrong: does not reach a wall"},
        BadCharge{"OffScreen", "{\"name\":\"m\",\"plug\":{\"x\":-9,\"y\":-3},\"socket\":{\"x\":1,\"y\":2}," PATHS "}", "plug.x: must be between"},
        BadCharge{"WallMissingSize", "{" PLUG_SOCKET "\"walls\":[{\"x\":0,\"y\":0}]," PATHS "}", "walls[0]: needs x, y, w and h"},
        BadCharge{"BadPoint", "{" PLUG_SOCKET "\"walls\":[],\"solution\":[[-1,-3],\"up\"],\"wrong\":[[-1,-3],[0,0]]}", "solution[1]: must be [x, y]"},
        BadCharge{"UnknownKey", "{" PLUG_SOCKET "\"walls\":[]," PATHS ",\"colour\":1}", "colour: unknown key"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
