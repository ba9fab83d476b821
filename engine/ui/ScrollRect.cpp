/*
 * Moves the content vertically by drag or by leftover speed and keeps it against the viewport's
 * edges. The position work rests on span, which measures both rects in canvas units, and on
 * moveContent, which shifts the anchored position by a difference. Drag events build up velocity_,
 * and lateUpdate spends it once the drag has ended.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace eng {

bool ScrollRect::span(Span& out) {
    RectTransform* c = content.get();
    RectTransform* v = viewport.get();
    if (!v) v = gameObject().getComponent<RectTransform>();
    if (!c || !v) return false;
    Rect cr = c->canvasRect(), vr = v->canvasRect();
    out = {cr.y + cr.h, cr.y, vr.y + vr.h, vr.y};
    return true;
}

void ScrollRect::moveContent(float dy) {
    if (RectTransform* c = content.get()) {
        Vec2 p = c->anchoredPosition();
        c->setAnchoredPosition({p.x, p.y + dy});
    }
}

void ScrollRect::clamp() {
    Span s;
    if (!span(s)) return;
    float contentH = s.contentTop - s.contentBottom, viewH = s.viewTop - s.viewBottom;
    float dy = 0;
    // Content that fits is pinned to the top; taller content moves only to close a gap. A content
    // top of 380 below a view top of 400 gives dy = 20.
    if (contentH <= viewH || s.contentTop < s.viewTop) dy = s.viewTop - s.contentTop;
    else if (s.contentBottom > s.viewBottom) dy = s.viewBottom - s.contentBottom;
    if (dy != 0) {
        moveContent(dy);
        velocity_ = 0;
    }
}

float ScrollRect::verticalNormalizedPosition() {
    Span s;
    if (!span(s)) return 1;
    float scrollable = (s.contentTop - s.contentBottom) - (s.viewTop - s.viewBottom);
    if (scrollable <= 0) return 1;
    // Content 600 high in a view 300 high can scroll 300; with its top 100 above the view's, the
    // result is 1 - 100 / 300, about 0.67.
    return std::clamp(1 - (s.contentTop - s.viewTop) / scrollable, 0.0f, 1.0f);
}

void ScrollRect::setVerticalNormalizedPosition(float n) {
    Span s;
    if (!span(s)) return;
    float scrollable = std::max(0.0f, (s.contentTop - s.contentBottom) - (s.viewTop - s.viewBottom));
    float targetTop = s.viewTop + (1 - std::clamp(n, 0.0f, 1.0f)) * scrollable;
    moveContent(targetTop - s.contentTop);
    velocity_ = 0;
}

void ScrollRect::scrollToBottom() {
    setVerticalNormalizedPosition(0);
    stickToBottom_ = true;
}

void ScrollRect::onBeginDrag(PointerEventData&) {
    dragging_ = true;
    velocity_ = 0;
}

void ScrollRect::onDrag(PointerEventData& e) {
    Canvas* c = gameObject().getComponentInParent<Canvas>();
    float scale = c ? c->scaleFactor() : 1.0f;
    if (scale <= 0) return;
    // The event's delta is in view pixels: 30 pixels at a scale factor of 2 move the content 15
    // units.
    float dy = e.delta.y / scale;
    moveContent(dy);
    clamp();
    float dt = world().clock().unscaledDeltaTime();
    // Blends each new speed half and half with the old, so one uneven frame does not decide the
    // glide alone.
    if (dt > 0) velocity_ = lerp(velocity_, dy / dt, 0.5f);
}

void ScrollRect::onEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::lateUpdate() {
    if (stickToBottom_) {
        setVerticalNormalizedPosition(0);
        stickToBottom_ = false;
        return;
    }
    float dt = world().clock().unscaledDeltaTime();
    if (!dragging_ && inertia && std::fabs(velocity_) > 1 && dt > 0) {
        moveContent(velocity_ * dt);
        // Raising the rate to dt makes the slowdown independent of frame rate: two steps of half a
        // second multiply to the same factor as one full second.
        velocity_ *= std::pow(decelerationRate, dt);
    } else if (!dragging_) {
        velocity_ = 0;
    }
    clamp();
}

}  // namespace eng
