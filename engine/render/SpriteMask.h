// An area (a sprite's or shape's opaque part, placed by its object's transform) that shows
// or hides the sprite renderers interacting with masks (SpriteRenderer::maskInteraction)
// whose sorting order lies in [minSortingOrder, maxSortingOrder]. Renderers inside
// several masks see their union. A mask itself is never drawn.
#pragma once

#include <climits>
#include <optional>

#include "engine/core/Component.h"
#include "engine/base/Math.h"
#include "engine/render/Sprite.h"

namespace eng {

class SpriteMask : public Component {
public:
    SpriteMask() = default;
    explicit SpriteMask(Sprite s) : sprite(std::move(s)) {}

    Sprite sprite;                 // its alpha is the mask
    std::optional<Vec2> size;      // world units; the sprite's native size if unset
    int minSortingOrder = INT_MIN;
    int maxSortingOrder = INT_MAX;

    Vec2 drawSize() const { return size ? *size : sprite.size(); }
    bool affects(int sortingOrder) const {
        return sortingOrder >= minSortingOrder && sortingOrder <= maxSortingOrder;
    }
};

}  // namespace eng
