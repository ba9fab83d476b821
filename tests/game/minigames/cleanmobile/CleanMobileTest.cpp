// Clean mobile through real rubs: every shipped screen is won by its recorded wipe and a
// partial wipe is not; rubbing off the phone, a spot rubbed twice, only the shown layout's
// checkpoints, the win on the next touch and on even frames; the marks wipe the dirt on
// screen; the loader's checks on a table of bad files.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Display.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiRenderLayer.h"
#include "game/minigames/cleanmobile/Checkpoint.h"
#include "game/minigames/cleanmobile/CleanMobileControl.h"
#include "game/minigames/cleanmobile/CleanMobileScene.h"
#include "game/minigames/cleanmobile/CleanScreens.h"
#include "tests/game/minigames/MiniGameFixture.h"

using namespace game;
using eng::Vec2;
using eng::Vec3;

namespace {

// A failed load is recorded as a test failure with the loader's own message and gives an empty set
// instead of dereferencing an empty result.
CleanScreens shipped() {
    std::string error;
    auto s = CleanScreens::Load(GAME_SOURCE_DIR "/content/minigames/cleanmobile.json", error);
    EXPECT_TRUE(s) << error;
    return s ? *s : CleanScreens{};
}

// Two layouts of two spots each: the first left and right high up, the second low down.
CleanScreens twoLayouts() {
    // Dirt of radius 0.4 and checkpoints of radius 0.2 share the centres (-1, 1) and (1, 1), so
    // one rub along y = 1 crosses both spots. The recorded wipe stays empty because the tests that
    // use these layouts bring their own paths.
    CleanScreen up{"up", Wallpaper::Sky, {{-1, 1, 0.4f}, {1, 1, 0.4f}}, {{-1, 1, 0.2f}, {1, 1, 0.2f}}, {}};
    CleanScreen down{"down", Wallpaper::Mint, {{-1, -3, 0.4f}, {1, -3, 0.4f}}, {{-1, -3, 0.2f}, {1, -3, 0.2f}}, {}};
    return {{"📞"}, {up, down}};
}

// Lifts a layout point into the world plane z = 0, where presses and slides are given.
Vec3 at(Vec2 p) { return {p.x, p.y, 0}; }

// Builds the game straight from a CleanScreens value, so a test can choose its own layouts;
// touches, frames and the session state come from the base fixture.
class CleanMobileTest : public minigame_test::MiniGameTest {
protected:
    // The level is a running counter that the control takes modulo the number of screens, so 3
    // with two layouts shows the second. One frame passes before the first touch, so that the game
    // is running when the finger comes down.
    CleanMobileControl& begin(const CleanScreens& screens, int level = 0) {
        CleanMobileControl& c = buildCleanMobile(world(), screens);
        c.Init(level, sessionResult());
        frame();
        return c;
    }
    // Presses on the first point, slides through the others and holds there a moment
    // (contacts come a physics step after the stamp); lifts when `lift`.
    void rub(const std::vector<Vec2>& path, bool lift = true) {
        // The path must hold at least one point. A path of one point is a press and a hold without
        // any slide.
        press(at(path[0]));
        frame();
        // Stops sliding once the state leaves Playing, so a wipe that wins halfway does not go on
        // to its last points.
        for (std::size_t i = 1; i < path.size() && state() == StateGame::Playing; ++i)
            slide(at(path[i - 1]), at(path[i]), 0.1f);
        // Without the lift the finger stays down after the call, and the caller has to release it
        // before pressing again.
        if (!lift) return;
        // The win is checked on even frames while the finger is held, so four frames let the last
        // contact arrive and still leave an even frame for the check.
        frames(4);
        release(at(path.back()));
        frame();
    }
    // Counts over the designer's whole list, hidden layouts included, and skips entries that are
    // null. The bool of each entry adds 1 or 0.
    int doneCount(CleanMobileControl& c) {
        int n = 0;
        for (auto& cp : c._checkPoints) n += cp && cp->IsDone();
        return n;
    }
};

// The parameter is the index of a screen and also serves as the level. It is below the number of
// screens, so the modulo leaves it as it is.
class ShippedCleanTest : public CleanMobileTest, public ::testing::WithParamInterface<int> {};

TEST_P(ShippedCleanTest, TheRecordedWipeCleansTheScreenAndTheSparklePlays) {
    // Static, so the content file is loaded once for this test body and shared by its parameters.
    static CleanScreens all = shipped();
    const CleanScreen& s = all.screens[std::size_t(GetParam())];
    CleanMobileControl& c = begin(all, GetParam());
    EXPECT_GE(s.checkpoints.size(), 4u);
    // The whole recorded wipe has to win by itself; the path comes from the content file, so
    // changing a screen's dirt or checkpoints there can break this test.
    rub(s.wipe);
    EXPECT_EQ(state(), StateGame::GameWin) << s.name;
    EXPECT_FALSE(c.IsActive());
    // Checked for null with ASSERT because the next lines dereference it. The effect must be
    // active in the hierarchy and also have living particles, since an active burst could still be
    // empty.
    auto* fx = c._fxDone.get();
    ASSERT_NE(fx, nullptr);
    EXPECT_TRUE(fx->gameObject().activeInHierarchy());
    EXPECT_GT(fx->aliveCount(), 0);
    int marks = c.MarkCount();
    // The state is already GameWin, so rub makes no slides here: it presses on the first point,
    // holds for four frames and lifts at the last point.
    rub(s.wipe);  // clean: input is ignored
    EXPECT_EQ(c.MarkCount(), marks);
}

TEST_P(ShippedCleanTest, AWipeThatStopsShortIsStillPlayingAfterTenSeconds) {
    static CleanScreens all = shipped();
    const CleanScreen& s = all.screens[std::size_t(GetParam())];
    CleanMobileControl& c = begin(all, GetParam());
    // Integer division rounds down: a wipe of 5 points keeps the first 2. The loader demands at
    // least 2 points, so the half holds at least one and rub has a point to press on.
    std::vector<Vec2> half(s.wipe.begin(), s.wipe.begin() + long(s.wipe.size() / 2));
    // Keeps the finger down, because the win is checked only while held. Ten seconds of holding
    // pass many even frames, so a state of Playing shows that checkpoints are still open and not
    // that the check never ran.
    rub(half, false);
    seconds(10);  // still held
    release(at(half.back()));
    seconds(1);
    EXPECT_EQ(state(), StateGame::Playing) << s.name;
    // Proves that the half wipe did leave marks; without this the test would also pass if the
    // touches had missed the phone.
    EXPECT_GT(c.MarkCount(), 0);
    EXPECT_FALSE(c.IsDone());
}

// Gives the parameters 0 to n - 1 for the n screens of the content file, so a screen added there
// gets both tests without a change here.
std::vector<int> screenIndices() {
    std::vector<int> out;
    for (std::size_t i = 0; i < shipped().screens.size(); ++i) out.push_back(int(i));
    return out;
}
INSTANTIATE_TEST_SUITE_P(Shipped, ShippedCleanTest, ::testing::ValuesIn(screenIndices()));

TEST_F(CleanMobileTest, RubbingOffThePhoneStampsNothing) {
    CleanMobileControl& c = begin(twoLayouts());
    // x = 2.5 is well outside the range of -1.75 to 1.75 that the loader allows for dirt.
    rub({{2.5f, -4}, {2.5f, 2}});   // beside the phone
    rub({{-1.5f, 3.5f}, {1.5f, 3.5f}});  // over the title, above it
    EXPECT_EQ(c.MarkCount(), 0);
    EXPECT_EQ(state(), StateGame::Playing);
    // The counterpart that must stamp: a rub of 1 unit at a spacing of 0.15 has room for 6 gaps,
    // so 7 marks with the first one. The bound of 6 leaves one spare.
    rub({{-1.5f, 1}, {-0.5f, 1}});
    EXPECT_GE(c.MarkCount(), 6);
}

TEST_F(CleanMobileTest, MarksLieAtLeast015ApartAndTheFirstNeeds015FromTheOrigin) {
    CleanMobileControl& c = begin(twoLayouts());
    // The start is 0.1 from the origin and the end is about 0.141, the root of 0.01 + 0.01, so
    // both stay under 0.15.
    rub({{0.1f, 0}, {0.1f, -0.1f}});  // within 0.15 of the origin: no first mark
    EXPECT_EQ(c.MarkCount(), 0);
    // 3 units hold 20 gaps of 0.15, which makes 21 marks at most. The lower bound of 10 leaves
    // room for wider gaps, because the spacing is a minimum and not a fixed step.
    rub({{-1.5f, -2}, {1.5f, -2}});
    std::vector<Vec3> marks;
    // Marks are direct children of the control and are told from its other children by the tag
    // "Mask".
    for (std::size_t i = 0; i < c.gameObject().childCount(); ++i)
        if (c.gameObject().child(i).compareTag("Mask")) marks.push_back(c.gameObject().child(i).transform().position());
    ASSERT_GE(marks.size(), 10u);
    EXPECT_LE(marks.size(), 21u);
    // Compares neighbours in child order. The 1e-5 takes up float rounding in marks that lie
    // exactly at the minimum spacing.
    for (std::size_t i = 1; i < marks.size(); ++i)
        EXPECT_GE(Vec3::distance(marks[i - 1], marks[i]), CleanMobileControl::kMinMarkSpacing - 1e-5f);
}

TEST_F(CleanMobileTest, ASpotRubbedTwiceCountsOnce) {
    CleanMobileControl& c = begin(twoLayouts());
    // The way back passes x = -1 at y = 1.05, inside the checkpoint's radius of 0.2, so the spot
    // is crossed twice within one touch. The next rub, at y = 0.9, crosses it in a new touch.
    rub({{-1.6f, 1}, {-0.4f, 1}, {-1.6f, 1.1f}});  // across the left spot and back
    rub({{-1.6f, 0.9f}, {-0.4f, 0.9f}});             // and again
    // The layout needs two spots. Had the repeated crossings counted separately, the game would be
    // won here already, before the right spot is touched.
    EXPECT_EQ(doneCount(c), 1);
    EXPECT_EQ(state(), StateGame::Playing);
    rub({{0.4f, 1}, {1.6f, 1}});
    EXPECT_EQ(state(), StateGame::GameWin);
}

TEST_F(CleanMobileTest, OnlyTheShownLayoutsCheckpointsCount) {
    CleanMobileControl& c = begin(twoLayouts(), 3);  // 3 modulo 2: the low layout
    // Asserted before the layouts are looked at: two layouts of two spots each give 4.
    ASSERT_EQ(c._checkPoints.size(), 4u) << "the designer's list holds both layouts' checkpoints";
    EXPECT_EQ(c.Shown(), c._allLevels[1].get());
    EXPECT_FALSE(c._allLevels[0]->activeSelf());
    // One sweep along y = -3 crosses both low spots and comes nowhere near the high ones at y = 1.
    rub({{-1.6f, -3}, {1.6f, -3}});
    EXPECT_EQ(state(), StateGame::GameWin);
    // Two of the four are done at the win, so the hidden layout's checkpoints were not needed for
    // it.
    EXPECT_EQ(doneCount(c), 2);
}

TEST_F(CleanMobileTest, TheLastSpotTouchedAsTheFingerLiftsWinsOnTheNextTouchOnAnEvenFrame) {
    CleanMobileControl& c = begin(twoLayouts());
    rub({{-1.6f, 1}, {-0.4f, 1}});
    // Starts 0.8 left of the last spot's centre, so the press itself cannot finish the spot; the
    // jump to (1, 1) in the following frame does.
    press(at({0.2f, 1}));
    frame();
    moveTo(at({1, 1}));  // the one stamp on the last spot comes in this frame
    frame();
    release(at({1, 1}));  // lifted before its contact arrives
    // Half a second without a finger: the contact arrives and completes the second checkpoint, but
    // nothing checks for the win.
    frames(30);
    EXPECT_EQ(doneCount(c), 2);
    EXPECT_EQ(state(), StateGame::Playing) << "the win is checked only while held";

    // Fixes the parity the rest depends on. If the count is 41, one extra frame makes it 42, the
    // press is handled in frame 43 without a check, and frame 44 finds the win.
    if (world().clock().frameCount() % 2 == 1) frame();  // the press lands on an odd frame
    press(at({0, -2}));  // anywhere on the phone, no dirt there
    frame();
    EXPECT_EQ(state(), StateGame::Playing) << "odd frames do not check";
    frame();
    EXPECT_EQ(state(), StateGame::GameWin);
}

// The same game drawn on a headless display.
class CleanMobileDrawTest : public CleanMobileTest {
protected:
    // The display comes first because the render system is built on it, and the UI layer is built
    // on the render system. Both are in the world before the base SetUp runs. A failed ASSERT here
    // keeps the test body from running.
    void SetUp() override {
        display_ = eng::Display::open();
        ASSERT_TRUE(display_);
        auto& render = world().addSystem<eng::RenderSystem>(*display_);
        world().addSystem<eng::UiRenderLayer>(world(), render);
        CleanMobileTest::SetUp();
    }
    // Reads the drawn colour at a world point; the fraction of the screen position is cut off to
    // get whole pixel coordinates.
    eng::Color pixel(Vec3 worldPoint) {
        Vec2 p = screen(worldPoint);
        return display_->pixelAt(int(p.x), int(p.y));
    }
    // Sums the absolute differences of red, green and blue and ignores alpha: three channels that
    // are each 0.1 apart give 0.3.
    static float difference(eng::Color a, eng::Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }
    // Owned by the fixture. The render system draws on it and pixel() reads the result back from
    // it.
    std::unique_ptr<eng::Display> display_;
};

TEST_F(CleanMobileDrawTest, MarksWipeTheDirtWhereTheyLieAndNowhereElse) {
    begin(twoLayouts());
    // One more frame before the reference colours are taken, so that they come from a drawn
    // picture.
    frame();
    // The point (0, 0.2) is about 1.28 from both spot centres, far outside their radius of 0.4, so
    // it shows bare wallpaper and serves as the reference for wiped.
    eng::Color left = pixel({-1, 1, 0}), right = pixel({1, 1, 0}), between = pixel({0, 0.2f, 0});
    rub({{-1.3f, 1}, {-0.7f, 1}});
    EXPECT_GT(difference(pixel({-1, 1, 0}), left), 0.3f) << "the wallpaper shows where the marks lie";
    EXPECT_LT(difference(pixel({-1, 1, 0}), between), 0.1f) << "wiped down to the wallpaper";
    EXPECT_LT(difference(pixel({1, 1, 0}), right), 0.02f) << "the other spot is still dirty";
    frames(3);  // frames with the marks as they were draw the same
    EXPECT_LT(difference(pixel({-1, 1, 0}), between), 0.1f);
    EXPECT_LT(difference(pixel({1, 1, 0}), right), 0.02f);
    // One more press wipes the other spot too (its first mark cleans the screen).
    eng::Color rightEdge = pixel({0.75f, 1, 0});
    // The slide is only 0.05 long, less than the mark spacing of 0.15, so what cleans this point
    // is the mark made by the press.
    rub({{0.75f, 1}, {0.8f, 1}});
    EXPECT_GT(difference(pixel({0.75f, 1, 0}), rightEdge), 0.3f);
    EXPECT_LT(difference(pixel({-1, 1, 0}), between), 0.1f) << "earlier marks stay";
}

// The name becomes part of both the temporary file's name and the test's name, so it has to be
// unique and hold only letters, digits and underscores.
struct BadClean {
    const char* name;
    const char* file;
    const char* message;  // expected part of the error
};

class CleanFileTest : public ::testing::TestWithParam<BadClean> {};

TEST_P(CleanFileTest, IsRejectedWithOnePlacedMessage) {
    std::string path = ::testing::TempDir() + "clean-" + GetParam().name + ".json";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load opens it.
    std::ofstream(path) << GetParam().file;
    std::string error;
    EXPECT_FALSE(CleanScreens::Load(path, error));
    // The error has to carry the full path, then the expected part, all on one line.
    EXPECT_NE(error.find(path + ": "), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
}

// Pieces of a valid screen, joined as adjacent string literals. The first three end with a comma
// and WIPE, which comes last, does not. The dirt and the checkpoint share the centre (0, 1), and
// the wipe from (-1, 1) to (1, 1) runs through it.
#define ICONS "\"icons\":[\"x\"],"
#define SPOT "\"dirt\":[{\"x\":0,\"y\":1,\"r\":0.5,\"look\":\"mud\"}],"
#define CHECK "\"checkpoints\":[{\"x\":0,\"y\":1,\"r\":0.2}],"
#define WIPE "\"wipe\":[[-1,1],[1,1]]"
// A case swaps or leaves out one piece, so a single rule is broken at a time. The number 1e400 is
// beyond the range of a double. For it and for the broken JSON only the file name is expected,
// which leaves the wording open.
INSTANTIATE_TEST_SUITE_P(
    Bad, CleanFileTest,
    ::testing::Values(
        BadClean{"NoScreens", "{" ICONS "\"screens\":[]}", "screens: must not be empty"},
        BadClean{"NoCheckpoints", "{" ICONS "\"screens\":[{\"name\":\"a\"," SPOT "\"checkpoints\":[]," WIPE "}]}",
                 "screens[0].checkpoints: must not be empty"},
        BadClean{"CheckpointsMissing", "{" ICONS "\"screens\":[{\"name\":\"a\"," SPOT WIPE "}]}",
                 "screens[0].checkpoints: is missing"},
        BadClean{"OffTheScreen", "{" ICONS "\"screens\":[{\"name\":\"a\",\"dirt\":[{\"x\":4,\"y\":1,\"r\":0.5}]," CHECK WIPE "}]}",
                 "screens[0].dirt[0].x: must be between -1.75 and 1.75"},
        BadClean{"NotFinite", "{" ICONS "\"screens\":[{\"name\":\"a\"," SPOT "\"checkpoints\":[{\"x\":0,\"y\":1,\"r\":1e400}]," WIPE "}]}",
                 "clean-NotFinite.json"},
        BadClean{"HugeRadius", "{" ICONS "\"screens\":[{\"name\":\"a\"," SPOT "\"checkpoints\":[{\"x\":0,\"y\":1,\"r\":3}]," WIPE "}]}",
                 "screens[0].checkpoints[0].r: must be between 0.125 and 0.75"},
        BadClean{"CheckpointOffTheDirt", "{" ICONS "\"screens\":[{\"name\":\"a\"," SPOT "\"checkpoints\":[{\"x\":0,\"y\":-2,\"r\":0.2}]," WIPE "}]}",
                 "checkpoints[0]: lies on no dirt"},
        BadClean{"WipeMisses", "{" ICONS "\"screens\":[{\"name\":\"a\"," SPOT CHECK "\"wipe\":[[-1,-2],[1,-2]]}]}",
                 "wipe: does not reach checkpoints[0]"},
        BadClean{"WipeOneSpot", "{" ICONS "\"screens\":[{\"name\":\"a\"," SPOT CHECK "\"wipe\":[[0,1]]}]}",
                 "screens[0].wipe: must be a list of at least 2 [x, y] points"},
        BadClean{"UnknownLook", "{" ICONS "\"screens\":[{\"name\":\"a\",\"dirt\":[{\"x\":0,\"y\":1,\"r\":0.5,\"look\":\"goo\"}]," CHECK WIPE "}]}",
                 "must be one of mud, jam, ink, dust"},
        BadClean{"UnknownKey", "{" ICONS "\"screens\":[{\"name\":\"a\",\"dirty\":1," SPOT CHECK WIPE "}]}", "dirty"},
        BadClean{"NoIcons", "{\"screens\":[{\"name\":\"a\"," SPOT CHECK WIPE "}]}", "icons: must hold 1 to 24"},
        BadClean{"NotJson", "{\"screens\": [", "clean-NotJson.json"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
