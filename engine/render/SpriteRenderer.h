// Draws a sprite at its object's transform: position, rotation about z and scale, with
// a tint, flips, a sorting order (see DrawOrder.h for the full drawing order) and an
// optional interaction with sprite masks.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/base/Math.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Sprite.h"

namespace eng {

enum class MaskInteraction {
    None,               // masks do not affect it
    VisibleInsideMask,  // shown only where a mask covers it
    VisibleOutsideMask  // hidden where a mask covers it
};

class SpriteRenderer : public Component {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite s) : sprite(std::move(s)) {}

    Sprite sprite;
    Color color = Color::white();           // tint and alpha
    bool flipX = false, flipY = false;
    int sortingOrder = 0;
    std::optional<Vec2> size;               // world units; the sprite's native size if unset
    MaskInteraction maskInteraction = MaskInteraction::None;

    // World size before the transform's scale.
    Vec2 drawSize() const { return size ? *size : sprite.size(); }
    DrawKey drawKey() const;

private:
    std::uint64_t creation_ = nextCreationStamp();
};

}  // namespace eng
