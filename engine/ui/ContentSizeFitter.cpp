/*
 * Resizes an element to the preferred size reported by a layout source on the same object. The
 * first active component that is a source supplies both measures; without one, or without a rect,
 * nothing changes.
 */
#include "engine/ui/ContentSizeFitter.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void ContentSizeFitter::updateLayout() {
    auto* rt = gameObject().getComponent<RectTransform>();
    LayoutSource* source = nullptr;
    for (std::size_t i = 0; i < gameObject().componentCount() && !source; ++i) {
        Component& c = gameObject().componentAt(i);
        if (c.isActiveAndEnabled()) source = dynamic_cast<LayoutSource*>(&c);
    }
    if (!rt || !source) return;
    if (horizontalFit == FitMode::PreferredSize) {
        float w = source->preferredWidth();
        if (std::fabs(w - rt->size().x) > 0.01f) rt->setSizeWithCurrentAnchors(Axis::Horizontal, w);
    }
    // Height comes second because it is measured at the rect's width, which the horizontal fit may
    // just have changed.
    if (verticalFit == FitMode::PreferredSize) {
        float h = source->preferredHeight(rt->size().x);
        if (std::fabs(h - rt->size().y) > 0.01f) rt->setSizeWithCurrentAnchors(Axis::Vertical, h);
    }
}

}  // namespace eng
