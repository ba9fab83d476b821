// The drawing facade of the engine, in game-view pixels: origin at the bottom-left corner
// of the view, y up, angles in degrees counter-clockwise. The UI and the render
// components draw only through it.
//
// Every picture it draws comes from a cache keyed by content (sprite descriptions, shape
// kinds, text runs with their font, size and colour), so a frame that draws what the
// previous one drew creates no texture; texturesCreated() counts every creation.
// Shapes are drawn from white, anti-aliased textures made at a good resolution (each
// half-size level when first needed) and scaled and tinted when drawn. On the software
// renderer, whose scaled blended copies are slow, a picture gets a copy at the exact pixel
// size it is drawn at: every size it is drawn at in the frame it comes into view at once,
// later sizes once they hold for two frames (kept within a budget, SizedTextureCache);
// shapes are painted at that size rather than resized from their large level; plain text
// is pre-coloured in its tint; so a steady frame still creates no texture once its second
// frame is drawn. Opaque fills and pictures drawn at
// full alpha skip blending, and static lines (drawStaticPolyline) are kept as pictures.
// Each cache keeps within a limit in bytes (CacheLimits), releasing its least recently used
// pictures, never one the current frame draws.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/text/TextLayout.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace eng {

// Where and how to draw one picture.
struct QuadDraw {
    Vec2 position;              // view pixels of the pivot point
    Vec2 size;                  // view pixels
    float rotation = 0;         // degrees counter-clockwise about the pivot
    Vec2 pivot{0.5f, 0.5f};     // 0..1 inside the quad, (0, 0) = bottom left
    Color color;                // tint and alpha, multiplied with the picture
    bool flipX = false, flipY = false;
    // False for sizes that change from frame to frame by design (particles): they are
    // never worth an exact-size copy.
    bool steadySize = true;
};

class Renderer2D {
public:
    // Draws on `renderer` (owned by the Display) into a view of `viewSize` pixels.
    Renderer2D(SDL_Renderer* renderer, Vec2 viewSize);
    ~Renderer2D();
    Renderer2D(const Renderer2D&) = delete;
    Renderer2D& operator=(const Renderer2D&) = delete;

    Vec2 viewSize() const { return view_; }
    void setViewSize(Vec2 px) { view_ = px; }

    // Pictures.
    void drawSprite(const Sprite& sprite, const QuadDraw& q);
    void drawTexture(const Texture& tex, const QuadDraw& q);

    // Shapes in any colour. Rectangles are axis-aligned; `rect` is lower-left + size.
    void fillRect(Rect rect, Color color);
    void fillRoundedRect(Rect rect, float radius, Color color);
    void fillCircle(Vec2 center, float radius, Color color);
    void drawRing(Vec2 center, float radius, float thickness, Color color);
    // A strip of `width` pixels through `points`, its colour running from `start` at the
    // first point to `end` at the last (by length). Joints are mitred, ends butt.
    void drawPolyline(std::span<const Vec2> points, float width, Color start, Color end);
    // The same for a line that stays as it is from frame to frame (a backdrop gradient):
    // drawn once into a picture of its bounds, then copied, unblended where it is opaque.
    // The pictures of the last two such lines are kept. A translucent line is drawn as
    // drawPolyline draws it (a copy would not blend to exactly the same pixels).
    void drawStaticPolyline(std::span<const Vec2> points, float width, Color start, Color end);
    // Triangles in view pixels with per-vertex colours (untextured), for the 3D boxes and
    // particles. `indices` may be empty (then every three vertices make a triangle).
    struct Vertex {
        Vec2 position;
        Color color;
    };
    void drawTriangles(std::span<const Vertex> vertices, std::span<const int> indices = {});

    // Clipping: everything drawn is limited to the intersection of the pushed rectangles.
    void pushClip(Rect rect);
    void popClip();
    Rect currentClip() const;  // the whole view when nothing is pushed

    // Draws a layout with its box's top-left corner at `topLeft` (view pixels).
    void drawText(const TextLayout& layout, Vec2 topLeft, Color color);

    // Clears the current target.
    void clear(Color color);
    // Starts a frame on `surface`, the software renderer's own target: the view is cleared
    // to `background` just before the first draw, unless that draw covers the whole view
    // opaquely (a backdrop picture), which leaves nothing of the clear to see.
    void beginFrameOn(SDL_Surface* surface, Color background);
    // Carries out a clear still owed (before the frame is read or presented).
    void settleClear();
    // Marks the end of a frame: text pictures unused for a few seconds of frames are
    // released, so changing texts (counters, timers) do not pile up.
    void endFrame();

