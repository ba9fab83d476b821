#include "engine/physics2d/EdgeCollider2D.h"

namespace eng {

void EdgeCollider2D::setPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    markShapeDirty();
}

void EdgeCollider2D::describe(ColliderShape2D& out) const {
    out.kind = ColliderShape2D::Kind::Edges;
    Vec2 o = offset();
    for (Vec2 p : points_) {
        // Thinned here as well as after scaling: a stroke sampled every frame repeats points.
        if (!out.points.empty() && Vec2::distance(out.points.back(), p + o) < kMinPointSpacing) continue;
        out.points.push_back(p + o);
    }
}

}  // namespace eng
