/*
 * Describes a circle by its offset and unscaled radius; Collider2D::rebuild applies the object's
 * scale.
 */
#include "engine/physics2d/CircleCollider2D.h"

namespace eng {

void CircleCollider2D::setRadius(float r) {
    if (radius_ == r) return;
    radius_ = r;
    markShapeDirty();
}

void CircleCollider2D::describe(ColliderShape2D& out) const {
    out.kind = ColliderShape2D::Kind::Circle;
    out.center = offset();
    out.radius = radius_;
}

}  // namespace eng