    // Every texture this renderer created, caches and targets included.
    std::uint64_t texturesCreated() const { return created_; }
    // The cached texture of a sprite, created on first use (empty if the sprite is); it
    // stays valid until the end of the frame.
    const Texture& textureOf(const Sprite& sprite);

    // What each cache of pictures may hold, in bytes at 4 a pixel. A phone game's textures
    // should stay within some 32 MB beside the screen's own buffers (a low-end phone gives
    // an app 128 MB to 256 MB in all); these caches add up to at most 24 MB. A busy screen
    // of the game holds about 1.5 MB in them all (cacheBytes()). Past a limit the least
    // recently used pictures are released at the end of a frame, never one the frame drew:
    // a screen that needs more than a limit keeps what it shows.
    struct CacheLimits {
        // Sprite pictures (emoji, files, shapes) with their half-size levels: a 109 px emoji
        // with its levels is 63 KB, a shape's 512 px level with its halves 1.4 MB, so room
        // for a screen of emoji and a few large shapes, or a hundred emoji on their own.
        std::size_t pictureBytes = std::size_t(8) << 20;
        // Text runs, white or pre-tinted: two screens' worth of 540 x 960 text.
        std::size_t textBytes = std::size_t(4) << 20;
        // Rings by band width: a few at their 512 px level, or dozens painted small.
        std::size_t ringBytes = std::size_t(2) << 20;
        // Static line pictures (backdrops): two full 540 x 960 views, for the moment one
        // mini-game replaces another.
        std::size_t staticBytes = std::size_t(540) * 960 * 4 * 2;
        // Exact-size copies of pictures (software renderer): 6 MB.
        std::size_t sizedBytes = std::size_t(6) << 20;
    };
    // Replaces the limits; the exact-size copies start again.
    void setCacheLimits(const CacheLimits& limits);
    const CacheLimits& cacheLimits() const { return limits_; }
    // Bytes each cache holds now; `targets` are the off-screen targets of masks (let go of
    // some seconds after the last mask) and of the masked layers (kept once made).
    struct CacheBytes {
        std::size_t pictures = 0, texts = 0, rings = 0, statics = 0, sized = 0, targets = 0;
        std::size_t total() const { return pictures + texts + rings + statics + sized + targets; }
    };
    CacheBytes cacheBytes() const;

    // Off-screen drawing (used by sprite masks): a view-sized render target that stays
    // alive for reuse. `slot` picks one of a few targets. Only `area` (view pixels; the
    // whole view when empty) is cleared and drawn in.
    void beginOffscreen(int slot, Color clearColor, Rect area = {});
    void endOffscreen();
    // Keeps only what lies where the mask slot is opaque (or, `inverse`, transparent) in
    // the content slot, then draws the content over the current target. Only `area` is
    // composited (the whole view when empty): outside it the result must be transparent.
    void compositeMasked(int contentSlot, int maskSlot, bool inverse, Rect area = {});

    // Masked layers kept from frame to frame, for masks that pile up over content that
    // stays (dirt wiped mark by mark): the content is drawn once into the layer, masks are
    // stamped into its mask as they come, and only the area of new stamps is composited
    // again; a frame that changes nothing copies the layer's picture. `layer` picks one of
    // kMaskedLayers; regions are in view pixels (y up).
    static constexpr int kMaskedLayers = 4;
    // Draws the layer's content from now on (into a cleared target).
    void beginLayerContent(int layer);
    // Draws masks from now on: into a cleared mask, or over the masks already there.
    void beginLayerMasks(int layer, bool clear);
    // Keeps what lies where the layer's masks are opaque (or, `inverse`, transparent) in
    // `region` of its content; `contentChanged` reads the content drawn since
    // beginLayerContent first. Ends the off-screen drawing.
    void composeLayer(int layer, Rect region, bool inverse, bool contentChanged);
    // Draws `region` of the layer's composited picture over the current target.
    void drawLayer(int layer, Rect region);
    // Whether the layer still holds its pictures: a layer unused for some seconds is let go
    // of (it holds three view-sized textures), and must then be drawn again from scratch.
    bool layerKept(int layer) const;

private:
    struct Impl;
    SDL_Renderer* sdl_;
    Vec2 view_;
    std::uint64_t created_ = 0;
    CacheLimits limits_;
    std::unique_ptr<Impl> impl_;
    friend struct Impl;
};

}  // namespace eng
