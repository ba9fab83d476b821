// Rectangular clipping: the element's own graphic and everything below it are drawn only
// inside its rect shrunk by the padding, and parts clipped away take no presses. Nested
// masks intersect. Padding is in the element's own units.
#pragma once

#include "engine/core/Component.h"
#include "engine/base/Math.h"

namespace eng {

struct Padding {
    float left = 0, bottom = 0, right = 0, top = 0;
    constexpr bool operator==(const Padding&) const = default;
};

class RectMask2D : public Component {
public:
    Padding padding() const { return padding_; }
    void setPadding(Padding p) { padding_ = p; }

    // The visible area in canvas units (axis-aligned bounds when the element is rotated).
    Rect clipRect() const;

private:
    Padding padding_{};
};

}  // namespace eng
