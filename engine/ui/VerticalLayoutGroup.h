// Places the active children of an element top to bottom in sibling order, `spacing`
// apart inside the padding, each anchored to the top-left of the group and aligned
// horizontally by childAlignment. It can size the children: their width to the group's
// inner width, their height to what they prefer (a text's wrapped height, a nested
// group's). It re-lays out when children are added, moved, resized, shown, hidden or
// destroyed; it notices by comparing a signature of its children each late frame, which
// costs no allocation.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/RectMask2D.h"
#include "engine/render/text/TextStyle.h"

namespace eng {

class RectTransform;

class VerticalLayoutGroup : public LayoutControllerComponent, public LayoutSource {
public:
    Padding padding{};
    float spacing = 0;
    HAlign childAlignment = HAlign::Left;
    bool controlChildWidth = false;   // children as wide as the inner width
    bool controlChildHeight = false;  // children as high as they prefer

    // Lays out now, changed or not.
    void layoutNow();
    void updateLayout() override;
    float preferredHeight(float width) override;
    float preferredWidth() override;

private:
    template <class F>
    void forEachChild(F&& f);
    float childHeight(RectTransform& child, float innerWidth);
    std::uint64_t signature();

    std::uint64_t signature_ = 0;
    bool laidOut_ = false;
};

}  // namespace eng
