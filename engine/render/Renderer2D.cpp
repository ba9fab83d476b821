// Index: colour and coordinate helpers; the caches (pictures with their half-size levels
// and exact-size copies, text runs white or pre-tinted, static line pictures); quads;
// shapes; polylines and triangles; clipping; text; off-screen targets and masking.
#include "engine/render/Renderer2D.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <cmath>
#include <functional>
#include <map>
#include <string_view>

#include "engine/platform/Log.h"
#include "engine/render/CacheBudget.h"
#include "engine/render/ShapePictures.h"
#include "engine/render/SizedTextureCache.h"
#include "engine/render/text/FontCache.h"

namespace eng {

namespace {

constexpr int kShapeSize = 512;          // largest level of a shape picture
constexpr int kTextKeepFrames = 600;     // text pictures unused this long are released
constexpr int kTargets = 3;

Uint8 byte(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
SDL_Color sdlColor(Color c) { return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)}; }
bool sameRgb(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
constexpr SDL_Color kWhite{255, 255, 255, 255};

// Paints a shape directly at w x h pixels, or gives null when it cannot (a stretch its
// painter does not draw): then the copy is resized from the largest level.
using PaintAt = std::function<shapes::SurfacePtr(int w, int h)>;

// A picture and its half-size copies, largest first, each made when first drawn from (a
// shape drawn small never holds its 512 px level). Levels are made from the largest level
// as a surface, painted again when wanted and let go at the end of the frame, since a
// 512 px shape is 1 MB. Exact-size copies of shapes are painted at their size instead.
struct Picture {
    std::uint64_t id = 0;  // names it in the exact-size cache
    mutable std::vector<Texture> levels;  // empty until drawn from
    std::vector<std::pair<int, int>> sizes;  // of every level
    mutable shapes::SurfacePtr source;
    std::function<shapes::SurfacePtr()> paint;  // the largest level, the same every time
    PaintAt paintAt;                            // shapes only
    bool exact = false;  // exact-size copies are made of it (software renderer)
    // The renderer frames it was last drawn in and came into view in (drawn after a frame
    // without it): every size it is drawn at in the frame it comes into view is copied at
    // once, since what appears is at rest for that frame.
    mutable std::uint64_t lastDrawn = 0, appeared = 0;
    mutable bool drawn = false;  // drawn at some size already
    mutable std::uint64_t lastUsed = 0;  // the renderer frame it was last asked for in
    bool comingIntoView(std::uint64_t frame) const {
        if (!drawn || lastDrawn + 1 < frame) appeared = frame;
        drawn = true;
        lastDrawn = frame;
        return appeared == frame;
    }
    std::size_t bytes() const {
        std::size_t n = 0;
        for (const Texture& t : levels) n += textureBytes(t);
        return n;
    }
    int sourceW() const { return sizes.empty() ? 0 : sizes.front().first; }
    int sourceH() const { return sizes.empty() ? 0 : sizes.front().second; }
    // The level to draw at `pixels` wide: the smallest one still at least that wide.
    std::size_t levelFor(float pixels) const {
        std::size_t best = 0;
        for (std::size_t i = 0; i < sizes.size(); ++i)
            if (float(sizes[i].first) >= pixels) best = i;
        return best;
    }
};

// One text run's pictures. Plain text is drawn from a copy pre-coloured in its tint
// (SDL blends an unmodulated copy on a fast path) as long as the tint holds; a tint that
// keeps changing is drawn from the white copy modulated. Emoji runs keep their colours.
struct TextEntry {
    Texture white;
    Texture tinted;
    SDL_Color tint{};
    SDL_Color asked{};            // the tint last asked for, and the frame it was first asked
    std::uint64_t askedSince = 0;
    Picture emoji;
    std::uint64_t lastUsed = 0;
    std::size_t bytes() const { return textureBytes(white) + textureBytes(tinted) + emoji.bytes(); }
};

// Text runs by font, size and text, found by a view of the run without a copy of its text.
struct TextKeyView {
    FontFace face;
    int size;
    std::string_view text;
    bool operator==(const TextKeyView&) const = default;
};
struct TextKey {
    FontFace face;
    int size;
    std::string text;
    operator TextKeyView() const { return {face, size, text}; }
};
struct TextKeyHash {
    using is_transparent = void;
    std::size_t operator()(const TextKeyView& k) const {
        return std::hash<std::string_view>{}(k.text) ^ (std::size_t(k.size) * 0x9E3779B97F4A7C15ull + std::size_t(k.face));
    }
};
struct TextKeyEqual {
    using is_transparent = void;
    bool operator()(const TextKeyView& a, const TextKeyView& b) const { return a == b; }
};
using TextCache = std::unordered_map<TextKey, TextEntry, TextKeyHash, TextKeyEqual>;

// A line that stays as it is, drawn once into a picture of its bounds.
struct StaticPicture {
    std::vector<SDL_Vertex> vertices;  // the geometry it shows, in view pixels
    std::vector<int> indices;
    Texture texture;
    QuadDraw at;  // where the picture goes
    std::uint64_t lastUsed = 0;
};

}  // namespace

struct Renderer2D::Impl {
    Renderer2D& self;
    std::unordered_map<std::string, Picture> pictures;
    TextCache texts;
    Picture circle;
    SizedTextureCache sized;
    std::uint64_t createdAtTrim = 0;  // texturesCreated() when the caches were last trimmed
    std::uint64_t nextPictureId = 0;
    bool exactSizes = false;  // software renderer: draw pictures unscaled, at whole pixels
    std::map<int, Picture> rings;  // by band width / radius in 64ths
    std::vector<Rect> clips;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::vector<StaticPicture> statics;
    std::vector<const Picture*> held;    // pictures whose source is painted this frame
    std::array<Texture, kTargets> targets;
    Texture composite;  // streaming texture for masked results
    struct MaskedLayer {
        Texture content, mask;  // render targets
        Texture picture;        // streaming: the composited result
        std::vector<std::uint32_t> contentPixels, maskPixels, picturePixels;
        std::uint64_t lastUsed = 0;  // renderer frame
    };
    std::array<MaskedLayer, kMaskedLayers> layers;
    std::vector<std::uint32_t> contentPixels, maskPixels;
    std::uint64_t maskedIn = 0;  // the frame masks were last drawn in
    std::uint64_t frame = 0;
    SDL_Surface* owedSurface = nullptr;  // cleared to owedColour before the first draw
    Color owedColour;
    bool offscreen = false;
    SDL_BlendMode drawMode = SDL_BLENDMODE_BLEND;

