// A two-sided line collider through a list of points (a drawn stroke, a wall). Points may be
// set at any time; points closer than 0.005 to the previous kept point are skipped, and
// fewer than two points make no shape. Point queries see it within kEdgePointRadius.
#pragma once

#include <vector>

#include "engine/physics2d/Collider2D.h"

namespace eng {

class EdgeCollider2D : public Collider2D {
public:
    static constexpr float kMinPointSpacing = 0.005f;

    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points);
    std::size_t pointCount() const { return points_.size(); }

protected:
    void describe(ColliderShape2D& out) const override;

private:
    std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace eng
