/*
 * Holds a line's points behind bounds-checked access and supplies what drawing needs: world-space
 * points and a sort key.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Transform.h"

namespace eng {

void LineRenderer::setPositionCount(int n) { points_.resize(std::size_t(n < 0 ? 0 : n)); }

void LineRenderer::setPosition(int i, Vec3 p) {
    if (i >= 0 && i < positionCount()) points_[std::size_t(i)] = p;
}

Vec3 LineRenderer::getPosition(int i) const {
    return i >= 0 && i < positionCount() ? points_[std::size_t(i)] : Vec3{};
}

// For local points an out-of-range index gives the object's position, because the zero point is
// transformed too.
Vec3 LineRenderer::worldPosition(int i) const {
    Vec3 p = getPosition(i);
    return useWorldSpace ? p : transform().transformPoint(p);
}

DrawKey LineRenderer::drawKey() const { return {sortingOrder, transform().position().z, creation_}; }

}  // namespace eng
