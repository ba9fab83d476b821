// The gesture reader: a table of scripted touches and the gestures each raises, and the
// session events that switch the reader on and off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/events/InputEventChannelSO.h"
#include "game/events/VoidEventChannelSO.h"
#include "game/input/GameInputController.h"
#include "tests/support/TestWorld.h"

using namespace game;

namespace {

// Plays scripted touches into a gesture reader frame by frame and compares the names of the
// gestures it raises with an expected list. A script is a list of steps, run() turns each into a
// touch call followed by frames, and a listener on the input channel appends to `raised`. The
// reader ignores touches until the start event is raised, so a test that expects gestures raises
// it first.
const char* name(TypeInput t) {
    switch (t) {
        case TypeInput::None: return "None";
        case TypeInput::Tap: return "Tap";
        case TypeInput::Up: return "Up";
        case TypeInput::Right: return "Right";
        case TypeInput::Left: return "Left";
        case TypeInput::Down: return "Down";
        case TypeInput::Hold: return "Hold";
        case TypeInput::End: return "End";
    }
    return "?";
}

// One step of a touch script; each step ends with one frame (Stay: `frames` frames).
struct Step {
    enum Kind { Down, Move, Stay, Up } kind;
    eng::Vec2 pos{};
    int frames = 1;
};
Step down(float x, float y) { return {Step::Down, {x, y}}; }
Step move(float x, float y) { return {Step::Move, {x, y}}; }
Step stay(int frames) { return {Step::Stay, {}, frames}; }
Step up(float x, float y) { return {Step::Up, {x, y}}; }

class GameInputControllerTest : public testing_world::TestWorld {
protected:
    void SetUp() override {
        makeScene();
        auto& obj = make("input");
        // The object stays inactive while the channels are assigned, so the reader finds them set
        // when it becomes active.
        obj.setActive(false);
        reader = &obj.addComponent<GameInputController>();
        reader->_inputEventChannel = &world().assets().get<InputEventChannelSO>("Input");
        reader->_onGameStart = &start;
        reader->_onGameEnd = &end;
        reader->_onGameRevive = &revive;
        obj.setActive(true);
        heard = reader->_inputEventChannel->OnEventRaised.add([this](TypeInput t) { raised.push_back(name(t)); });
    }

    // At least one frame follows each touch call, so a press and its release never share a frame.
    // With {down, stay(8), up} nine frames pass before the release.
    void run(const std::vector<Step>& script) {
        for (const Step& s : script) {
            switch (s.kind) {
                case Step::Down: touchDown(s.pos); break;
                case Step::Move: touchMove(s.pos); break;
                case Step::Up: touchUp(s.pos); break;
                // The finger keeps its last position and only time passes.
                case Step::Stay: break;
            }
            frames(s.frames);
        }
    }

