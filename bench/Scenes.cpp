/*
 * Builds the same moving pictures for the engine and for plain SDL, so that their frame costs can
 * be compared. Both sides take positions and strings from spriteAt, emojiOf, lineText and lineTop,
 * and each counts its own frames from 0, so equal frame numbers give equal layouts. The bare
 * scenes make their textures in the constructor and only copy them in frame(). They borrow the
 * renderer and must be destroyed before it, since SDL frees a renderer's textures along with it.
 */
#include "bench/Scenes.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/text/FontCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace bench {

namespace {

const char* const kEmoji[] = {"😀", "🍕", "📱", "🐱", "⭐"};

// The engine's sprites follow spriteAt, in world units of the default camera (10 high).
class Follower : public eng::Component {
public:
    int index = 0;

protected:
    void update() override {
        // The count goes up after use, so the first update shows frame 0, as the first
        // BareSpriteScene::frame() does.
        eng::Vec2 px = spriteAt(index, frame_++);
        // 960 / 10 gives 96 pixels per world unit; the view's centre, pixel (270, 480), becomes
        // the world origin.
        float ppu = float(kViewH) / 10.0f;
        transform().setPosition({(px.x - kViewW * 0.5f) / ppu, (px.y - kViewH * 0.5f) / ppu});
    }

private:
    int frame_ = 0;
};

// Takes over the surface and frees it, so a caller must not use it afterwards. The returned
// texture is the caller's to destroy.
SDL_Texture* upload(SDL_Renderer* r, SDL_Surface* s) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(s);
    return t;
}

SDL_Surface* argb(int w, int h) { return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888); }

}  // namespace

// Depends on nothing but its arguments, which keeps the two sides in step. Sprite 0 at frame 0 is
// at (48, 80): the sine adds 0 and the cosine adds 20. Sprite 21 sways around (71, 146), in column
// 1 of row 1.
eng::Vec2 spriteAt(int i, int frame) {
    float t = float(frame) / 60.0f;
    float x = 48.0f + float(i % 20) * 23.0f + 20.0f * std::sin(t * 2.0f + float(i));
    float y = 60.0f + float(i / 20) * 86.0f + 20.0f * std::cos(t * 1.5f + float(i));
    return {x, y};
}

const char* emojiOf(int i) { return kEmoji[i % 5]; }

// The strings are built on the first call and live until the program ends, so the returned
// pointers stay valid. The index must be from 0 to kLines - 1.
const char* lineText(int i) {
    static const std::array<std::string, kLines> lines = [] {
        std::array<std::string, kLines> a;
        for (int k = 0; k < kLines; ++k) a[std::size_t(k)] = "Line " + std::to_string(k + 1) + ": the quick brown fox";
        return a;
    }();
    return lines[std::size_t(i)].c_str();
}

float lineTop(int i) { return float(i) * 32.0f; }

void buildSpriteScene(eng::World& w) {
    auto& cam = w.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.addComponent<eng::Camera>();
    for (int i = 0; i < kSprites; ++i) {
        auto& o = w.createObject("sprite");
        // 96 pixels at 96 pixels per unit makes each emoji 1 world unit in size.
        o.addComponent<eng::SpriteRenderer>(eng::Sprite::emoji(emojiOf(i), float(kEmojiPx) / (float(kViewH) / 10.0f)));
        o.addComponent<Follower>().index = i;
    }
    auto& canvasObj = w.createObject("Canvas");
    canvasObj.addComponent<eng::Canvas>();
    float k = eng::Canvas::kReferenceResolution.y / float(kViewH);  // canvas units per view pixel
    for (int i = 0; i < kLines; ++i) {
        auto& o = w.createObject("line", &canvasObj);
        auto& rt = o.addComponent<eng::RectTransform>();
        rt.place({0, 1}, {1000, 64}, {20 * k, -lineTop(i) * k}, {0, 1});
        auto& t = o.addComponent<eng::Text>();
        t.fontSize = float(kTextPx) * k;
        t.setText(lineText(i));
    }
}

BareTarget::BareTarget() {
    surface_ = argb(kViewW, kViewH);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
}

