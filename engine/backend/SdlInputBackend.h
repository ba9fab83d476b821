// The window's platform events into the engine: pumps SDL's queue each frame and turns
// mouse, touch, key and text events into eng::Input's raw events, SDL_QUIT into a quit
// notice, and focus and minimise changes into focus and pause notices of the World.
//
//   SdlInputBackend input(world, [&](Vec2 w) { return display.windowToView(w); });
//   each frame, before world.tick(): input.pump();
//
// The left mouse button is the finger (the mouse produces touch 0). On a touch screen SDL
// reports each touch twice, as a touch and as a mouse event marked SDL_TOUCH_MOUSEID; the
// mouse copy is dropped. Touch positions arrive normalised to the window and are scaled
// to window pixels before the conversion. Digits reach Input as the keys Num0..Num9,
// whether typed on a keyboard (key events) or through text input (a soft keyboard):
// a text digit that follows the key event of the same digit is not counted again.
#pragma once

#include <array>
#include <functional>

#include "engine/base/Math.h"
#include "engine/input/Input.h"

union SDL_Event;

namespace eng {

class World;

class SdlInputBackend {
public:
    // Window pixels (top-left origin, y down) to game-view pixels (bottom-left, y up).
    using WindowToView = std::function<Vec2(Vec2)>;

    SdlInputBackend(World& world, WindowToView toView, Vec2 windowSize = {540, 960});

    // Drains SDL's event queue into the world.
    void pump();
    // Translates one event (what pump does for each); exposed for tests.
    void handle(const SDL_Event& e);

    // The window size, for scaling normalised touch positions (follows resize events).
    void setWindowSize(Vec2 px) { windowSize_ = px; }

private:
    void handleKey(const SDL_Event& e, bool down);
    void handleText(const char* text);
    void handleWindow(const SDL_Event& e);
    Vec2 touchToView(float nx, float ny) const;

    World* world_;
    WindowToView toView_;
    Vec2 windowSize_;
    bool minimized_ = false;
    std::array<int, 10> digitKeysPending_{};  // key-down digits whose text event may follow
};

}  // namespace eng
