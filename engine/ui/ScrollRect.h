// A vertical scroll view: dragging inside the viewport moves the content up and down,
// clamped so that the content never leaves a gap at the top or bottom (content shorter
// than the viewport stays at the top). Released with speed, it glides and slows down.
// Normalized position: 1 shows the top of the content, 0 the bottom.
//
// Expected set-up: the viewport (this element by default) clips with a RectMask2D and has
// a raycast-target graphic so that drags between items land on it; the content is a child
// anchored at the top, usually with a VerticalLayoutGroup and a ContentSizeFitter.
#pragma once

#include "engine/core/Component.h"
#include "engine/base/Handle.h"
#include "engine/ui/PointerHandlers.h"

namespace eng {

class RectTransform;

class ScrollRect : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    Handle<RectTransform> content;
    Handle<RectTransform> viewport;  // empty: this element
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second

    float verticalNormalizedPosition();
    void setVerticalNormalizedPosition(float n);
    // Shows the bottom of the content now and again after this frame's layout pass.
    void scrollToBottom();
    bool isDragging() const { return dragging_; }
    float velocity() const { return velocity_; }

    void onBeginDrag(PointerEventData& e) override;
    void onDrag(PointerEventData& e) override;
    void onEndDrag(PointerEventData& e) override;

protected:
    void lateUpdate() override;

private:
    struct Span {
        float contentTop, contentBottom, viewTop, viewBottom;
    };
    bool span(Span& out);
    void moveContent(float dy);
    void clamp();

    bool dragging_ = false;
    bool stickToBottom_ = false;
    float velocity_ = 0;  // canvas units per second
};

}  // namespace eng
