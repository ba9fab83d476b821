// Pull the pin through real swipes: every shipped puzzle is won in its recorded order and
// lost in its recorded wrong order; the rules of pins, balls and zones on small puzzles.
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "game/flow/ContentFolder.h"
#include "game/minigames/pullpin/Emoji.h"
#include "game/minigames/pullpin/Level.h"
#include "game/minigames/pullpin/Pin.h"
#include "game/minigames/pullpin/PinPuzzles.h"
#include "game/minigames/pullpin/PullThePin.h"
#include "game/minigames/pullpin/PullThePinScene.h"
#include "tests/game/minigames/MiniGameFixture.h"

using namespace game;
using eng::Vec3;

namespace {

// A failed load is recorded as a test failure and gives an empty set, which play() catches with
// its size check.
PinPuzzles shipped() {
    std::string error;
    auto p = PinPuzzles::Load(GAME_SOURCE_DIR "/content/minigames/pullpin.json", error);
    EXPECT_TRUE(p) << error;
    return p ? *p : PinPuzzles{};
}

class PullThePinTest : public minigame_test::MiniGameTest {
protected:
    // Init() receives the level counter and the session's result, then one frame runs so that the
    // level is live before a test touches it.
    PullThePin& begin(const PinPuzzles& puzzles, int level) {
        PullThePin& g = buildPullThePin(world(), puzzles);
        g.Init(level, sessionResult());
        frame();
        return g;
    }
    // Recorded orders index into this list, so it relies on the pins being found in the order the
    // puzzle lists them.
    std::vector<Pin*> pins(Level& l) {
        std::vector<Pin*> out;
        l.gameObject().getComponentsInChildren<Pin>(out);
        return out;
    }
    // A finger on the pin's middle, moved `along` world units along `dir`, then lifted.
    void swipe(Pin& pin, Vec3 dir, float along = 0.9f) {
        // Starts from where the pin is now, with z cleared so that the finger moves in the plane z
        // = 0. With the default 0.9 units in steps of 0.15, the finger takes six steps along dir
        // before it lifts.
        Vec3 from = pin.transform().position();
        from.z = 0;
        press(from);
        frame();
        slide(from, from + dir * along, 0.15f);
        release(from + dir * along);
        frame();
    }
    // A pin is pulled along its own right axis, whatever its rotation.
    void pull(Pin& pin) { swipe(pin, pin.transform().right()); }
    // Runs until the session ends or `limit` seconds pass.
    void runUntilEnd(double limit) {
        // The limit is counted in frames at 60 a second, so 6 seconds are 360 frames. Running out
        // of time is not an error here; the caller's check of the state tells the two endings
        // apart.
        for (int i = 0; i < int(limit * 60) && state() == StateGame::Playing; ++i) frame();
    }
    // A glass-free puzzle: balls dropped straight into zones.
    static PinPuzzles drops(std::vector<PinPuzzle::Ball> balls, std::vector<PinPuzzle::Box> finish,
                            std::vector<PinPuzzle::Box> fail = {}) {
        // The single pin sits high on the left, away from the balls, and the balls fall without
        // its being pulled. Tests that need a pin to swipe replace it. There are no walls unless a
        // test adds them.
        PinPuzzle p;
        p.name = "test";
        p.pins = {{-2.0f, 4.5f, 0.6f, 0, 1}};
        p.balls = std::move(balls);
        p.finish = std::move(finish);
        p.fail = std::move(fail);
        p.solution = {0};
        PinPuzzles out;
        out.puzzles = {p};
        return out;
    }
};

// One shipped puzzle per case, played through real swipes.
class ShippedPuzzleTest : public PullThePinTest, public ::testing::WithParamInterface<int> {
protected:
    // A failed ASSERT leaves only this function, so the calling test still goes on to check the
    // state.
    void play(const std::vector<int>& order) {
        PinPuzzles all = shipped();
        ASSERT_LT(std::size_t(GetParam()), all.puzzles.size());
        PullThePin& g = begin(all, GetParam());
        std::vector<Pin*> p = pins(*g.Current());
        for (int index : order) {
            // The pin must report itself pulled as soon as the swipe ends. The 1.2 seconds (72
            // frames) then let the balls move before the next pin, because the result depends on
            // the order in which they are freed.
            pull(*p[std::size_t(index)]);
            EXPECT_TRUE(p[std::size_t(index)]->IsPull());
            seconds(1.2);
        }
        runUntilEnd(6);
    }
    const PinPuzzle& puzzle() {
        // Static because a reference into the set is returned: a local one would be gone by the
        // time the caller reads it. The file is also read only once for these calls.
        static PinPuzzles all = shipped();
        return all.puzzles[std::size_t(GetParam())];
    }
};

// The indices refer to the full list even when puzzles are skipped. If only puzzles 2 and 4 had a
// wrong order, the result would be {2, 4}, and GetParam() would still pick the right ones.
std::vector<int> puzzleIndices(bool withWrongOrder) {
    std::vector<int> out;
    PinPuzzles all = shipped();
    for (std::size_t i = 0; i < all.puzzles.size(); ++i)
        if (!withWrongOrder || !all.puzzles[i].wrong.empty()) out.push_back(int(i));
    return out;
}

// Two empty classes, so that each suite can be instantiated with its own list of indices.
class SolvedPuzzleTest : public ShippedPuzzleTest {};
class WrongOrderTest : public ShippedPuzzleTest {};

TEST_P(SolvedPuzzleTest, PullingThePinsInTheRecordedOrderWins) {
    play(puzzle().solution);
    EXPECT_EQ(state(), StateGame::GameWin) << puzzle().name;
}

TEST_P(WrongOrderTest, TheRecordedWrongOrderDropsABallIntoAFailZone) {
    play(puzzle().wrong);
    EXPECT_EQ(state(), StateGame::GameOver) << puzzle().name;
}

INSTANTIATE_TEST_SUITE_P(Shipped, SolvedPuzzleTest, ::testing::ValuesIn(puzzleIndices(false)));
INSTANTIATE_TEST_SUITE_P(Shipped, WrongOrderTest, ::testing::ValuesIn(puzzleIndices(true)));

// The suites above take their cases from the file, so a puzzle removed from it would take its test
// along and nothing would fail. These minimums catch that.
TEST(PinPuzzlesTest, ShippedFileHasSixPuzzlesAndSomeWrongOrders) {
    EXPECT_GE(puzzleIndices(false).size(), 6u);
    EXPECT_GE(puzzleIndices(true).size(), 1u);
}

TEST_F(PullThePinTest, PuzzleIsTheCounterModuloThePuzzleCountAndOthersStayInactive) {
    // Counter 5 with two puzzles gives 5 % 2 = 1, the second one. The extra ball there makes the
    // two differ, so the count of 2 shows that the right data was built.
    PinPuzzles two = drops({{0, 0, true}}, {{0, -3, 2, 1}});
    two.puzzles.push_back(two.puzzles[0]);
    two.puzzles[1].balls.push_back({1, 0, false});
    PullThePin& g = begin(two, 5);
    EXPECT_EQ(g.Current(), g._levels[1]);
    EXPECT_FALSE(g._levels[0]->gameObject().activeSelf());
    EXPECT_EQ(g._levels[1]->Emojis().size(), 2u);
}

// One pin takes all the gestures in turn, so a refused one must also leave nothing behind that
// would spoil the real pull at the end. The ball falls on the left and the finish lies on the
// right, so the session does not end meanwhile.
TEST_F(PullThePinTest, TapsBackwardSwipesAndSwipesOffThePinDoNotPull) {
    PinPuzzles one = drops({{-2, 2, true}}, {{2, -4, 1, 0.5f}});
    one.puzzles[0].pins = {{0, 0, 2.0f, 30, 2}};
    PullThePin& g = begin(one, 0);
    Pin& pin = *pins(*g.Current())[0];
    Vec3 right = pin.transform().right();

    press(pin.transform().position());  // a tap: down, a few still frames, up
    frames(5);
    release(pin.transform().position());
    frame();
    EXPECT_FALSE(pin.IsPull());

    swipe(pin, right * -1.0f);  // against the pin
    EXPECT_FALSE(pin.IsPull());
    float off = std::acos(0.85f);  // 31.8 degrees away: a dot product of 0.85
    // The pin's right axis turned anticlockwise by off, so its dot product with that axis is
    // cos(off) = 0.85. The swipe is only 0.3 long and drifts about 0.16 sideways, which makes the
    // direction the reason for the refusal.
    Vec3 skew{right.x * std::cos(off) - right.y * std::sin(off), right.x * std::sin(off) + right.y * std::cos(off), 0};
    swipe(pin, skew, 0.3f);
    EXPECT_FALSE(pin.IsPull());

    // Leaves the pin sideways first, then turns along it: no longer over the pin.
    Vec3 up{-right.y, right.x, 0};
    Vec3 from = pin.transform().position();
    press(from);
    frame();
    // 1.2 units sideways in steps of 0.1, then 1.5 along the pin's direction. The second part
    // alone would be a good pull, but it happens beside the pin.
    slide(from, from + up * 1.2f, 0.1f);
    slide(from + up * 1.2f, from + up * 1.2f + right * 1.5f, 0.1f);
    release(from + up * 1.2f + right * 1.5f);
    frame();
    EXPECT_FALSE(pin.IsPull());

    swipe(pin, right, 0.5f);
    EXPECT_TRUE(pin.IsPull());
    // The extra 0.05 seconds is three frames of margin. The position is then compared exactly, so
    // the pull must finish on _posOut itself and not merely near it.
    seconds(Pin::kPullSeconds + 0.05);
    EXPECT_EQ(pin.transform().localPosition(), pin._posOut);
    EXPECT_EQ(hapticsOf(HapticPreset::LightImpact), 1) << "only the pull vibrates";
}

TEST_F(PullThePinTest, EachFinishEntryCountsOnceAndTheLastBallWins) {
    // Three balls fall one after another through a finish band into an open floor.
    PinPuzzles p = drops({{0, 0, true}, {0, 1.5f, true}, {0, 3.0f, true}}, {{0, -2, 2, 0.4f}});
    PullThePin& g = begin(p, 0);
    Level& level = *g.Current();
    // Stops on the very frame the second ball is counted. The balls start 1.5 apart in one column,
    // so the third is still on its way and the state between can be checked.
    for (int i = 0; i < 240 && level.Done() < 2; ++i) frame();
    EXPECT_EQ(level.Done(), 2);
    EXPECT_EQ(state(), StateGame::Playing) << "two of three is not a win";
    runUntilEnd(3);
    EXPECT_EQ(level.Done(), 3);
    EXPECT_EQ(state(), StateGame::GameWin);
    int pops = 0;
    // One pop per counted entry: each comparison adds 0 or 1.
    for (auto s : soundLog) pops += s == TypeSound::SFX_Pop;
    EXPECT_EQ(pops, 3);
}

TEST_F(PullThePinTest, ABallThatLeavesAndEntersAgainCountsAgain) {
    // The second ball falls at x = 3, clear of the band under x = 0. Only the first ball can be
    // counted, yet two balls mean that two entries are needed.
    PinPuzzles p = drops({{0, 0, true}, {3, 3, true}}, {{0, -2, 2, 0.3f}});
    PullThePin& g = begin(p, 0);
    // Emptied after the level is built, so the number needed to win cannot be coming from the
    // caller's data any more.
    p.puzzles[0].balls.clear();
    Level& level = *g.Current();
    eng::GameObject& ball = level.Emojis()[0]->gameObject();
    for (int i = 0; i < 120 && level.Done() < 1; ++i) frame();
    ASSERT_EQ(level.Done(), 1);
    ball.transform().setPosition({0, 0, 0});  // carried back above the band
    for (int i = 0; i < 120 && level.Done() < 2; ++i) frame();
    EXPECT_EQ(level.Done(), 2);
    EXPECT_EQ(state(), StateGame::GameWin) << "entries are counted, not balls";
}

TEST_F(PullThePinTest, AFailZoneFirstLosesAtOnceAndLaterFinishesChangeNothing) {
    // The first ball has 2 units to fall to the fail zone and the second 4.5 to the finish, so the
    // loss comes first.
    PinPuzzles p = drops({{0, 0, true}, {2, 2.5f, true}}, {{2, -2, 1.5f, 0.4f}}, {{0, -2, 1.5f, 0.4f}});
    PullThePin& g = begin(p, 0);
    for (int i = 0; i < 120 && state() == StateGame::Playing; ++i) frame();
    EXPECT_EQ(state(), StateGame::GameOver);
    EXPECT_EQ(g.Current()->Done(), 0);
    seconds(1.5);
    // The finish still counts the late ball after the loss, but the session keeps its first
    // result.
    EXPECT_EQ(g.Current()->Done(), 1);
    EXPECT_EQ(state(), StateGame::GameOver);
}

TEST_F(PullThePinTest, OnlyAWhiteBallTurnsADarkOneWhite) {
    // Pairs resting on a floor: dark on dark, dark on white.
    PinPuzzles p = drops({{-1, -2.6f, false}, {-1, -2.0f, false}, {1, -2.6f, false}, {1, -2.0f, true}}, {{0, 4, 1, 0.2f}});
    p.puzzles[0].walls = {{0, -3.0f, 5, 0.16f, 0}};
    PullThePin& g = begin(p, 0);
    seconds(1.0);
    const auto& balls = g.Current()->Emojis();
    EXPECT_FALSE(balls[0]->IsLight());
    EXPECT_FALSE(balls[1]->IsLight());
    EXPECT_TRUE(balls[2]->IsLight());
    // The sprite's colour must change together with the flag, or the ball would count as white and
    // look dark.
    EXPECT_EQ(balls[2]->gameObject().getComponent<eng::SpriteRenderer>()->color, eng::Color::white());
}

TEST_F(PullThePinTest, RegisteredStarterBuildsTheShippedPuzzlesAndStartsOne) {
    registerPullThePin(world());
    startKind(TypeLevel::PullThePin, 7);
    auto* root = world().find(kPullThePinRoot);
    ASSERT_NE(root, nullptr);
    auto* g = root->getComponent<PullThePin>();
    // With six puzzles, for example, counter 7 would give 7 % 6 = 1.
    EXPECT_EQ(g->Current(), g->_levels[7 % g->_levels.size()]);
}

TEST(PinPuzzlesTest, BadFilesAreRejectedWithPlaceAndReason) {
    struct Case { const char* text; const char* message; };
    const char* ok = R"("name":"a","pins":[{"x":0,"y":0,"length":1,"pull":1}],"balls":[{"x":0,"y":1}],"finish":[{"x":0,"y":-1,"w":1,"h":1}])";
    // Leaves the first puzzle object open after its required fields. Each case appends the rest
    // and closes the puzzle, the list and the file with }]}.
    std::string base = std::string("{\"puzzles\":[{") + ok;
    // Whole messages are compared, so their wording and the path to the bad value are part of what
    // is checked. Pins are numbered from zero, so with one pin, index 1 is already out of range.
    const std::pair<std::string, std::string> cases[] = {
        {"[", "p.json: line 1, column 2: not valid JSON (syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal)"},
        {"{}", "p.json: puzzles: missing list"},
        {base + R"(,"solution":[]}]})", "p.json: puzzles[0].solution: must not be empty"},
        {base + R"(,"solution":[1]}]})", "p.json: puzzles[0].solution[0]: pin 1 does not exist (1 pins)"},
        {base + R"(,"solution":[0,0]}]})", "p.json: puzzles[0].solution[1]: pin 0 is pulled twice"},
        {base + R"(,"solution":[0],"walls":[{"x":0,"y":0,"w":0,"h":1}]}]})",
         "p.json: puzzles[0].walls[0].w: must be above 0"},
        {base + R"(,"solution":[0],"fail":[{"x":"a","y":0,"w":1,"h":1}]}]})",
         "p.json: puzzles[0].fail[0].x: must be a number (got \"a\")"},
    };
    for (auto& [text, message] : cases) {
        std::string error;
        EXPECT_FALSE(PinPuzzles::Parse(text, "p.json", error)) << text;
        EXPECT_EQ(error, message);
    }
    std::string error;
    // The same base with a valid solution loads, so the rejections above come from the appended
    // parts.
    EXPECT_TRUE(PinPuzzles::Parse(base + R"(,"solution":[0]}]})", "p.json", error)) << error;
}

}  // namespace
