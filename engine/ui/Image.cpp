/*
 * Draws a sprite or plain rectangle into the element's rect. The covered rect is worked out in
 * local space, optionally fitted to the sprite's proportions, and a partial fill then cuts it with
 * a clip.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

namespace eng {

void Image::setNativeSize() {
    if (!sprite.valid()) return;
    Vec2 px = sprite.nativePixels();
    RectTransform& rt = rectTransform();
    rt.setSizeWithCurrentAnchors(Axis::Horizontal, px.x);
    rt.setSizeWithCurrentAnchors(Axis::Vertical, px.y);
}

Rect Image::drawnRect() const {
    Rect r = rectTransform().rect();
    if (preserveAspect && sprite.valid()) {
        Vec2 s = sprite.size();
        if (s.x > 0 && s.y > 0 && r.w > 0 && r.h > 0) {
            // The smaller ratio makes both sides fit: a 50 x 50 sprite in a 200 x 100 rect gets k
            // = 2, becomes 100 x 100 and is centred 50 units in.
            float k = std::min(r.w / s.x, r.h / s.y);
            Vec2 fit = s * k;
            r = {r.x + (r.w - fit.x) * 0.5f, r.y + (r.h - fit.y) * 0.5f, fit.x, fit.y};
        }
    }
    return r;
}

void Image::draw(UiPainter& painter) {
    float fill = std::clamp(fillAmount, 0.0f, 1.0f);
    if (fill <= 0 || drawColor().a <= 0) return;
    const RectTransform& rt = rectTransform();
    Rect r = drawnRect();
    bool partial = fill < 1;
    // Clipping leaves the quad at full size, so the sprite is cut and not squeezed: width 200 at
    // fill 0.25 shows the left 50 units.
    if (partial) {
        Rect shown = fillMethod == FillMethod::Horizontal ? Rect{r.x, r.y, r.w * fill, r.h}
                                                          : Rect{r.x, r.y, r.w, r.h * fill};
        Vec2 a = rt.localToCanvas({shown.x, shown.y});
        Vec2 b = rt.localToCanvas({shown.x + shown.w, shown.y + shown.h});
        // Min and absolute difference keep the clip's size positive if the transform swaps the
        // corners.
        painter.pushClip({std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)});
    }
    UiQuad q = UiQuad::of(rt, r);
    if (sprite.valid()) painter.drawSprite(sprite, q, drawColor());
    else painter.fillRect(q, drawColor(), cornerRadius);
    if (partial) painter.popClip();
}

}  // namespace eng
