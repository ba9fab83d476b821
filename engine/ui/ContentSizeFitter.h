// Sizes its element to what the element's content prefers: the height of its text or
// layout group at the element's current width (and, when asked, the width of an unwrapped
// text). Runs in the canvas' layout pass, after the element's children.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/LayoutController.h"

namespace eng {

enum class FitMode { Unconstrained, PreferredSize };

class ContentSizeFitter : public LayoutControllerComponent {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::PreferredSize;

    void updateLayout() override;
};

}  // namespace eng
