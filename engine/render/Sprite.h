// A picture to draw and its native size: a colour emoji, an engine-drawn shape or a PNG
// file. A Sprite is a small value; copies share one description, and the renderer turns
// each distinct description into one cached texture the first time it is drawn.
//
// Native sizes are in world units: PNG files at 100 pixels per unit, emoji and shapes at
// the size given when they are made. UI images treat one world unit as 100 canvas units
// (see nativePixels()).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace eng {

enum class SpriteKind { None, Emoji, Rect, RoundedRect, Circle, Ring, File };

class Sprite {
public:
    static constexpr float kPixelsPerUnit = 100.0f;

    Sprite() = default;  // draws nothing

    // One emoji (a single code point, a ZWJ sequence or a flag) in a square of `size`.
    static Sprite emoji(std::string_view utf8, float size = 1.0f);
    static Sprite rect(Vec2 size);
    // `radius` in world units, clamped to half the shorter side.
    static Sprite roundedRect(Vec2 size, float radius);
    static Sprite circle(float diameter);
    // A circle outline of outer `diameter` whose band is `thickness` wide.
    static Sprite ring(float diameter, float thickness);
    // Reads a PNG file. A missing or unreadable file logs one error naming the path and
    // gives an empty sprite.
    static Sprite fromFile(const std::string& path);

    bool valid() const { return def_ != nullptr; }
    SpriteKind kind() const { return def_ ? def_->kind : SpriteKind::None; }
    Vec2 size() const { return def_ ? def_->size : Vec2{}; }  // world units
    Vec2 nativePixels() const { return size() * kPixelsPerUnit; }

    // What the renderer needs to build the picture. `key` names the picture's content, so
    // equal keys share one texture.
    struct Definition {
        SpriteKind kind = SpriteKind::None;
        Vec2 size;
        std::string key;
        std::string source;   // emoji text or file path
        float radius = 0;     // rounded rect corner, world units
        float thickness = 0;  // ring band, world units
    };
    const Definition* definition() const { return def_.get(); }

    bool operator==(const Sprite& o) const {
        return def_ == o.def_ || (def_ && o.def_ && def_->key == o.def_->key && def_->size == o.def_->size);
    }

private:
    explicit Sprite(std::shared_ptr<const Definition> d) : def_(std::move(d)) {}
    std::shared_ptr<const Definition> def_;
};

}  // namespace eng
