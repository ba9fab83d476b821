/*
 * Describes a rectangle as four counter-clockwise corners half a size from the offset; a changed
 * size marks the shape dirty.
 */
#include "engine/physics2d/BoxCollider2D.h"

namespace eng {

void BoxCollider2D::setSize(Vec2 s) {
    if (size_ == s) return;
    size_ = s;
    markShapeDirty();
}

void BoxCollider2D::describe(ColliderShape2D& out) const {
    Vec2 h = size_ * 0.5f, o = offset();
    out.kind = ColliderShape2D::Kind::Polygon;
    out.points = {{o.x - h.x, o.y - h.y}, {o.x + h.x, o.y - h.y}, {o.x + h.x, o.y + h.y}, {o.x - h.x, o.y + h.y}};
}

}  // namespace eng
