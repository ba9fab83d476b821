/*
 * Maps three corners of a rectangle to the canvas and recovers centre, side lengths and turn from
 * the two edges they span.
 */
#include "engine/ui/UiPainter.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace eng {

UiQuad UiQuad::of(const RectTransform& rt, const Rect& local) {
    Vec2 bl = rt.localToCanvas({local.x, local.y});
    Vec2 br = rt.localToCanvas({local.x + local.w, local.y});
    Vec2 tl = rt.localToCanvas({local.x, local.y + local.h});
    Vec2 along = br - bl, up = tl - bl;
    UiQuad q;
    q.center = bl + (along + up) * 0.5f;
    q.size = {along.length(), up.length()};
    q.rotation = std::atan2(along.y, along.x) * kRadToDeg;
    // Exactly 0 matters here, because RendererPainter compares rotation with 0 to choose its
    // pixel-snapped path.
    if (std::fabs(q.rotation) < 1e-3f) q.rotation = 0;
    return q;
}

UiQuad UiQuad::of(const RectTransform& rt) { return of(rt, rt.rect()); }

}  // namespace eng
