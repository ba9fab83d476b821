// The screen of the game: SDL video, a window (resizable; the 9:16 game view is
// letterboxed inside any window size) with a hardware renderer when there is one, or,
// headless, an off-screen 540 x 960 surface with SDL's software renderer so screenshots
// are the same on every machine. Works with SDL_VIDEODRIVER=dummy.
//
// View pixels have their origin at the bottom-left corner of the game view and y up, the
// convention of engine/input/Input.h.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Renderer2D.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace eng {

struct DisplayOptions {
    bool headless = true;                 // off-screen surface, software renderer
    std::string title = "PhoneTales";     // window title
    int width = 540, height = 960;        // window (or surface) size in pixels
    bool resizable = true;                // windows only
};

class Display {
public:
    static constexpr float kAspect = 9.0f / 16.0f;  // width / height of the game view

    // Opens the display. On failure logs one error saying what failed and gives null.
    static std::unique_ptr<Display> open(const DisplayOptions& options = {});
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    bool headless() const { return headless_; }
    Vec2 viewSize() const;  // pixels of the game view
    // Converts a window pixel (top-left origin, y down) to view pixels (bottom-left, y up).
    Vec2 windowToView(Vec2 windowPx) const;
    // The letterboxed game view inside the window, window pixels (top-left origin).
    Rect viewInWindow() const { return viewRect_; }

    Renderer2D& renderer() { return *renderer2d_; }

    // One frame: beginFrame clears (letterbox bars black, the view in `background`) and
    // follows window resizes; present shows the frame.
    void beginFrame(Color background);
    void present();

    // Writes the current frame to a PNG file. Headless: at once. In a window: the frame
    // being drawn is saved when it is presented. Returns false (and logs) on failure.
    bool savePng(const std::string& path);
    // The colour of one view pixel of the current frame (bottom-left origin); headless only
    // (a window gives transparent black).
    Color pixelAt(int x, int y) const;

private:
    Display() = default;
    bool openHeadless(const DisplayOptions& o);
    bool openWindow(const DisplayOptions& o);
    void updateViewRect();
    bool writeSurface(SDL_Surface* s, const std::string& path) const;

    struct WindowDeleter { void operator()(SDL_Window* w) const; };
    struct RendererDeleter { void operator()(SDL_Renderer* r) const; };
    struct SurfaceDeleter { void operator()(SDL_Surface* s) const; };

    bool headless_ = true;
    bool videoInit_ = false;
    Rect viewRect_{0, 0, 540, 960};
    std::vector<std::string> pendingShots_;
    // Destroyed in reverse order: renderer facade, SDL renderer, surface or window.
    std::unique_ptr<SDL_Surface, SurfaceDeleter> surface_;
    std::unique_ptr<SDL_Window, WindowDeleter> window_;
    std::unique_ptr<SDL_Renderer, RendererDeleter> sdlRenderer_;
    std::unique_ptr<Renderer2D> renderer2d_;
};

}  // namespace eng
