// A convex polygon collider of 3 to 8 points in the object's own space. Other point lists
// (too many, too few, not convex, no area) are rejected with one error line naming the
// object, and the collider then has no shape until valid points are set.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/physics2d/Collider2D.h"

namespace eng {

class PolygonCollider2D : public Collider2D {
public:
    static constexpr std::size_t kMaxPoints = 8;

    const std::vector<Vec2>& points() const { return points_; }
    // False (and an error line) when the points are rejected.
    bool setPoints(std::vector<Vec2> points);

    // Why a point list cannot be a polygon, or nothing when it can.
    static std::optional<std::string> whyInvalid(const std::vector<Vec2>& points);

protected:
    void describe(ColliderShape2D& out) const override;

private:
    std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    bool valid_ = true;
};

}  // namespace eng
