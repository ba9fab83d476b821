// Base of the UI elements that draw something (images, texts). A graphic has a colour
// (with alpha), may be a raycast target (it takes pointer presses over its rect), and
// carries a tint that selectables (buttons, toggles) multiply in to show their state
// without touching the colour that game code and tweens own.
#pragma once

#include "engine/core/Component.h"
#include "engine/base/Math.h"

namespace eng {

class RectTransform;
class UiPainter;

class Graphic : public Component {
public:
    bool raycastTarget = true;

    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    float alpha() const { return color_.a; }
    void setAlpha(float a) { color_.a = a; }

    Color tint() const { return tint_; }
    void setTint(Color c) { tint_ = c; }
    Color drawColor() const { return color_ * tint_; }

    RectTransform& rectTransform() const;

    // True when `canvasPoint` falls on the graphic (its rect by default).
    virtual bool hitTest(Vec2 canvasPoint) const;
    // Draws the graphic; the painter applies the canvas' scale and the current clip.
    virtual void draw(UiPainter& painter) = 0;

private:
    Color color_ = Color::white();
    Color tint_ = Color::white();
};

}  // namespace eng
