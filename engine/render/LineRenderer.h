// A polyline through points (world space, or local to the object's transform), of a width
// in world units, whose colour runs from startColor at the first point to endColor at the
// last. Drawn among the sprites by sortingOrder (see DrawOrder.h).
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/base/Math.h"
#include "engine/render/DrawOrder.h"

namespace eng {

class LineRenderer : public Component {
public:
    bool useWorldSpace = true;
    float width = 0.1f;  // world units
    Color startColor = Color::white();
    Color endColor = Color::white();
    int sortingOrder = 0;
    // The line stays as it is (a backdrop): the renderer draws it once into a picture and
    // copies that. Changing the points, width or colours still shows; each change costs
    // a new picture, so leave this off for lines that change.
    bool staticPicture = false;

    int positionCount() const { return int(points_.size()); }
    void setPositionCount(int n);                 // new points are at the origin
    void setPosition(int i, Vec3 p);              // out-of-range indices are ignored
    Vec3 getPosition(int i) const;                // out of range: the origin
    void addPoint(Vec3 p) { points_.push_back(p); }
    void setPositions(const std::vector<Vec3>& ps) { points_ = ps; }
    const std::vector<Vec3>& positions() const { return points_; }
    // A point in world space, whichever space the points are in.
    Vec3 worldPosition(int i) const;

    DrawKey drawKey() const;

private:
    std::vector<Vec3> points_;
    std::uint64_t creation_ = nextCreationStamp();
};

}  // namespace eng