    // Owned by the fixture, so the session changes only when a test raises one of these.
    VoidEventChannelSO start, end, revive;
    GameInputController* reader = nullptr;
    std::vector<std::string> raised;
    eng::Multicast<TypeInput>::Connection heard;
};

struct TouchCase {
    const char* name;
    std::vector<Step> script;
    std::vector<std::string> gestures;
};

// GoogleTest calls this to print the parameter, giving the case name in place of raw bytes.
void PrintTo(const TouchCase& c, std::ostream* os) { *os << c.name; }

class GestureTable : public GameInputControllerTest, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(GestureTable, EachTouchRaisesItsFirstGestureOnly) {
    start.RaiseEvent();
    run(GetParam().script);
    EXPECT_EQ(raised, GetParam().gestures);
}

// Positions have y growing upward, so 100 to 130 is Up. Movement is judged per frame: 20 in one
// frame is a swipe, while the slow drag covers 140 in steps of 10 and never is. The larger axis
// decides the direction and a tie goes to the vertical one. Time decides the rest: 9 frames before
// the release is a Tap, while the slow drag has become a Hold within its 15. A long touch that
// began with a swipe raises no Hold but still raises End, and a short flick raises neither Tap nor
// End.
INSTANTIATE_TEST_SUITE_P(
    Touches, GestureTable,
    ::testing::Values(
        TouchCase{"QuickTouchIsATap", {down(100, 100), stay(8), up(100, 100)}, {"Tap"}},
        TouchCase{"HeldStillIsAHoldThenEndAtRelease", {down(100, 100), stay(59), up(100, 100)}, {"Hold", "End"}},
        TouchCase{"HoldIsRaisedOnce", {down(100, 100), stay(30)}, {"Hold"}},
        TouchCase{"FlickRight", {down(100, 100), move(125, 100), up(125, 100)}, {"Right"}},
        TouchCase{"FlickLeft", {down(100, 100), move(75, 104), up(75, 104)}, {"Left"}},
        TouchCase{"FlickUp", {down(100, 100), move(103, 130), up(103, 130)}, {"Up"}},
        TouchCase{"FlickDown", {down(100, 100), move(100, 70), up(100, 70)}, {"Down"}},
        TouchCase{"ExactlyTheThresholdIsASwipe", {down(100, 100), move(120, 100), up(120, 100)}, {"Right"}},
        TouchCase{"EqualMovementCountsAsVertical", {down(100, 100), move(125, 125), up(125, 125)}, {"Up"}},
        TouchCase{"EqualMovementDownward", {down(100, 100), move(75, 75), up(75, 75)}, {"Down"}},
        TouchCase{"SlowDragNeverSwipesAndBecomesAHold",
                  {down(100, 100), move(110, 100), move(120, 100), move(130, 100), move(140, 100), move(150, 100),
                   move(160, 100), move(170, 100), move(180, 100), move(190, 100), move(200, 100), move(210, 100),
                   move(220, 100), move(230, 100), move(240, 100), up(240, 100)},
                  {"Hold", "End"}},
        TouchCase{"SwipeThenLongPressEndsWithEnd", {down(100, 100), move(130, 100), stay(60), up(130, 100)},
                  {"Right", "End"}},
        TouchCase{"TwoTouchesGiveTwoGestures",
                  {down(100, 100), stay(3), up(100, 100), stay(2), down(300, 300), move(300, 340), up(300, 340)},
                  {"Tap", "Up"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameInputControllerTest, TouchesRaiseNothingOutsideASession) {
    run({down(100, 100), stay(3), up(100, 100)});
    EXPECT_TRUE(raised.empty()) << "not active before the start event";

    start.RaiseEvent();
    run({down(100, 100), stay(3), up(100, 100)});
    end.RaiseEvent();
    run({down(100, 100), move(150, 100), up(150, 100)});
    // `raised` is not cleared between the touches, so the single Tap also proves that the swipe
    // after the end event was ignored.
    EXPECT_EQ(raised, (std::vector<std::string>{"Tap"}));

    // Revive alone switches the reader on again, without another start event.
    revive.RaiseEvent();
    run({down(100, 100), move(150, 100), up(150, 100)});
    EXPECT_EQ(raised, (std::vector<std::string>{"Tap", "Right"}));
}

TEST_F(GameInputControllerTest, TheFrameGestureIsKeptEvenWhenNotRaised) {
    start.RaiseEvent();
    // The script ends with the finger down, so the next run continues the same touch.
    run({down(100, 100), move(130, 100)});
    EXPECT_EQ(reader->lastGesture(), TypeInput::Right);
    // Back to where the touch began: measured from the press this is no movement at all. Left
    // comes out because the reader compares with the previous frame, 130 to 100.
    run({move(100, 100)});
    EXPECT_EQ(reader->lastGesture(), TypeInput::Left) << "found, but the touch already raised its gesture";
    EXPECT_EQ(raised, (std::vector<std::string>{"Right"}));
}

}  // namespace
