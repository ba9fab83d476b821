/*
 * Vets a point list before it becomes a convex collider outline and hands the stored corners,
 * shifted by the collider's offset, to the shape description. setPoints runs whyInvalid first and
 * keeps either the whole new list or nothing, marking the shape dirty both ways, so a rejected
 * list also removes the previous shape.
 */
#include "engine/physics2d/PolygonCollider2D.h"

#include <cmath>

#include "engine/platform/Log.h"

namespace eng {

namespace {
constexpr float kMinSide = 0.005f;  // Box2D merges closer corners and may then abort
}

std::optional<std::string> PolygonCollider2D::whyInvalid(const std::vector<Vec2>& pts) {
    std::size_t n = pts.size();
    if (n < 3) return std::to_string(n) + " points; a polygon needs at least 3";
    if (n > kMaxPoints)
        return std::to_string(n) + " points; at most " + std::to_string(kMaxPoints) + " are supported";
    float sign = 0, area = 0;
    for (std::size_t i = 0; i < n; ++i) {
        Vec2 a = pts[i], b = pts[(i + 1) % n], c = pts[(i + 2) % n];
        if (!std::isfinite(a.x) || !std::isfinite(a.y)) return "point " + std::to_string(i) + " is not a number";
        if (Vec2::distance(a, b) < kMinSide)
            return "points " + std::to_string(i) + " and " + std::to_string((i + 1) % n) + " are closer than 0.005";
        // The cross product of two consecutive edges tells which way the outline turns at b. For
        // corners (-0.5, -0.5), (0.5, -0.5), (0.5, 0.5) it is 1 * 1 - 0 * 0 = 1, a left turn, and
        // later corners must turn the same way.
        float cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        if (std::fabs(cross) < 1e-7f)
            return "points " + std::to_string(i) + " to " + std::to_string((i + 2) % n) + " lie on one line";
        if (sign == 0) sign = cross;
        else if ((cross > 0) != (sign > 0)) return "not convex at point " + std::to_string((i + 1) % n);
        // Adds up twice the signed area, hence the half in the test below.
        area += a.x * b.y - b.x * a.y;
    }
    if (std::fabs(area) * 0.5f < 1e-6f) return "it has no area";
    return std::nullopt;
}

bool PolygonCollider2D::setPoints(std::vector<Vec2> points) {
    if (auto why = whyInvalid(points)) {
        log::error("PolygonCollider2D on '" + gameObject().name() + "': " + *why + "; it has no shape");
        points_.clear();
        valid_ = false;
        markShapeDirty();
        return false;
    }
    points_ = std::move(points);
    valid_ = true;
    markShapeDirty();
    return true;
}

void PolygonCollider2D::describe(ColliderShape2D& out) const {
    if (!valid_) return;
    out.kind = ColliderShape2D::Kind::Polygon;
    for (Vec2 p : points_) out.points.push_back(p + offset());
}

}  // namespace eng
