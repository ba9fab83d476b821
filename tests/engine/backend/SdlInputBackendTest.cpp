// The window backend's translation of SDL events: touches counted once, coordinates
// through the view conversion, digits from keys and text, and app notices.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/backend/SdlInputBackend.h"
#include "tests/support/TestWorld.h"

using namespace eng;

namespace {

// Records the app notices the world delivers.
class Notices : public Component {
public:
    // Notices are appended in the order they arrive, each ending in a space, so one string
    // comparison checks both order and count.
    std::string log;

protected:
    void onAppPause(bool p) override { log += p ? "pause " : "resume "; }
    void onAppFocus(bool f) override { log += f ? "focus " : "blur "; }
    void onAppQuit() override { log += "quit "; }
};

class SdlInputBackendTest : public testing_world::TestWorld {
protected:
    void SetUp() override { makeScene(); }
    // A 540 x 960 window showing the view 1:1, flipped to y up.
    SdlInputBackend backend{world(), [](Vec2 w) { return Vec2{w.x, 960 - w.y}; }, {540, 960}};

    // `which` tells a real mouse (0 here) from the mouse events SDL makes up for a touch, which
    // carry SDL_TOUCH_MOUSEID.
    static SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    // SDL gives finger positions as fractions of the window from its top left, unlike the pixels
    // of mouse events, so the backend needs the window size to convert them.
    static SDL_Event finger(Uint32 type, float nx, float ny, SDL_FingerID id = 7) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = nx;
        e.tfinger.y = ny;
        return e;
    }
    static SDL_Event key(Uint32 type, SDL_Keycode k) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = k;
        return e;
    }
    static SDL_Event text(const char* s) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        // The event holds a fixed array; SDL_strlcpy cuts longer text to fit and always terminates
        // it.
        SDL_strlcpy(e.text.text, s, sizeof(e.text.text));
        return e;
    }
};

// Both events describe one place: 0.5 x 540 = 270 and 0.25 x 960 = 240 from the top, which the
// view conversion flips to 960 - 240 = 720. The made-up mouse event must not add a second touch.
TEST_F(SdlInputBackendTest, TouchScreenEventReportedTwiceCountsOnce) {
    backend.handle(finger(SDL_FINGERDOWN, 0.5f, 0.25f));
    backend.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 270, 240, SDL_TOUCH_MOUSEID));
    frame();
    const Input& in = world().input();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.getTouch(0).position, (Vec2{270, 720}));
    EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(in.getMouseButtonDown(0));

    backend.handle(finger(SDL_FINGERUP, 0.5f, 0.25f));
    backend.handle(mouseButton(SDL_MOUSEBUTTONUP, 270, 240, SDL_TOUCH_MOUSEID));
    frame();
    // A lifted finger stays listed for one frame with phase Ended, so game code can see the
    // release, and is gone in the next.
    EXPECT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Ended);
    frame();
    EXPECT_EQ(in.touchCount(), 0);
}

TEST_F(SdlInputBackendTest, LeftMouseButtonIsTheFingerThroughTheViewConversion) {
    backend.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 60));
    frame();
    const Input& in = world().input();
    ASSERT_EQ(in.touchCount(), 1);
    // The flip turns 60 from the top into 960 - 60 = 900 from the bottom.
    EXPECT_EQ(in.getTouch(0).position, (Vec2{100, 900}));
    // The event's button state stays zero, so the backend has to know from the earlier press that
    // this motion is a drag.
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 120;
    move.motion.y = 60;
    backend.handle(move);
    frame();
    EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(in.mousePosition(), (Vec2{120, 900}));
}

TEST_F(SdlInputBackendTest, PushedEventsArePumpedIntoInput) {
    // The dummy driver needs no display. The events subsystem must be running before the push,
    // because the pump reads from SDL's own queue.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    SDL_Event e = finger(SDL_FINGERDOWN, 0.1f, 0.5f, 3);
    SDL_PushEvent(&e);
    backend.pump();
    frame();
    ASSERT_EQ(world().input().touchCount(), 1);
    EXPECT_EQ(world().input().getTouch(0).fingerId, 3);
    // 0.1 x 540 = 54, within a tolerance because 0.1 is not exact as a float.
    EXPECT_NEAR(world().input().getTouch(0).position.x, 54, 1e-3);
    // Balances the initialisation above, since SDL counts the users of each subsystem.
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

TEST_F(SdlInputBackendTest, DigitsFromKeysAndTextCountOnceEach) {
    backend.handle(key(SDL_KEYDOWN, SDLK_4));
    backend.handle(text("4"));  // the same keystroke as text
    backend.handle(text("7"));  // a soft keyboard: text only
    frame();
    const Input& in = world().input();
    EXPECT_TRUE(in.getKeyDown(Key::Num4));
    EXPECT_TRUE(in.getKey(Key::Num4));  // the key is still held
    EXPECT_TRUE(in.getKeyDown(Key::Num7));
    // Text has no matching key-up event, so a digit known only from text counts as pressed in this
    // frame but is not held.
    EXPECT_FALSE(in.getKey(Key::Num7));
    backend.handle(key(SDL_KEYUP, SDLK_4));
    frame();
    EXPECT_TRUE(in.getKeyUp(Key::Num4));
}

TEST_F(SdlInputBackendTest, WindowEventsBecomeAppNotices) {
    auto& n = make("n").addComponent<Notices>();
    auto window = [](Uint8 ev) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = ev;
        return e;
    };
    backend.handle(window(SDL_WINDOWEVENT_FOCUS_LOST));
    backend.handle(window(SDL_WINDOWEVENT_MINIMIZED));
    backend.handle(window(SDL_WINDOWEVENT_RESTORED));
    backend.handle(window(SDL_WINDOWEVENT_RESTORED));  // un-maximise: no second resume
    backend.handle(window(SDL_WINDOWEVENT_FOCUS_GAINED));
    frame();
    // Pause and resume come ahead of blur and focus although the focus was lost first; code that
    // reacts to these notices should not expect the window's own order.
    EXPECT_EQ(n.log, "pause resume blur focus ");

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    backend.handle(quit);
    // No frame runs between handling the quit event and this check, so the notice is delivered at
    // once.
    EXPECT_EQ(n.log, "pause resume blur focus quit ");
    EXPECT_TRUE(world().quitRequested());
}

}  // namespace