    explicit Impl(Renderer2D& r) : self(r), sized(sizedLimits(r.limits_)) {
        SDL_RendererInfo info{};
        exactSizes = SDL_GetRendererInfo(r.sdl_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }

    static SizedTextureCache::Limits sizedLimits(const CacheLimits& l) {
        SizedTextureCache::Limits out;
        out.maxPixels = l.sizedBytes / 4;
        return out;
    }

    Texture upload(SDL_Surface* s) {
        SDL_Texture* t = SDL_CreateTextureFromSurface(self.sdl_, s);
        if (!t) {
            log::error(std::string("renderer: cannot create a texture (") + SDL_GetError() + ")");
            return {};
        }
        ++self.created_;
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        Texture tex(t, s->w, s->h);
        tex.setOpaque(shapes::opaque(s));
        return tex;
    }

    // Opaque draws skip blending (on the software renderer a blended pixel costs several
    // times an opaque one); the result is the same, since blending at full alpha is a copy.
    void drawBlend(bool opaque) {
        SDL_BlendMode mode = opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        if (mode == drawMode) return;
        SDL_SetRenderDrawBlendMode(self.sdl_, mode);
        drawMode = mode;
    }

    Picture withLevels(std::function<shapes::SurfacePtr()> paint) { return single(std::move(paint), true); }

    // A shape whose largest level is w x h: nothing is painted until a level or a copy is
    // drawn, and copies are painted at their own size.
    Picture shape(int w, int h, std::function<shapes::SurfacePtr()> paint, PaintAt paintAt) {
        Picture p;
        p.id = ++nextPictureId;
        p.paint = std::move(paint);
        p.paintAt = std::move(paintAt);
        p.exact = exactSizes;
        setLevels(p, w, h, true);
        return p;
    }

    static void setLevels(Picture& p, int w, int h, bool halves) {
        for (;; w /= 2, h /= 2) {
            p.sizes.emplace_back(w, h);
            if (!halves || w < 16 || h < 16) break;  // as shapes::halve stops
        }
        p.levels.resize(p.sizes.size());
    }

    // A picture of one level (or, `halves`, with its half-size copies), its source kept
    // for this frame.
    Picture single(std::function<shapes::SurfacePtr()> paint, bool halves = false) {
        Picture p;
        p.id = ++nextPictureId;
        p.source = paint();
        if (!p.source) return p;
        p.paint = std::move(paint);
        p.exact = exactSizes;
        setLevels(p, p.source->w, p.source->h, halves);
        return p;
    }

    // The source of `p` for this frame, painted again if it was let go (null if that fails).
    SDL_Surface* sourceOf(const Picture& p) {
        if (!p.source && p.paint) p.source = p.paint();
        return hold(p).source.get();
    }

    // Notes that `p` is drawn from in this frame (so it stays in its cache).
    const Picture& use(const Picture& p) {
        p.lastUsed = frame;
        return hold(p);
    }

    // Notes that `p` holds its source in this frame (to let go of at its end).
    const Picture& hold(const Picture& p) {
        if (p.source && std::find(held.begin(), held.end(), &p) == held.end()) held.push_back(&p);
        return p;
    }

    // Level `i` of `p`, made from its source the first time (null if that fails).
    const Texture* level(const Picture& p, std::size_t i) {
        if (i >= p.levels.size()) return nullptr;
        if (!p.levels[i]) {
            SDL_Surface* s = sourceOf(p);
            if (!s) return nullptr;
            if (i == 0) p.levels[0] = upload(s);
            shapes::SurfacePtr half;
            for (std::size_t k = 1; k <= i; ++k) {
                half = shapes::halve(k == 1 ? s : half.get());
                if (!half) return nullptr;
                if (k == i) p.levels[i] = upload(half.get());
            }
        }
        return p.levels[i] ? &p.levels[i] : nullptr;
    }

    // Lets go of the sources painted this frame.
    void releaseSources() {
        for (const Picture* p : held) p->source.reset();
        held.clear();
    }

    // The copy of `p` at exactly w x h pixels, made once the size holds for two frames, or
    // at once for every size drawn in the frame the picture comes into view (a scene's
    // first frame shows it at rest); null while it does not (then the caller scales a level).
    const Texture* sizedCopy(const Picture& p, int w, int h) {
        if (!p.exact) return nullptr;
        bool appearing = p.comingIntoView(frame);
        if (w == p.sourceW() && h == p.sourceH()) return level(p, 0);
        SizedTextureCache::Key key{p.id, w, h};
        const Texture* found = nullptr;
        switch (sized.lookup(key, frame, found, appearing)) {
            case SizedTextureCache::Lookup::Hit: return found;
            case SizedTextureCache::Lookup::Pending: return nullptr;
            case SizedTextureCache::Lookup::Make: break;
        }
        shapes::SurfacePtr s = p.paintAt ? p.paintAt(w, h) : nullptr;
        if (!s) {
            SDL_Surface* source = sourceOf(p);
            s = source ? shapes::resized(source, w, h) : nullptr;
        }
        const Texture& t = sized.insert(key, s ? upload(s.get()) : Texture{}, frame);
        return t ? &t : nullptr;
    }

    // Draws a whole picture, at its exact size where it can (steady sizes on the software
    // renderer), else from the level nearest above the size.
    void copyPicture(const Picture& p, const QuadDraw& q) {
        if (exactSizes && q.steadySize) {
            int w = int(std::lround(std::fabs(q.size.x))), h = int(std::lround(std::fabs(q.size.y)));
            if (w <= 0 || h <= 0) return;
            if (const Texture* t = sizedCopy(p, w, h)) {
                copy(*t, nullptr, q);
                return;
            }
        }
        if (const Texture* t = level(p, p.levelFor(std::fabs(q.size.x)))) copy(*t, nullptr, q);
    }

    Picture build(const Sprite::Definition& d) {
        switch (d.kind) {
            case SpriteKind::Rect: return shape(8, 8, [] { return shapes::solid(8, 8); }, shapes::solid);
            case SpriteKind::Circle: return circleShape();
            case SpriteKind::Ring:  // shared with drawRing, see picture()
            case SpriteKind::RoundedRect:
            {
                RoundedLevel l = roundedLevel(d);
                return shape(l.w, l.h, [d] { return roundedPicture(d); }, [d](int w, int h) { return roundedAt(d, w, h); });
            }
            case SpriteKind::Emoji: return withLevels([text = d.source] { return emojiPicture(text); });
            case SpriteKind::File: return withLevels([path = d.source] { return filePicture(path); });
            case SpriteKind::None: break;
        }
        return {};
    }

    // The margin of a shape's largest level (1 px of kShapeSize) at `size` pixels.
    static float marginAt(int size) { return float(size) / float(kShapeSize); }

    Picture circleShape() {
        return shape(kShapeSize, kShapeSize, [] { return shapes::circle(kShapeSize); },
                     [](int w, int h) { return w == h ? shapes::circle(w, marginAt(w)) : nullptr; });
    }

    // The largest level's size and corner radius in pixels.
    struct RoundedLevel {
        int w, h;
        float radius;
    };
    static RoundedLevel roundedLevel(const Sprite::Definition& d) {
        float w = std::fabs(d.size.x), h = std::fabs(d.size.y);
        float scale = float(kShapeSize) / std::max({w, h, 1e-6f});
        return {std::max(8, int(std::lround(w * scale))), std::max(8, int(std::lround(h * scale))), d.radius * scale};
    }

    static shapes::SurfacePtr roundedPicture(const Sprite::Definition& d) {
        RoundedLevel l = roundedLevel(d);
        return shapes::roundedRect(l.w, l.h, l.radius);
    }

    // Painted at w x h when that keeps the picture's proportions to within a pixel;
    // otherwise the stretched corners come from resizing the largest level.
    static shapes::SurfacePtr roundedAt(const Sprite::Definition& d, int w, int h) {
        RoundedLevel l = roundedLevel(d);
        float kx = float(w) / float(l.w), ky = float(h) / float(l.h);
        if (std::fabs(kx - ky) * float(std::max(l.w, l.h)) > 1.0f) return nullptr;
        return shapes::roundedRect(w, h, l.radius * std::min(kx, ky));
    }

    static shapes::SurfacePtr emojiPicture(const std::string& text) {
        TTF_Font* f = FontCache::shared().font(FontFace::Emoji, 0);
        if (!f || text.empty()) return nullptr;
        shapes::SurfacePtr raw(TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255}));
        if (!raw) {
            log::error("emoji \"" + text + "\": cannot be rendered (" + TTF_GetError() + ")");
            return nullptr;
        }
        return shapes::squared(raw.get());
    }

