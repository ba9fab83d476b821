// Touch phases and the primary pointer, from scripted events.
#include <gtest/gtest.h>

#include "engine/input/Input.h"

using namespace eng;

namespace {

TEST(InputTest, TouchGoesThroughItsPhases) {
    Input in;
    in.touchDown(3, {10, 10});
    in.beginFrame();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(in.getTouch(0).fingerId, 3);

    in.beginFrame();
    EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Stationary);

    in.touchMove(3, {15, 12});
    in.touchMove(3, {20, 14});
    in.beginFrame();
    EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(in.getTouch(0).deltaPosition, (Vec2{10, 4}));

    in.touchUp(3, {20, 14});
    in.beginFrame();
    EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Ended);
    in.beginFrame();
    EXPECT_EQ(in.touchCount(), 0);
}

TEST(InputTest, TapWithinOneFrameStillReportsBeganThenEnded) {
    Input in;
    in.touchDown(0, {5, 5});
    in.touchUp(0, {5, 5});
    in.beginFrame();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(in.getMouseButtonDown(0));
    EXPECT_TRUE(in.getMouseButtonUp(0));
    in.beginFrame();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Ended);
}

TEST(InputTest, CancelledTouchReportsCanceled) {
    Input in;
    in.touchDown(0, {5, 5});
    in.beginFrame();
    in.touchCancel(0);
    in.beginFrame();
    EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Canceled);
}

// What a system screen that takes the input over leaves the game, per kind of press.
struct CancelCase {
    const char* name;
    void (*before)(Input&);  // events of earlier frames
    void (*now)(Input&);     // events of the frame the screen takes the input
    int touchesSeen;         // touches the game reads in that frame (all Canceled)
};

const CancelCase kCancelCases[] = {
    {"held touch", [](Input& in) { in.touchDown(0, {5, 5}); }, [](Input& in) { in.touchMove(0, {9, 5}); }, 1},
    {"touch ending that frame", [](Input& in) { in.touchDown(0, {5, 5}); },
     [](Input& in) { in.touchUp(0, {9, 5}); }, 1},
    {"touch begun that frame", [](Input&) {}, [](Input& in) { in.touchDown(0, {5, 5}); }, 0},
    {"tap within that frame", [](Input&) {}, [](Input& in) { in.touchDown(0, {5, 5}), in.touchUp(0, {5, 5}); }, 0},
    {"held touch and a second begun", [](Input& in) { in.touchDown(0, {5, 5}); },
     [](Input& in) { in.touchDown(1, {50, 50}); }, 1},
};

TEST(InputTest, CancelAllEndsSeenTouchesOnceAndDropsNewPresses) {
    for (const CancelCase& c : kCancelCases) {
        SCOPED_TRACE(c.name);
        Input in;
        c.before(in);
        in.beginFrame();
        c.now(in);
        in.beginFrame();
        in.cancelAll();
        ASSERT_EQ(in.touchCount(), c.touchesSeen);
        for (const Touch& t : in.touches()) {
            EXPECT_EQ(t.phase, TouchPhase::Canceled);
            EXPECT_EQ(t.fingerId, 0);
        }
        // A cancel is not a click: button 0 is let go with neither a down nor an up.
        EXPECT_FALSE(in.getMouseButton(0));
        EXPECT_FALSE(in.getMouseButtonDown(0));
        EXPECT_FALSE(in.getMouseButtonUp(0));
        // Next frame the cancelled touch is gone, and its later move and release are ignored.
        in.touchMove(0, {20, 20});
        in.touchUp(0, {20, 20});
        in.beginFrame();
        EXPECT_EQ(in.touchCount(), 0);
        EXPECT_FALSE(in.getMouseButton(0));
        EXPECT_FALSE(in.getMouseButtonUp(0));
        // A fresh press afterwards is a plain press again.
        in.touchDown(0, {30, 30});
        in.beginFrame();
        ASSERT_EQ(in.touchCount(), 1);
        EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Began);
        EXPECT_TRUE(in.getMouseButtonDown(0));
    }
}

TEST(InputTest, CancelAllLetsTheMouseGoWithoutAnUp) {
    Input in;
    in.setMouseProducesTouch(true);
    in.mouseDown(0, {5, 5});
    in.beginFrame();
    in.cancelAll();
    ASSERT_EQ(in.touchCount(), 0);  // its touch began this frame: the screen's
    EXPECT_FALSE(in.getMouseButton(0));
    EXPECT_FALSE(in.getMouseButtonDown(0));
    in.mouseMove({9, 9});
    in.mouseUp(0, {9, 9});
    in.beginFrame();
    EXPECT_FALSE(in.getMouseButtonUp(0));
    EXPECT_EQ(in.touchCount(), 0);
}

