/*
 * Gives a graphic its rect, adding a RectTransform when the object has none, and tests points
 * against that rect.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

RectTransform& Graphic::rectTransform() const {
    if (auto* rt = gameObject().getComponent<RectTransform>()) return *rt;
    return gameObject().addComponent<RectTransform>();
}

bool Graphic::hitTest(Vec2 canvasPoint) const { return rectTransform().containsCanvasPoint(canvasPoint); }

}  // namespace eng
