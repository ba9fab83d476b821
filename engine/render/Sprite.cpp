/*
 * Builds the shared, immutable definitions behind Sprite values. Each factory fills in a kind, a
 * native size and a key, and the key leaves out whatever does not change the picture: emoji,
 * circles and plain rectangles of different sizes have equal keys, while rounded rectangles and
 * rings use rounded proportions.
 */
#include "engine/render/Sprite.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"

namespace eng {

namespace {
// Shapes that differ by less than this share a texture.
std::string quantized(float v, float steps) { return std::to_string(int(std::lround(v * steps))); }

Sprite::Definition shape(SpriteKind kind, Vec2 size, std::string key) {
    Sprite::Definition d;
    d.kind = kind;
    d.size = size;
    d.key = std::move(key);
    return d;
}
}  // namespace

Sprite Sprite::emoji(std::string_view utf8, float size) {
    Definition d = shape(SpriteKind::Emoji, {size, size}, "emoji:" + std::string(utf8));
    d.source = std::string(utf8);
    return Sprite(std::make_shared<const Definition>(std::move(d)));
}

Sprite Sprite::rect(Vec2 size) {
    return Sprite(std::make_shared<const Definition>(shape(SpriteKind::Rect, size, "rect")));
}

Sprite Sprite::roundedRect(Vec2 size, float radius) {
    // The tiny floor keeps the divisions below defined for a zero-sized side.
    float shorter = std::max(1e-6f, std::min(std::fabs(size.x), std::fabs(size.y)));
    float r = std::clamp(radius, 0.0f, shorter * 0.5f);
    float aspect = std::fabs(size.x) / std::max(1e-6f, std::fabs(size.y));
    // Size 2 x 1 with radius 0.25 has aspect 2 and corner share 0.25, giving "rrect:64:16"; a 4 x
    // 2 with radius 0.5 gets the same key.
    Definition d = shape(SpriteKind::RoundedRect, size,
                         "rrect:" + quantized(aspect, 32) + ":" + quantized(r / shorter, 64));
    d.radius = r;
    return Sprite(std::make_shared<const Definition>(std::move(d)));
}

Sprite Sprite::circle(float diameter) {
    return Sprite(std::make_shared<const Definition>(
        shape(SpriteKind::Circle, {diameter, diameter}, "circle")));
}

Sprite Sprite::ring(float diameter, float thickness) {
    float radius = std::max(1e-6f, diameter * 0.5f);
    float t = std::clamp(thickness, 0.0f, radius);
    // Diameter 2 and thickness 0.25 give "ring:16".
    Definition d = shape(SpriteKind::Ring, {diameter, diameter}, "ring:" + quantized(t / radius, 64));
    d.thickness = t;
    return Sprite(std::make_shared<const Definition>(std::move(d)));
}

Sprite Sprite::fromFile(const std::string& path) {
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) {
        log::error("sprite file " + path + ": cannot be read as a picture (" + IMG_GetError() + ")");
        return {};
    }
    // The picture is loaded here only for its dimensions: 200 x 50 pixels become 2 x 0.5 units.
    Vec2 size{float(s->w) / kPixelsPerUnit, float(s->h) / kPixelsPerUnit};
    SDL_FreeSurface(s);
    Definition d = shape(SpriteKind::File, size, "file:" + path);
    d.source = path;
    return Sprite(std::make_shared<const Definition>(std::move(d)));
}

}  // namespace eng