TEST(InputTest, FirstTouchDrivesThePrimaryPointerOnly) {
    Input in;
    in.touchDown(0, {1, 1});
    in.beginFrame();
    EXPECT_TRUE(in.getMouseButtonDown(0));
    EXPECT_TRUE(in.getMouseButton(0));
    in.touchDown(1, {50, 50});  // a second finger does not move the pointer
    in.touchMove(0, {2, 2});
    in.beginFrame();
    EXPECT_FALSE(in.getMouseButtonDown(0));
    EXPECT_EQ(in.mousePosition(), (Vec2{2, 2}));
    EXPECT_EQ(in.touchCount(), 2);
    in.touchUp(0, {3, 3});
    in.beginFrame();
    EXPECT_TRUE(in.getMouseButtonUp(0));
    EXPECT_FALSE(in.getMouseButton(0));
    EXPECT_EQ(in.mousePosition(), (Vec2{3, 3}));
}

TEST(InputTest, MouseProducesTouchZeroOnlyWhenAsked) {
    for (bool makesTouch : {false, true}) {
        SCOPED_TRACE(makesTouch);
        Input in;
        in.setMouseProducesTouch(makesTouch);
        in.mouseDown(0, {7, 8});
        in.beginFrame();
        EXPECT_TRUE(in.getMouseButtonDown(0));
        EXPECT_EQ(in.touchCount(), makesTouch ? 1 : 0);
        in.mouseMove({9, 9});
        in.beginFrame();
        if (makesTouch) { EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Moved); }
        in.mouseUp(0, {9, 9});
        in.beginFrame();
        EXPECT_TRUE(in.getMouseButtonUp(0));
        if (makesTouch) { EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Ended); }
    }
}

TEST(InputTest, KeysReportDownHeldUp) {
    Input in;
    in.keyDown(Key::Space);
    in.beginFrame();
    EXPECT_TRUE(in.getKeyDown(Key::Space));
    EXPECT_TRUE(in.getKey(Key::Space));
    in.keyDown(Key::Space);  // key repeat is not a new press
    in.beginFrame();
    EXPECT_FALSE(in.getKeyDown(Key::Space));
    EXPECT_TRUE(in.getKey(Key::Space));
    in.keyUp(Key::Space);
    in.beginFrame();
    EXPECT_TRUE(in.getKeyUp(Key::Space));
    EXPECT_FALSE(in.getKey(Key::Space));
}

// Down and up last exactly one frame, for each key on its own, also when a press and its
// release come within one frame or another key changes meanwhile.
TEST(InputTest, KeyFlagsLastOneFrame) {
    Input in;
    in.keyDown(Key::A);
    in.keyDown(Key::Escape);
    in.keyUp(Key::Escape);
    in.beginFrame();
    EXPECT_TRUE(in.getKeyDown(Key::A));
    EXPECT_TRUE(in.getKeyDown(Key::Escape));
    EXPECT_TRUE(in.getKeyUp(Key::Escape));
    EXPECT_FALSE(in.getKey(Key::Escape));
    in.keyDown(Key::Num9);
    in.beginFrame();
    EXPECT_FALSE(in.getKeyDown(Key::A));
    EXPECT_TRUE(in.getKey(Key::A));
    EXPECT_FALSE(in.getKeyDown(Key::Escape));
    EXPECT_FALSE(in.getKeyUp(Key::Escape));
    EXPECT_TRUE(in.getKeyDown(Key::Num9));
    EXPECT_TRUE(in.anyKeyDown());
    in.keyUp(Key::A);
    in.beginFrame();
    EXPECT_TRUE(in.getKeyUp(Key::A));
    EXPECT_FALSE(in.anyKeyDown());
    in.beginFrame();
    EXPECT_FALSE(in.getKeyUp(Key::A));
    EXPECT_TRUE(in.getKey(Key::Num9));
    in.keyDown(Key::A);  // pressed again after its release
    in.beginFrame();
    EXPECT_TRUE(in.getKeyDown(Key::A));
}

}  // namespace

#include "engine/input/InputScript.h"

namespace {

TEST(InputScriptTest, FeedsStepsAsTheClockReachesThem) {
    std::string err;
    auto s = InputScript::parse("at 0.5 down 10 20\n# comment\nat 1 up 10 20\n\nat 2 key space\n", "s", err);
    ASSERT_TRUE(s) << err;
    Input in;
    s->feed(0.49, in);
    in.beginFrame();
    EXPECT_EQ(in.touchCount(), 0);
    s->feed(0.5, in);
    in.beginFrame();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.getTouch(0).position, (Vec2{10, 20}));
    s->feed(2.0, in);
    in.beginFrame();
    EXPECT_TRUE(in.getKeyDown(Key::Space));
    EXPECT_FALSE(s->finished());  // the key's release is one frame later
}

TEST(InputScriptTest, RejectsBadLinesWithTheirPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {"at x down 1 2", "bot:1: expected 'at SECONDS ACTION ...'"},
        {"at 1 down 1 2\nat 2 hop 1 2", "bot:2: unknown action 'hop' (known: down, move, up, tap, drag, key)"},
        {"at 1 tap 5", "bot:1: 'tap' needs X and Y"},
        {"at 1 drag 1 2 3 4 0", "bot:1: 'drag' needs X1 Y1 X2 Y2 SECONDS (SECONDS > 0)"},
        {"at 1 key hyper", "bot:1: unknown key 'hyper'"},
    };
    for (auto& [text, expected] : cases) {
        std::string err;
        EXPECT_FALSE(InputScript::parse(text, "bot", err));
        EXPECT_EQ(err, expected);
    }
}

}  // namespace