BareTarget::~BareTarget() {
    // The renderer draws into the surface, so it has to go first.
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

// Surface rows run from the top down, so yUp 0 reads row 959. The pitch is in bytes, which is why
// the row is found through a byte pointer before the cast. Both coordinates must lie inside the
// view.
Uint32 BareTarget::pixel(int x, int yUp) const {
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + (kViewH - 1 - yUp) * surface_->pitch;
    return reinterpret_cast<const Uint32*>(row)[x];
}

BareSpriteScene::BareSpriteScene(SDL_Renderer* r) : r_(r) {
    TTF_Font* emoji = eng::FontCache::shared().font(eng::FontFace::Emoji, 0);
    TTF_Font* text = eng::FontCache::shared().font(eng::FontFace::Regular, kTextPx);
    for (const char* e : kEmoji) {
        SDL_Surface* glyph = TTF_RenderUTF8_Blended(emoji, e, {255, 255, 255, 255});
        SDL_Surface* sized = argb(kEmojiPx, kEmojiPx);
        // The stretch needs source and target in the same 32-bit format, hence the conversion. If
        // the glyph cannot be rendered, the blank surface is still uploaded, so that the index i %
        // 5 keeps matching kEmoji.
        SDL_Surface* source = glyph ? SDL_ConvertSurfaceFormat(glyph, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
        if (source) SDL_SoftStretchLinear(source, nullptr, sized, nullptr);
        SDL_FreeSurface(source);
        SDL_FreeSurface(glyph);
        emoji_.push_back(upload(r, sized));
    }
    for (int i = 0; i < kLines; ++i) lines_.push_back(upload(r, TTF_RenderUTF8_Blended(text, lineText(i), {255, 255, 255, 255})));
}

BareSpriteScene::~BareSpriteScene() {
    for (auto* t : emoji_) SDL_DestroyTexture(t);
    for (auto* t : lines_) SDL_DestroyTexture(t);
}

void BareSpriteScene::frame() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    SDL_SetRenderDrawColor(r_, 30, 34, 51, 255);
    SDL_RenderClear(r_);
    for (int i = 0; i < kSprites; ++i) {
        eng::Vec2 p = spriteAt(i, frame_);
        // Turns a centre with y up into a top-left corner with y down: (48, 80) becomes x = 48 -
        // 48 = 0 and y = 960 - 80 - 48 = 832.
        SDL_Rect dst{int(std::lround(p.x)) - kEmojiPx / 2, kViewH - int(std::lround(p.y)) - kEmojiPx / 2, kEmojiPx, kEmojiPx};
        SDL_RenderCopy(r_, emoji_[std::size_t(i % 5)], nullptr, &dst);
    }
    for (int i = 0; i < kLines; ++i) {
        int w = 0, h = 0;
        SDL_QueryTexture(lines_[std::size_t(i)], nullptr, nullptr, &w, &h);
        SDL_Rect dst{20, int(lineTop(i)), w, h};
        SDL_RenderCopy(r_, lines_[std::size_t(i)], nullptr, &dst);
    }
    SDL_RenderPresent(r_);
    ++frame_;
}

BarePictureScene::BarePictureScene(SDL_Renderer* r, std::vector<BareSprite> sprites) : r_(r), sprites_(std::move(sprites)) {
    SDL_Surface* full = argb(kViewW, kViewH);
    for (int y = 0; y < kViewH; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(full->pixels) + y * full->pitch);
        // The integer division takes red and green from 120 in the top row to 219 in the bottom
        // one, while blue stays fixed.
        Uint32 g = Uint32(120 + 100 * y / kViewH);
        for (int x = 0; x < kViewW; ++x) row[x] = 0xFF000000u | (g << 16) | (g << 8) | 0xF0u;
    }
    backdrop_ = SDL_CreateTextureFromSurface(r, full);
    SDL_SetTextureBlendMode(backdrop_, SDL_BLENDMODE_NONE);
    SDL_FreeSurface(full);
    for (const BareSprite& s : sprites_) {
        // An empty rectangle still gets a picture of one pixel, so pictures_ keeps one entry per
        // sprite and frame() can use one index for both lists.
        SDL_Surface* pic = argb(std::max(1, s.at.w), std::max(1, s.at.h));
        float cx = float(pic->w) * 0.5f, cy = float(pic->h) * 0.5f, r2 = std::min(cx, cy);
        for (int y = 0; y < pic->h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pic->pixels) + y * pic->pitch);
            for (int x = 0; x < pic->w; ++x) {
                // Measures from the pixel's centre, hence the 0.5. The radius is half the shorter
                // side, so a round sprite in a 40 x 20 rectangle is a disc 20 pixels across.
                bool in = !s.round || std::hypot(float(x) + 0.5f - cx, float(y) + 0.5f - cy) <= r2;
                row[x] = in ? 0xFFFFFFFFu : 0x00FFFFFFu;
            }
        }
        SDL_Texture* t = upload(r, pic);
        // The shape is white, so multiplying by the tint gives exactly the tint colour.
        SDL_SetTextureColorMod(t, s.tint.r, s.tint.g, s.tint.b);
        SDL_SetTextureAlphaMod(t, s.tint.a);
        // Only a fully opaque rectangle can skip blending; a disc needs it for its transparent
        // corners.
        if (!s.round && s.tint.a == 255) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
        pictures_.push_back(t);
    }
}

BarePictureScene::~BarePictureScene() {
    SDL_DestroyTexture(backdrop_);
    for (auto* t : pictures_) SDL_DestroyTexture(t);
}

void BarePictureScene::frame() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    // The opaque backdrop covers the whole view, so no clear is needed before it.
    SDL_RenderCopy(r_, backdrop_, nullptr, nullptr);
    for (std::size_t i = 0; i < sprites_.size(); ++i) SDL_RenderCopy(r_, pictures_[i], nullptr, &sprites_[i].at);
    SDL_RenderPresent(r_);
}

}  // namespace bench
