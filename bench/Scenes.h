// The bench's scenes, each built twice: on the engine, and as a bare SDL2 program drawing the
// same pictures on the same 540 x 960 software renderer. The sprite scene is 200 emoji
// sprites of 96 px that move every frame and 30 lines of 36 px text.
#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Fwd.h"

namespace bench {

constexpr int kViewW = 540, kViewH = 960;
constexpr int kSprites = 200, kLines = 30;
constexpr int kEmojiPx = 96, kTextPx = 36;

// Where sprite `i` is in frame `frame`: view pixels of its centre, y up.
eng::Vec2 spriteAt(int i, int frame);
const char* emojiOf(int i);
const char* lineText(int i);
float lineTop(int i);  // view pixels from the top of the view

// The engine side: builds the sprite scene into `w` (camera, sprites that follow spriteAt,
// a canvas of text lines).
void buildSpriteScene(eng::World& w);

// A software renderer on its own 540 x 960 surface.
class BareTarget {
public:
    BareTarget();
    ~BareTarget();
    BareTarget(const BareTarget&) = delete;
    BareTarget& operator=(const BareTarget&) = delete;
    SDL_Renderer* renderer() const { return renderer_; }
    Uint32 pixel(int x, int yUp) const;

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

// The bare program: its pictures are made once; frame() polls, clears, copies and presents.
class BareSpriteScene {
public:
    explicit BareSpriteScene(SDL_Renderer* r);
    ~BareSpriteScene();
    BareSpriteScene(const BareSpriteScene&) = delete;
    BareSpriteScene& operator=(const BareSpriteScene&) = delete;
    void frame();

private:
    SDL_Renderer* r_;
    std::vector<SDL_Texture*> emoji_, lines_;
    int frame_ = 0;
};

// A picture a bare program draws: a white shape at its size, tinted when drawn.
struct BareSprite {
    SDL_Rect at;  // top-left origin
    SDL_Color tint;
    bool round;
};

// The bare counterpart of a mini-game frame: one full-screen opaque picture, then sprites
// of the given sizes and places.
class BarePictureScene {
public:
    BarePictureScene(SDL_Renderer* r, std::vector<BareSprite> sprites);
    ~BarePictureScene();
    BarePictureScene(const BarePictureScene&) = delete;
    BarePictureScene& operator=(const BarePictureScene&) = delete;
    void frame();

private:
    SDL_Renderer* r_;
    SDL_Texture* backdrop_ = nullptr;
    std::vector<BareSprite> sprites_;
    std::vector<SDL_Texture*> pictures_;
};

}  // namespace bench
