/*
 * Computes the area a mask leaves visible: the element's rect is shrunk by the padding in its own
 * space, then its corners are carried to canvas units and enclosed in an axis-aligned box.
 */
#include "engine/ui/RectMask2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

Rect RectMask2D::clipRect() const {
    auto* rt = gameObject().getComponent<RectTransform>();
    if (!rt) return {};
    Rect r = rt->rect();
    Rect inner{r.x + padding_.left, r.y + padding_.bottom,
               std::max(0.0f, r.w - padding_.left - padding_.right),
               std::max(0.0f, r.h - padding_.bottom - padding_.top)};
    // All four corners are needed, since under rotation or a negative scale the extremes can come
    // from any of them.
    Vec2 a = rt->localToCanvas({inner.x, inner.y});
    Vec2 b = rt->localToCanvas({inner.x + inner.w, inner.y + inner.h});
    Vec2 c = rt->localToCanvas({inner.x, inner.y + inner.h});
    Vec2 d = rt->localToCanvas({inner.x + inner.w, inner.y});
    float x0 = std::min({a.x, b.x, c.x, d.x}), x1 = std::max({a.x, b.x, c.x, d.x});
    float y0 = std::min({a.y, b.y, c.y, d.y}), y1 = std::max({a.y, b.y, c.y, d.y});
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace eng
