/*
 * Sets up SDL video, an SDL renderer on either an off-screen surface or a window, and a Renderer2D
 * on top of it. open makes them in that order and the destructor takes them down in reverse. A
 * frame runs from beginFrame, which refits the view and clears, through drawing on renderer(), to
 * present. viewRect_ links the parts: it places the viewport, sizes the Renderer2D and maps window
 * points to view pixels. Screenshots are written at once from the surface, or queued until present
 * in a window.
 */
#include "engine/render/Display.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/platform/Log.h"

namespace eng {

void Display::WindowDeleter::operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
void Display::RendererDeleter::operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
void Display::SurfaceDeleter::operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }

std::unique_ptr<Display> Display::open(const DisplayOptions& options) {
    std::unique_ptr<Display> d(new Display());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log::error(std::string("display: SDL video cannot start (") + SDL_GetError() + ")");
        return nullptr;
    }
    // Set only after SDL video has started. A failure further down drops d, and ~Display then
    // gives back this one start.
    d->videoInit_ = true;
    d->headless_ = options.headless;
    bool ok = options.headless ? d->openHeadless(options) : d->openWindow(options);
    if (!ok) return nullptr;
    d->updateViewRect();
    d->renderer2d_ = std::make_unique<Renderer2D>(d->sdlRenderer_.get(), d->viewSize());
    return d;
}

Display::~Display() {
    // Released by hand because member destructors would run after this body, when SDL video is
    // already shut down. The Renderer2D goes before the SDL renderer it draws with, and that
    // before its window or surface.
    renderer2d_.reset();
    sdlRenderer_.reset();
    window_.reset();
    surface_.reset();
    if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Display::openHeadless(const DisplayOptions& o) {
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, std::max(1, o.width), std::max(1, o.height), 32,
                                                  SDL_PIXELFORMAT_ARGB8888));
    // Without a surface the renderer stays null as well, so the one check below covers both
    // failures.
    if (surface_) sdlRenderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    if (!sdlRenderer_) {
        log::error(std::string("display: cannot make the off-screen surface (") + SDL_GetError() + ")");
        return false;
    }
    return true;
}

bool Display::openWindow(const DisplayOptions& o) {
    Uint32 flags = SDL_WINDOW_SHOWN | (o.resizable ? SDL_WINDOW_RESIZABLE : 0);
    window_.reset(SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width,
                                   o.height, flags));
    if (!window_) {
        log::error(std::string("display: cannot open a window (") + SDL_GetError() + ")");
        return false;
    }
    sdlRenderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    // Falls back to software drawing when no accelerated renderer with vsync can be made.
    if (!sdlRenderer_) sdlRenderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!sdlRenderer_) {
        log::error(std::string("display: no renderer for the window (") + SDL_GetError() + ")");
        return false;
    }
    return true;
}

// The largest 9:16 rectangle centred in the output; the rest are letterbox bars.
void Display::updateViewRect() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdlRenderer_.get(), &w, &h);
    // Headless output has no bars: the view is the whole surface. Sizes are kept at 1 or more, so
    // a window without area still gives a usable view.
    if (headless_ || w <= 0 || h <= 0) {
        viewRect_ = {0, 0, float(std::max(w, 1)), float(std::max(h, 1))};
        return;
    }
    float vw = float(w), vh = float(h);
    // A 1080 x 1080 output has ratio 1, above 0.5625, so the view becomes 608 wide and starts at x
    // = 236. A 540 x 1200 output keeps its width, becomes 960 high and starts at y = 120.
    if (vw / vh > kAspect) vw = std::round(vh * kAspect);
    else vh = std::round(vw / kAspect);
    viewRect_ = {std::floor((float(w) - vw) / 2), std::floor((float(h) - vh) / 2), vw, vh};
}

Vec2 Display::viewSize() const { return {viewRect_.w, viewRect_.h}; }

Vec2 Display::windowToView(Vec2 windowPx) const {
    float sx = 1, sy = 1;
    if (window_) {
        // Window coordinates may differ from output pixels on high-density screens.
        int ww = 0, wh = 0, ow = 0, oh = 0;
        SDL_GetWindowSize(window_.get(), &ww, &wh);
        SDL_GetRendererOutputSize(sdlRenderer_.get(), &ow, &oh);
        if (ww > 0 && wh > 0) sx = float(ow) / float(ww), sy = float(oh) / float(wh);
    }
    // Scaling comes first because viewRect_ is in output pixels; then the bars are taken off and y
    // is flipped. Points over the bars give values outside the view, as nothing is clamped.
    return {windowPx.x * sx - viewRect_.x, viewRect_.h - (windowPx.y * sy - viewRect_.y)};
}

void Display::beginFrame(Color background) {
    SDL_Renderer* r = sdlRenderer_.get();
    Rect before = viewRect_;
    updateViewRect();
    if (!(before == viewRect_)) renderer2d_->setViewSize(viewSize());
    SDL_RenderSetViewport(r, nullptr);
    SDL_RenderSetClipRect(r, nullptr);
    if (window_) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
    }
    SDL_Rect vp{int(viewRect_.x), int(viewRect_.y), int(viewRect_.w), int(viewRect_.h)};
    SDL_RenderSetViewport(r, &vp);
    if (surface_ && !SDL_GetRenderTarget(r)) renderer2d_->beginFrameOn(surface_.get(), background);
    else renderer2d_->clear(background.withAlpha(1));
}

void Display::present() {
    // Must precede the read-back and the present, so that a frame with no drawing still has its
    // background.
    renderer2d_->settleClear();
    // The pixels are read before SDL_RenderPresent, since the back buffer's contents are not
    // defined after it.
    if (window_ && !pendingShots_.empty()) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(sdlRenderer_.get(), &w, &h);
        std::unique_ptr<SDL_Surface, SurfaceDeleter> shot(
            SDL_CreateRGBSurfaceWithFormat(0, int(viewRect_.w), int(viewRect_.h), 32, SDL_PIXELFORMAT_ARGB8888));
        if (shot && SDL_RenderReadPixels(sdlRenderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                         shot->pitch) == 0)
            for (const auto& p : pendingShots_) writeSurface(shot.get(), p);
        else
            log::error(std::string("display: cannot read the frame back (") + SDL_GetError() + ")");
        // Emptied even when reading failed, so a lost shot is logged once and not tried again.
        pendingShots_.clear();
    }
    SDL_RenderPresent(sdlRenderer_.get());
    renderer2d_->endFrame();
}

bool Display::writeSurface(SDL_Surface* s, const std::string& path) const {
    if (IMG_SavePNG(s, path.c_str()) != 0) {
        log::error("screenshot " + path + ": cannot be written (" + IMG_GetError() + ")");
        return false;
    }
    return true;
}

bool Display::savePng(const std::string& path) {
    if (surface_) return writeSurface(surface_.get(), path);
    // True means only that the shot is queued; a later failure shows in the log alone.
    pendingShots_.push_back(path);
    return true;
}

Color Display::pixelAt(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return Color::clear();
    // Surface rows run from the top, so y is turned over: in a 960 high surface y = 0 reads row
    // 959.
    auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + (surface_->h - 1 - y) * surface_->pitch;
    std::uint32_t p = reinterpret_cast<const std::uint32_t*>(row)[x];
    auto ch = [&](int shift) { return float((p >> shift) & 0xFF) / 255.0f; };
    return {ch(16), ch(8), ch(0), ch(24)};
}

}  // namespace eng
