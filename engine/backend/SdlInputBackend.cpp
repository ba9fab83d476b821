/*
 * Drains SDL's event queue and turns the events it knows into calls on the world's input or into
 * notices of focus, pause and quit. pump() hands the events to handle(), which sends keys, text
 * and window events on to their own helpers. Mouse and touch positions pass through toView_,
 * touches being scaled by windowSize_ first. Key and text events share digitKeysPending_, so that
 * a digit arriving as both counts once.
 */
#include "engine/backend/SdlInputBackend.h"

#include <SDL.h>

#include "engine/core/World.h"

namespace eng {

namespace {

Key keyOf(SDL_Keycode k) {
    // Letters and digits are mapped by offset, so Key must list them in the same unbroken order as
    // SDL does.
    if (k >= SDLK_a && k <= SDLK_z) return Key(int(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return Key(int(Key::Num0) + (k - SDLK_0));
    // Keypad 0 follows 9 in SDL's codes, so it cannot join this range and has its own case below;
    // keypad 5 is 4 past keypad 1 and gives Num5.
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return Key(int(Key::Num1) + (k - SDLK_KP_1));
    switch (k) {
        case SDLK_KP_0: return Key::Num0;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_AC_BACK: return Key::Escape;  // Android's back button
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN: return Key::Return;
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_TAB: return Key::Tab;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        default: return Key::Unknown;
    }
}

int digitOf(Key k) {
    // Keys before Num0 give a negative difference and those after Num9 give 10 or more; both read
    // as no digit.
    int d = int(k) - int(Key::Num0);
    return d >= 0 && d <= 9 ? d : -1;
}

int buttonOf(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

}  // namespace

SdlInputBackend::SdlInputBackend(World& world, WindowToView toView, Vec2 windowSize)
    : world_(&world), toView_(std::move(toView)), windowSize_(windowSize) {
    world_->input().setMouseProducesTouch(true);
}

void SdlInputBackend::pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
    // A key press whose text never came must not swallow a digit typed in a later pump.
    digitKeysPending_ = {};
}

Vec2 SdlInputBackend::touchToView(float nx, float ny) const {
    // SDL gives touches as fractions of the window: 0.5 across an 800-wide window is 400 before
    // toView_.
    return toView_({nx * windowSize_.x, ny * windowSize_.y});
}

void SdlInputBackend::handle(const SDL_Event& e) {
    Input& in = world_->input();
    auto mouseAt = [&](int x, int y) { return toView_({float(x), float(y)}); };
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;  // the touch already counted
            int b = buttonOf(e.button.button);
            if (b < 0) break;
            Vec2 p = mouseAt(e.button.x, e.button.y);
            if (e.type == SDL_MOUSEBUTTONDOWN) in.mouseDown(b, p);
            else in.mouseUp(b, p);
            break;
        }
        case SDL_MOUSEMOTION:
            // SDL can also report a finger's movement as mouse motion; the finger event covers it.
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            in.mouseMove(mouseAt(e.motion.x, e.motion.y));
            break;
        case SDL_FINGERDOWN: in.touchDown(int(e.tfinger.fingerId), touchToView(e.tfinger.x, e.tfinger.y)); break;
        case SDL_FINGERMOTION: in.touchMove(int(e.tfinger.fingerId), touchToView(e.tfinger.x, e.tfinger.y)); break;
        case SDL_FINGERUP: in.touchUp(int(e.tfinger.fingerId), touchToView(e.tfinger.x, e.tfinger.y)); break;
        case SDL_KEYDOWN:
            if (!e.key.repeat) handleKey(e, true);
            break;
        case SDL_KEYUP: handleKey(e, false); break;
        case SDL_TEXTINPUT: handleText(e.text.text); break;
        case SDL_QUIT:
            world_->notifyQuit();
            world_->requestQuit();
            break;
        case SDL_WINDOWEVENT: handleWindow(e); break;
        case SDL_APP_WILLENTERBACKGROUND: world_->notifyPause(true); break;
        case SDL_APP_DIDENTERFOREGROUND: world_->notifyPause(false); break;
        default: break;
    }
}

void SdlInputBackend::handleKey(const SDL_Event& e, bool down) {
    Key k = keyOf(e.key.keysym.sym);
    if (k == Key::Unknown) return;
    Input& in = world_->input();
    if (down) {
        in.keyDown(k);
        // On a hardware keyboard a 7 can arrive as a key event and then as text. The count goes to
        // 1 here, and handleText() takes it back to 0 without a second press.
        if (int d = digitOf(k); d >= 0) ++digitKeysPending_[std::size_t(d)];
    } else {
        in.keyUp(k);
    }
}

// Text input brings digits typed on soft keyboards, which send no key events: each one
// becomes a press and release of its key within the frame.
void SdlInputBackend::handleText(const char* text) {
    Input& in = world_->input();
    for (const char* c = text; *c; ++c) {
        // The bytes of a multi-byte UTF-8 character lie outside '0' to '9', so stepping byte by
        // byte is enough.
        if (*c < '0' || *c > '9') continue;
        int d = *c - '0';
        if (digitKeysPending_[std::size_t(d)] > 0) {
            --digitKeysPending_[std::size_t(d)];
            continue;
        }
        Key k = Key(int(Key::Num0) + d);
        in.keyDown(k);
        in.keyUp(k);
    }
}

void SdlInputBackend::handleWindow(const SDL_Event& e) {
    switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: world_->notifyFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: world_->notifyFocus(false); break;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimized_ = true;
            world_->notifyPause(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:  // also sent after un-maximising: only a minimise pauses
            if (minimized_) world_->notifyPause(false);
            minimized_ = false;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // touchToView() scales by this size, so a stale one would misplace touches after a
            // resize.
            windowSize_ = {float(e.window.data1), float(e.window.data2)};
            break;
        default: break;
    }
}

}  // namespace eng