    static shapes::SurfacePtr filePicture(const std::string& path) {
        shapes::SurfacePtr raw(IMG_Load(path.c_str()));
        if (!raw) {
            log::error("sprite file " + path + ": cannot be read as a picture (" + IMG_GetError() + ")");
            return nullptr;
        }
        return shapes::SurfacePtr(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    }

    const Picture& picture(const Sprite& sprite) {
        const Sprite::Definition* d = sprite.definition();
        if (d->kind == SpriteKind::Ring) return ringPicture(d->thickness / std::max(1e-6f, d->size.x * 0.5f));
        auto it = pictures.find(d->key);
        if (it == pictures.end()) it = pictures.emplace(d->key, build(*d)).first;
        return use(it->second);
    }

    const Picture& circlePicture() {
        if (circle.id == 0) circle = circleShape();
        return hold(circle);
    }

    const Picture& ringPicture(float fraction) {
        int q = int(std::lround(std::clamp(fraction, 0.0f, 1.0f) * 64));
        auto it = rings.find(q);
        if (it == rings.end()) {
            auto large = [q] { return shapes::ring(kShapeSize, float(q) / 64); };
            auto atSize = [q](int w, int h) { return w == h ? shapes::ring(w, float(q) / 64, marginAt(w)) : nullptr; };
            it = rings.emplace(q, shape(kShapeSize, kShapeSize, large, atSize)).first;
        }
        return use(it->second);
    }

    TextEntry& textEntry(const TextRun& run) {
        auto it = texts.find(TextKeyView{run.face, run.pixelSize, run.text});
        if (it == texts.end()) it = texts.emplace(TextKey{run.face, run.pixelSize, run.text}, TextEntry{}).first;
        it->second.lastUsed = frame;
        return it->second;
    }

    static shapes::SurfacePtr renderRun(const TextRun& run, SDL_Color color) {
        TTF_Font* f = FontCache::shared().font(run.face, run.pixelSize);
        if (!f) return nullptr;
        return shapes::SurfacePtr(TTF_RenderUTF8_Blended(f, run.text.c_str(), SDL_Color{color.r, color.g, color.b, 255}));
    }

    // The emoji run's picture, made on first use.
    const Picture& emojiRun(TextEntry& e, const TextRun& run) {
        if (e.emoji.id == 0) e.emoji = single([run] { return renderRun(run, kWhite); });
        return hold(e.emoji);
    }

    // The texture to draw a plain run in `color` with; `modulate` says whether it still
    // needs the colour applied.
    const Texture* plainRun(TextEntry& e, const TextRun& run, SDL_Color color, bool& modulate) {
        modulate = false;
        if (!sameRgb(color, e.asked)) {
            e.asked = color;
            e.askedSince = frame;
        }
        if (sameRgb(color, kWhite)) return whiteRun(e, run);
        if (e.tinted && sameRgb(e.tint, color)) return &e.tinted;
        bool firstSight = !e.tinted && !e.white;
        if (firstSight || frame > e.askedSince) {  // the tint holds: colour a copy in it
            auto s = renderRun(run, color);
            e.tinted = s ? upload(s.get()) : Texture{};
            e.tint = color;
            if (e.tinted) return &e.tinted;
        }
        modulate = true;
        return whiteRun(e, run);
    }

    const Texture* whiteRun(TextEntry& e, const TextRun& run) {
        if (!e.white) {
            auto s = renderRun(run, kWhite);
            if (s) e.white = upload(s.get());
        }
        return e.white ? &e.white : nullptr;
    }

    SDL_FRect sdlRect(Rect r) const { return {r.x, self.view_.y - (r.y + r.h), r.w, r.h}; }

    // SDL's software clear writes with streaming stores that bypass the cache, so every
    // blend of the frame would then read the frame back from memory; plain stores leave it
    // cached.
    void settleClear() {
        SDL_Surface* s = owedSurface;
        if (!s) return;
        owedSurface = nullptr;
        SDL_RenderFlush(self.sdl_);
        Uint32 px = SDL_MapRGBA(s->format, byte(owedColour.r), byte(owedColour.g), byte(owedColour.b), 255);
        auto* pixels = static_cast<std::uint8_t*>(s->pixels);
        for (int y = 0; y < s->h; ++y)
            std::fill_n(reinterpret_cast<Uint32*>(pixels + std::ptrdiff_t(y) * s->pitch), s->w, px);
    }

    // Clears the offscreen target drawn into to transparent; the view's own clear, if
    // still owed, stays owed.
    void clearTarget() {
        SDL_SetRenderDrawColor(self.sdl_, 0, 0, 0, 0);
        SDL_RenderClear(self.sdl_);
    }

    // An opaque draw over the whole view owes nothing to the clear before it.
    void settleClearBefore(const SDL_FRect& dst, bool opaque) {
        if (!owedSurface) return;
        bool covers = opaque && !offscreen && clips.empty() && dst.x <= 0 && dst.y <= 0 &&
                      dst.x + dst.w >= self.view_.x && dst.y + dst.h >= self.view_.y &&
                      float(owedSurface->w) <= self.view_.x && float(owedSurface->h) <= self.view_.y;
        if (covers) owedSurface = nullptr;
        else settleClear();
    }

    void copy(const Texture& t, const SDL_Rect* src, const QuadDraw& q) {
        if (!t) return;
        SDL_Texture* tex = t.sdl();
        SDL_Color c = sdlColor(q.color);
        SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(tex, c.a);
        SDL_SetTextureBlendMode(tex, t.opaque() && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        bool fx = q.flipX != (q.size.x < 0), fy = q.flipY != (q.size.y < 0);
        float w = std::fabs(q.size.x), h = std::fabs(q.size.y);
        SDL_FRect dst{q.position.x - q.pivot.x * w, self.view_.y - q.position.y - (1 - q.pivot.y) * h, w, h};
        // The software renderer cuts coordinates to whole pixels anyway; rounding them here
        // keeps an exact-size copy exactly its size.
        if (exactSizes) dst = {std::round(dst.x), std::round(dst.y), std::round(w), std::round(h)};
        w = dst.w, h = dst.h;
        SDL_FPoint center{q.pivot.x * w, (1 - q.pivot.y) * h};
        int flip = (fx ? SDL_FLIP_HORIZONTAL : 0) | (fy ? SDL_FLIP_VERTICAL : 0);
        settleClearBefore(dst, !src && t.opaque() && c.a == 255 && q.rotation == 0 && flip == 0);
        if (q.rotation == 0 && flip == 0) {
            SDL_RenderCopyF(self.sdl_, tex, src, &dst);
            return;
        }
        SDL_RenderCopyExF(self.sdl_, tex, src, &dst, -double(q.rotation), &center, SDL_RendererFlip(flip));
    }

    // The strip of a polyline as triangles in `vertices` and `indices`; false if there is
    // nothing to draw.
    bool polylineGeometry(std::span<const Vec2> points, float width, Color start, Color end) {
        auto& v = vertices;
        auto& idx = indices;
        v.clear();
        idx.clear();
        if (points.size() < 2 || width <= 0) return false;
        float total = 0;
        for (std::size_t i = 1; i < points.size(); ++i) total += Vec2::distance(points[i - 1], points[i]);
        if (total <= 1e-4f) return false;
        float half = width * 0.5f, along = 0;
        auto normalOf = [&](std::size_t a, std::size_t b) {
            Vec2 d = (points[b] - points[a]).normalized();
            return Vec2{-d.y, d.x};
        };
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (i > 0) along += Vec2::distance(points[i - 1], points[i]);
            Vec2 nPrev = i > 0 ? normalOf(i - 1, i) : Vec2{};
            Vec2 nNext = i + 1 < points.size() ? normalOf(i, i + 1) : Vec2{};
            Vec2 n = (nPrev + nNext).normalized();
            if (n.sqrLength() == 0) n = nPrev.sqrLength() > 0 ? nPrev : nNext;
            float cosHalf = std::max(0.25f, Vec2::dot(n, nNext.sqrLength() > 0 ? nNext : nPrev));
            Vec2 off = n * (half / cosHalf);
            SDL_Color c = sdlColor(Color::lerp(start, end, along / total));
            for (Vec2 p : {points[i] + off, points[i] - off})
                v.push_back(SDL_Vertex{{p.x, self.view_.y - p.y}, c, {0, 0}});
        }
        for (int i = 0; i + 1 < int(points.size()); ++i) {
            int a = 2 * i;
            for (int k : {a, a + 1, a + 2, a + 1, a + 3, a + 2}) idx.push_back(k);
        }
        return true;
    }

    void drawGeometry() {
        settleClear();
        drawBlend(false);
        SDL_RenderGeometry(self.sdl_, nullptr, vertices.data(), int(vertices.size()),
                           indices.empty() ? nullptr : indices.data(), int(indices.size()));
    }

    // The cached picture of the geometry in `vertices`, drawn into a texture of its bounds
    // (within the view) on first sight; null if no target texture can be made.
    const StaticPicture* staticPicture() {
        for (StaticPicture& p : statics)
            if (sameGeometry(p)) {
                p.lastUsed = frame;
                return &p;
            }
        SDL_Rect box = geometryBounds();
        if (box.w <= 0 || box.h <= 0 || !roomForStatic(std::size_t(box.w) * std::size_t(box.h) * 4)) return nullptr;
        SDL_Texture* raw = SDL_CreateTexture(self.sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, box.w, box.h);
        if (!raw) return nullptr;
        ++self.created_;
        StaticPicture p;
        p.vertices = vertices;
        p.indices = indices;
        p.texture = Texture(raw, box.w, box.h);
        p.at = QuadDraw{{float(box.x), self.view_.y - float(box.y)}, {float(box.w), float(box.h)}, 0, {0, 1}, Color::white()};
        p.lastUsed = frame;
        paintStatic(p, box);
        statics.push_back(std::move(p));
        return &statics.back();
    }

    // Makes room for a static picture of `bytes` among those not drawn in this frame; false
    // when there is none (then the line is drawn directly).
    bool roomForStatic(std::size_t bytes) {
        std::size_t limit = self.limits_.staticBytes;
        if (bytes > limit) return false;
        std::size_t left = trimToBudget(statics, limit - bytes, frame, staticUse, [](const StaticPicture&) {});
        return left + bytes <= limit;
    }
    static CacheUse staticUse(const StaticPicture& p) { return {p.lastUsed, textureBytes(p.texture)}; }

    // A picture let go of takes its exact-size copies with it (no later draw can ask for them).
    void dropCopiesOf(const Picture& p) {
        if (p.id != 0 && p.exact) sized.dropSource(p.id);
    }

    // Keeps the picture caches within their limits, after a frame that created textures
    // (no other frame can have made them grow).
    void trimCaches() {
        if (self.created_ == createdAtTrim) return;
        createdAtTrim = self.created_;
        const CacheLimits& l = self.limits_;
        auto dropCopies = [this](const Picture& p) { dropCopiesOf(p); };
        trimToBudget(pictures, l.pictureBytes, frame, [](const auto& e) { return CacheUse{e.second.lastUsed, e.second.bytes()}; },
                     [&](const auto& e) { dropCopies(e.second); });
        trimToBudget(rings, l.ringBytes, frame, [](const auto& e) { return CacheUse{e.second.lastUsed, e.second.bytes()}; },
                     [&](const auto& e) { dropCopies(e.second); });
        trimToBudget(texts, l.textBytes, frame, [](const auto& e) { return CacheUse{e.second.lastUsed, e.second.bytes()}; },
                     [&](const auto& e) { dropCopies(e.second.emoji); });
    }

    // The off-screen targets and their pixels are kept while masks are drawn (they are made
    // at the view's size: 8 MB with the composite at 540 x 960), and let go of some seconds
    // after the last mask.
    void releaseMaskTargets() {
        for (MaskedLayer& l : layers)
            if (frame - l.lastUsed > std::uint64_t(kTextKeepFrames)) l = MaskedLayer{};
        if (frame - maskedIn <= std::uint64_t(kTextKeepFrames)) return;
        for (Texture& t : targets) t = Texture{};
        composite = Texture{};
        std::vector<std::uint32_t>().swap(contentPixels);
        std::vector<std::uint32_t>().swap(maskPixels);
    }

    bool sameGeometry(const StaticPicture& p) const {
        return p.vertices.size() == vertices.size() && p.indices == indices &&
               std::memcmp(p.vertices.data(), vertices.data(), vertices.size() * sizeof(SDL_Vertex)) == 0;
    }

    // The geometry's bounds in target pixels, rounded out and kept within the view.
    SDL_Rect geometryBounds() const {
        float x0 = self.view_.x, y0 = self.view_.y, x1 = 0, y1 = 0;
        for (const SDL_Vertex& v : vertices) {
            x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
            y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
        }
        int l = std::max(0, int(std::floor(x0))), t = std::max(0, int(std::floor(y0)));
        int r = std::min(int(self.view_.x), int(std::ceil(x1))), b = std::min(int(self.view_.y), int(std::ceil(y1)));
        return {l, t, r - l, b - t};
    }

    // Draws the geometry moved by whole pixels into the picture (so the same pixels are
    // covered as on screen) over transparent black; an opaque result is copied unblended.
    void paintStatic(StaticPicture& p, SDL_Rect box) {
        std::vector<SDL_Vertex> moved = vertices;
        for (SDL_Vertex& v : moved) v.position = {v.position.x - float(box.x), v.position.y - float(box.y)};
        SDL_SetRenderTarget(self.sdl_, p.texture.sdl());
        SDL_SetRenderDrawColor(self.sdl_, 0, 0, 0, 0);
        SDL_RenderClear(self.sdl_);
        drawBlend(false);
        SDL_RenderGeometry(self.sdl_, nullptr, moved.data(), int(moved.size()), indices.data(), int(indices.size()));
        std::vector<std::uint32_t> pixels;  // let go at once: a full view is 2 MB
        bool read = readTarget(p.texture, pixels);
        auto alphaIs = [&](std::uint32_t a) {
            return std::all_of(pixels.begin(), pixels.end(), [&](std::uint32_t px) {
                std::uint32_t pa = px >> 24;
                return pa == 0xFF || pa == a;
            });
        };
        SDL_SetRenderTarget(self.sdl_, nullptr);
        applyClip();
        // Blending a copy of covered-or-not pixels gives exactly what drawing the line gives;
        // a translucent line would round differently, so it keeps being drawn directly.
        if (!read || !alphaIs(0)) {
            p.texture = Texture{};
            return;
        }
        SDL_SetTextureBlendMode(p.texture.sdl(), SDL_BLENDMODE_BLEND);
        p.texture.setOpaque(alphaIs(0xFF));
    }

    void applyClip() {
        if (offscreen) return;
        if (clips.empty()) {
            SDL_RenderSetClipRect(self.sdl_, nullptr);
            return;
        }
        Rect c = clips.back();
        int x0 = int(std::floor(c.x)), x1 = int(std::ceil(c.x + c.w));
        int top = int(std::floor(self.view_.y - (c.y + c.h))), bottom = int(std::ceil(self.view_.y - c.y));
        SDL_Rect r{x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
        if (r.w == 0 || r.h == 0) r = {-10, -10, 1, 1};  // an empty clip: nothing shows
        SDL_RenderSetClipRect(self.sdl_, &r);
    }

    Texture& target(int slot) {
        Texture& t = targets[std::size_t(std::clamp(slot, 0, kTargets - 1))];
        int w = int(self.view_.x), h = int(self.view_.y);
        if (!t || t.width() != w || t.height() != h) {
            SDL_Texture* raw = SDL_CreateTexture(self.sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
            if (raw) ++self.created_;
            t = Texture(raw, w, h);
        }
        return t;
    }

    Texture& compositeTexture() {
        int w = int(self.view_.x), h = int(self.view_.y);
        if (!composite || composite.width() != w || composite.height() != h) {
            SDL_Texture* raw = SDL_CreateTexture(self.sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
            if (raw) {
                ++self.created_;
                SDL_SetTextureBlendMode(raw, SDL_BLENDMODE_BLEND);
            }
            composite = Texture(raw, w, h);
        }
        return composite;
    }

    Texture& viewTexture(Texture& t, int access) {
        int w = int(self.view_.x), h = int(self.view_.y);
        if (!t || t.width() != w || t.height() != h) {
            SDL_Texture* raw = SDL_CreateTexture(self.sdl_, SDL_PIXELFORMAT_ARGB8888, access, w, h);
            if (raw) {
                ++self.created_;
                SDL_SetTextureBlendMode(raw, SDL_BLENDMODE_BLEND);
            }
            t = Texture(raw, w, h);
        }
        return t;
    }

    MaskedLayer& layer(int i) {
        MaskedLayer& l = layers[std::size_t(std::clamp(i, 0, kMaskedLayers - 1))];
        l.lastUsed = frame;
        return l;
    }

    // The region in SDL's top-left pixel rectangle, inside the view.
    SDL_Rect pixelRect(Rect r) const {
        int w = int(self.view_.x), h = int(self.view_.y);
        int x0 = std::clamp(int(std::floor(r.x)), 0, w), x1 = std::clamp(int(std::ceil(r.x + r.w)), 0, w);
        int y0 = std::clamp(int(std::floor(r.y)), 0, h), y1 = std::clamp(int(std::ceil(r.y + r.h)), 0, h);
        return {x0, h - y1, x1 - x0, y1 - y0};
    }

    bool readTarget(Texture& t, std::vector<std::uint32_t>& out, const SDL_Rect* area = nullptr) {
        int w = area ? area->w : t.width(), h = area ? area->h : t.height();
        out.resize(std::size_t(w) * std::size_t(h));
        SDL_SetRenderTarget(self.sdl_, t.sdl());
        int ok = SDL_RenderReadPixels(self.sdl_, area, SDL_PIXELFORMAT_ARGB8888, out.data(), w * 4);
        return ok == 0;
    }

    // `area` in target pixels (top-left origin), rounded out to whole pixels and kept
    // within the view; the whole view when it is empty.
    SDL_Rect targetArea(Rect area) const {
        if (area.w <= 0 || area.h <= 0) return {0, 0, int(self.view_.x), int(self.view_.y)};
        return pixelRect(area);
    }
};

Renderer2D::Renderer2D(SDL_Renderer* renderer, Vec2 viewSize)
    : sdl_(renderer), view_(viewSize), impl_(std::make_unique<Impl>(*this)) {
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
}

Renderer2D::~Renderer2D() = default;

const Texture& Renderer2D::textureOf(const Sprite& sprite) {
    static const Texture none;
    if (!sprite.valid()) return none;
    const Picture& p = impl_->picture(sprite);
    const Texture* t = impl_->level(p, 0);
    return t ? *t : none;
}

void Renderer2D::drawSprite(const Sprite& sprite, const QuadDraw& q) {
    if (!sprite.valid() || q.color.a <= 0) return;
    impl_->copyPicture(impl_->picture(sprite), q);
}

void Renderer2D::drawTexture(const Texture& tex, const QuadDraw& q) { impl_->copy(tex, nullptr, q); }

void Renderer2D::fillRect(Rect rect, Color color) {
    if (color.a <= 0 || rect.w <= 0 || rect.h <= 0) return;
    SDL_Color c = sdlColor(color);
    SDL_FRect r = impl_->sdlRect(rect);
    impl_->settleClearBefore(r, c.a == 255);
    impl_->drawBlend(c.a == 255);
    SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(sdl_, &r);
}

void Renderer2D::fillRoundedRect(Rect rect, float radius, Color color) {
    // On whole pixels the corner pieces and the three bands meet without seams.
    float x0 = std::round(rect.x), y0 = std::round(rect.y);
    rect = {x0, y0, std::round(rect.x + rect.w) - x0, std::round(rect.y + rect.h) - y0};
    float r = std::clamp(std::round(radius), 0.0f, std::floor(std::min(rect.w, rect.h) * 0.5f));
    if (r < 0.5f) {
        fillRect(rect, color);
        return;
    }
    if (color.a <= 0) return;
    // Four corners cut from a circle picture, the rest as three rectangles.
    const Picture& circle = impl_->circlePicture();
    const Texture* t = nullptr;
    if (impl_->exactSizes) {  // corners cut unscaled from a circle of exactly 2r pixels
        r = std::max(1.0f, std::floor(r));
        t = impl_->sizedCopy(circle, int(2 * r), int(2 * r));
    }
    if (!t) t = impl_->level(circle, circle.levelFor(2 * r));
    if (!t) return;
    int half = t->width() / 2;
    struct Corner { float x, y; int sx, sy; };
    const Corner corners[4] = {{rect.x, rect.y + rect.h - r, 0, 0},
                               {rect.x + rect.w - r, rect.y + rect.h - r, half, 0},
                               {rect.x, rect.y, 0, half},
                               {rect.x + rect.w - r, rect.y, half, half}};
    for (const auto& c : corners) {
        SDL_Rect src{c.sx, c.sy, half, half};
        impl_->copy(*t, &src, QuadDraw{{c.x, c.y}, {r, r}, 0, {0, 0}, color});
    }
    fillRect({rect.x + r, rect.y, rect.w - 2 * r, rect.h}, color);
    fillRect({rect.x, rect.y + r, r, rect.h - 2 * r}, color);
    fillRect({rect.x + rect.w - r, rect.y + r, r, rect.h - 2 * r}, color);
}

void Renderer2D::fillCircle(Vec2 center, float radius, Color color) {
    if (radius <= 0 || color.a <= 0) return;
    impl_->copyPicture(impl_->circlePicture(), QuadDraw{center, {2 * radius, 2 * radius}, 0, {0.5f, 0.5f}, color});
}

void Renderer2D::drawRing(Vec2 center, float radius, float thickness, Color color) {
    if (radius <= 0 || color.a <= 0) return;
    impl_->copyPicture(impl_->ringPicture(thickness / radius),
                       QuadDraw{center, {2 * radius, 2 * radius}, 0, {0.5f, 0.5f}, color});
}

void Renderer2D::drawPolyline(std::span<const Vec2> points, float width, Color start, Color end) {
    if (!impl_->polylineGeometry(points, width, start, end)) return;
    impl_->drawGeometry();
}

void Renderer2D::drawStaticPolyline(std::span<const Vec2> points, float width, Color start, Color end) {
    if (!impl_->polylineGeometry(points, width, start, end)) return;
    if (impl_->offscreen) {  // a mask pass draws into a target already
        impl_->drawGeometry();
        return;
    }
    const StaticPicture* p = impl_->staticPicture();
    if (p && p->texture) impl_->copy(p->texture, nullptr, p->at);
    else impl_->drawGeometry();
}

void Renderer2D::drawTriangles(std::span<const Vertex> vertices, std::span<const int> indices) {
    auto& v = impl_->vertices;
    v.clear();
    for (const auto& p : vertices) v.push_back(SDL_Vertex{{p.position.x, view_.y - p.position.y}, sdlColor(p.color), {0, 0}});
    if (v.empty()) return;
    impl_->indices.assign(indices.begin(), indices.end());
    impl_->drawGeometry();
}

void Renderer2D::pushClip(Rect rect) {
    Rect c = currentClip();
    float x0 = std::max(c.x, rect.x), y0 = std::max(c.y, rect.y);
    float x1 = std::min(c.x + c.w, rect.x + rect.w), y1 = std::min(c.y + c.h, rect.y + rect.h);
    impl_->clips.push_back({x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)});
    impl_->applyClip();
}

void Renderer2D::popClip() {
    if (impl_->clips.empty()) {
        log::warn("renderer: popClip without a matching pushClip");
        return;
    }
    impl_->clips.pop_back();
    impl_->applyClip();
}

Rect Renderer2D::currentClip() const {
    return impl_->clips.empty() ? Rect{0, 0, view_.x, view_.y} : impl_->clips.back();
}

void Renderer2D::drawText(const TextLayout& layout, Vec2 topLeft, Color color) {
    if (color.a <= 0) return;
    SDL_Color rgb = sdlColor(color);
    for (const auto& line : layout.lines)
        for (const auto& run : line.runs) {
            TextEntry& e = impl_->textEntry(run);
            QuadDraw q{{std::round(topLeft.x + run.position.x), std::round(topLeft.y - run.position.y)},
                       {run.width, run.height}, 0, {0, 1}, Color::white().withAlpha(color.a)};
            if (run.face == FontFace::Emoji) {
                impl_->copyPicture(impl_->emojiRun(e, run), q);
                continue;
            }
            bool modulate = false;
            const Texture* t = impl_->plainRun(e, run, rgb, modulate);
            if (!t) continue;
            q.size = {float(t->width()), float(t->height())};
            if (modulate) q.color = color;
            impl_->copy(*t, nullptr, q);
        }
}

void Renderer2D::beginFrameOn(SDL_Surface* surface, Color background) {
    impl_->owedSurface = surface;
    impl_->owedColour = background;
}

void Renderer2D::settleClear() { impl_->settleClear(); }

void Renderer2D::clear(Color color) {
    impl_->owedSurface = nullptr;  // this clear replaces one still owed
    SDL_Color c = sdlColor(color);
    SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(sdl_);
}

void Renderer2D::endFrame() {
    impl_->releaseSources();
    impl_->trimCaches();
    ++impl_->frame;
    if (impl_->frame % 120 != 0) return;
    impl_->sized.releaseUnused(impl_->frame, kTextKeepFrames);
    std::erase_if(impl_->statics, [&](const auto& p) { return impl_->frame - p.lastUsed > kTextKeepFrames; });
    impl_->releaseMaskTargets();
    std::erase_if(impl_->texts, [&](const auto& e) {
        bool unused = impl_->frame - e.second.lastUsed > kTextKeepFrames;
        if (unused) impl_->dropCopiesOf(e.second.emoji);
        return unused;
    });
}

void Renderer2D::setCacheLimits(const CacheLimits& limits) {
    limits_ = limits;
    impl_->sized = SizedTextureCache(Impl::sizedLimits(limits));
    impl_->createdAtTrim = created_ - 1;  // trimmed to the new limits at the end of this frame
}

Renderer2D::CacheBytes Renderer2D::cacheBytes() const {
    CacheBytes b;
    for (const auto& [key, p] : impl_->pictures) b.pictures += p.bytes();
    for (const auto& [key, p] : impl_->rings) b.rings += p.bytes();
    b.pictures += impl_->circle.bytes();
    for (const auto& [key, e] : impl_->texts) b.texts += e.bytes();
    for (const auto& p : impl_->statics) b.statics += textureBytes(p.texture);
    b.sized = impl_->sized.pixels() * 4;
    for (const Texture& t : impl_->targets) b.targets += textureBytes(t);
    b.targets += textureBytes(impl_->composite);
    for (const auto& l : impl_->layers)
        b.targets += textureBytes(l.content) + textureBytes(l.mask) + textureBytes(l.picture);
    return b;
}

void Renderer2D::beginOffscreen(int slot, Color clearColor, Rect area) {
    Texture& t = impl_->target(slot);
    impl_->maskedIn = impl_->frame;
    if (!t) return;
    SDL_SetRenderTarget(sdl_, t.sdl());
    impl_->offscreen = true;
    // A clear ignores the clip rectangle: the area is filled unblended instead.
    SDL_Rect r = impl_->targetArea(area);
    if (r.w <= 0 || r.h <= 0) r = {-10, -10, 1, 1};  // out of the view: nothing shows
    SDL_RenderSetClipRect(sdl_, &r);
    SDL_Color c = sdlColor(clearColor);
    impl_->drawBlend(true);
    SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(sdl_, &r);
}

void Renderer2D::endOffscreen() {
    SDL_SetRenderTarget(sdl_, nullptr);
    impl_->offscreen = false;
    impl_->applyClip();
}

namespace {

// One pixel of content drawn over transparent black (so premultiplied), kept by the mask's
// alpha (or its complement) and turned back to straight alpha.
std::uint32_t maskedPixel(std::uint32_t p, std::uint32_t mask, bool inverse) {
    std::uint32_t a = p >> 24, ma = mask >> 24;
    if (inverse) ma = 255 - ma;
    std::uint32_t na = a * ma / 255;
    if (na == 0) return 0;
    auto straight = [&](std::uint32_t c) { return std::min<std::uint32_t>(255, c * 255 / a); };
    return (na << 24) | (straight((p >> 16) & 0xFF) << 16) | (straight((p >> 8) & 0xFF) << 8) | straight(p & 0xFF);
}

}  // namespace

void Renderer2D::compositeMasked(int contentSlot, int maskSlot, bool inverse, Rect area) {
    Texture& content = impl_->target(contentSlot);
    Texture& mask = impl_->target(maskSlot);
    Texture& out = impl_->compositeTexture();
    if (!content || !mask || !out) return;
    SDL_Rect box = impl_->targetArea(area);
    if (box.w <= 0 || box.h <= 0) {
        endOffscreen();
        return;
    }
    bool ok = impl_->readTarget(content, impl_->contentPixels, &box) && impl_->readTarget(mask, impl_->maskPixels, &box);
    SDL_RenderSetClipRect(sdl_, nullptr);
    endOffscreen();
    if (!ok) return;
    // Content was drawn over transparent black, so its colour is premultiplied: scale the
    // alpha by the mask's and turn the colour back to straight alpha.
    auto& px = impl_->contentPixels;
    const auto& m = impl_->maskPixels;
    for (std::size_t i = 0; i < px.size(); ++i) px[i] = maskedPixel(px[i], m[i], inverse);
    impl_->settleClear();
    SDL_UpdateTexture(out.sdl(), &box, px.data(), box.w * 4);
    SDL_SetTextureColorMod(out.sdl(), 255, 255, 255);
    SDL_SetTextureAlphaMod(out.sdl(), 255);
    SDL_RenderCopy(sdl_, out.sdl(), &box, &box);
}

void Renderer2D::beginLayerContent(int layer) {
    Texture& t = impl_->viewTexture(impl_->layer(layer).content, SDL_TEXTUREACCESS_TARGET);
    if (!t) return;
    SDL_SetRenderTarget(sdl_, t.sdl());
    impl_->offscreen = true;
    impl_->clearTarget();
}

void Renderer2D::beginLayerMasks(int layer, bool clearMasks) {
    auto& l = impl_->layer(layer);
    bool fresh = !l.mask || l.mask.width() != int(view_.x) || l.mask.height() != int(view_.y);
    Texture& t = impl_->viewTexture(l.mask, SDL_TEXTUREACCESS_TARGET);
    if (!t) return;
    SDL_SetRenderTarget(sdl_, t.sdl());
    impl_->offscreen = true;
    if (clearMasks || fresh) impl_->clearTarget();
}

void Renderer2D::composeLayer(int layer, Rect region, bool inverse, bool contentChanged) {
    auto& l = impl_->layer(layer);
    Texture& picture = impl_->viewTexture(l.picture, SDL_TEXTUREACCESS_STREAMING);
    std::size_t w = std::size_t(view_.x), h = std::size_t(view_.y);
    bool ok = picture && l.content && l.mask;
    if (ok && (contentChanged || l.contentPixels.size() != w * h)) {
        ok = impl_->readTarget(l.content, l.contentPixels);
        l.picturePixels.assign(w * h, 0);
    }
    SDL_Rect r = impl_->pixelRect(region);
    if (ok && r.w > 0 && r.h > 0) {
        l.maskPixels.resize(std::size_t(r.w) * std::size_t(r.h));
        SDL_SetRenderTarget(sdl_, l.mask.sdl());
        ok = SDL_RenderReadPixels(sdl_, &r, SDL_PIXELFORMAT_ARGB8888, l.maskPixels.data(), r.w * 4) == 0;
    }
    endOffscreen();
    if (!ok || r.w <= 0 || r.h <= 0) return;
    for (int y = 0; y < r.h; ++y) {
        std::size_t row = std::size_t(r.y + y) * w + std::size_t(r.x);
        const std::uint32_t* m = &l.maskPixels[std::size_t(y) * std::size_t(r.w)];
        for (int x = 0; x < r.w; ++x)
            l.picturePixels[row + std::size_t(x)] = maskedPixel(l.contentPixels[row + std::size_t(x)], m[x], inverse);
    }
    SDL_UpdateTexture(picture.sdl(), &r, &l.picturePixels[std::size_t(r.y) * w + std::size_t(r.x)], int(w) * 4);
}

bool Renderer2D::layerKept(int layer) const {
    const auto& l = impl_->layers[std::size_t(std::clamp(layer, 0, kMaskedLayers - 1))];
    return l.content && l.mask && l.picture;
}

void Renderer2D::drawLayer(int layer, Rect region) {
    auto& l = impl_->layer(layer);
    if (!l.picture) return;
    SDL_Rect r = impl_->pixelRect(region);
    if (r.w <= 0 || r.h <= 0) return;
    impl_->settleClear();
    SDL_SetTextureColorMod(l.picture.sdl(), 255, 255, 255);
    SDL_SetTextureAlphaMod(l.picture.sdl(), 255);
    SDL_RenderCopy(sdl_, l.picture.sdl(), &r, &r);
}

}  // namespace eng
