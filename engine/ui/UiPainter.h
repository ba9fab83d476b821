// What UI graphics draw through, in canvas units (y up). The canvas' screen layer turns
// these calls into Renderer2D calls in view pixels; tests record them instead.
#pragma once

#include "engine/base/Math.h"

namespace eng {

class RectTransform;
class Sprite;
struct TextLayout;

// One rectangle of an element as it lies on the canvas: centre, size and turn.
struct UiQuad {
    Vec2 center;          // canvas units
    Vec2 size;            // canvas units, the element's scale applied
    float rotation = 0;   // degrees counter-clockwise

    // A rect given in the element's own space (around its pivot), placed on the canvas.
    static UiQuad of(const RectTransform& rt, const Rect& local);
    static UiQuad of(const RectTransform& rt);  // the element's whole rect
};

class UiPainter {
public:
    virtual ~UiPainter() = default;
    virtual void fillRect(const UiQuad& q, Color color, float cornerRadius) = 0;
    virtual void drawSprite(const Sprite& sprite, const UiQuad& q, Color color) = 0;
    // View pixels per canvas unit: texts lay themselves out in canvas units and scale that
    // layout by this to draw, so lines break the same at every view size.
    virtual float pixelsPerUnit() const { return 1.0f; }
    // `layout` is in view pixels with its box's top-left corner at `topLeft` (canvas units).
    virtual void drawText(const TextLayout& layout, Vec2 topLeft, Color color) = 0;
    // Clips everything drawn until the matching pop to `canvasRect` (intersected with the
    // clip already in force).
    virtual void pushClip(const Rect& canvasRect) = 0;
    virtual void popClip() = 0;
};

}  // namespace eng
