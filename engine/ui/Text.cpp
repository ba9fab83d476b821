/*
 * Lays out the text on demand and draws it. The rect's layout, height queries and width queries
 * each have their own key and result, so measuring does not evict the layout used for drawing;
 * cached rebuilds a result when its key no longer matches. draw takes the canvas-unit layout,
 * scales a copy to view pixels and keeps that copy for later frames.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

namespace eng {

// Everything handed to layoutText must be compared here, or a change to it would leave a stale
// layout. Colour is absent because draw reads it afresh.
bool Text::Key::matches(const std::string& t, const TextStyle& s, float w, float h) const {
    return width == w && height == h && style.face == s.face && style.size == s.size &&
           style.hAlign == s.hAlign && style.vAlign == s.vAlign && style.wrap == s.wrap &&
           style.richText == s.richText && style.lineSpacing == s.lineSpacing && text == t;
}

TextStyle Text::style() const {
    TextStyle s;
    s.face = bold ? FontFace::Bold : FontFace::Regular;
    s.size = fontSize;
    s.hAlign = hAlign;
    s.vAlign = vAlign;
    s.wrap = wordWrap;
    s.richText = richText;
    s.lineSpacing = lineSpacing;
    return s;
}

const TextLayout& Text::cached(Key& key, TextLayout& out, float width, float height) {
    TextStyle s = style();
    if (!key.matches(text_, s, width, height)) {
        out = layoutText(s, text_, width, height);
        ++generation_;
        key.text = text_;
        key.style = s;
        key.width = width;
        key.height = height;
    }
    return out;
}

const TextLayout& Text::layout() {
    Rect r = rectTransform().rect();
    // Without wrapping the width passed is 0, so resizing the element sideways does not force a
    // new layout.
    return cached(key_, layout_, wordWrap ? r.w : 0, r.h);
}

Rect Text::textBounds() {
    const TextLayout& l = layout();
    Rect r = rectTransform().rect();
    // Layout boxes grow downwards from the rect's top-left corner.
    float top = r.y + r.h;
    // Flips y: for a rect from -50 to 50, bounds at y = 10 with height 30 give 50 - 10 - 30 = 10,
    // covering 10 to 40.
    return {r.x + l.bounds.x, top - l.bounds.y - l.bounds.h, l.bounds.w, l.bounds.h};
}

float Text::preferredHeight(float width) {
    const TextLayout& l = cached(measureKey_, measure_, wordWrap ? width : 0, 0);
    if (l.lines.empty()) return 0;
    return l.lines.back().y + l.lines.back().height;
}

float Text::preferredWidth() {
    const TextLayout& l = cached(widthKey_, widthLayout_, 0, 0);
    return l.bounds.x + l.bounds.w;
}

void Text::draw(UiPainter& painter) {
    if (text_.empty() || drawColor().a <= 0) return;
    const TextLayout& l = layout();
    const RectTransform& rt = rectTransform();
    Rect r = rt.rect();
    UiQuad q = UiQuad::of(rt, r);
    // With a rect 200 wide, a quad 400 wide and 1.5 pixels per unit, the scale is 3. A zero width
    // falls back to 1 to avoid dividing by zero.
    float scale = (r.w > 0 ? q.size.x / r.w : 1.0f) * painter.pixelsPerUnit();
    painter.drawText(scaledLayout(l, scale), rt.localToCanvas({r.x, r.y + r.h}), drawColor());
}

// The canvas-unit layout carried to view pixels, rebuilt only when the layout or the scale
// changed since the last frame.
const TextLayout& Text::scaledLayout(const TextLayout& l, float scale) {
    // Layouts are rebuilt in place, so the address alone cannot reveal a change; generation_ does.
    // Measuring raises it too, which at worst costs a spare rescale.
    if (drawnFrom_ == &l && drawnGeneration_ == generation_ && drawScale_ == scale) return drawn_;
    drawn_ = l;
    for (auto& line : drawn_.lines) {
        line.x *= scale;
        line.y *= scale;
        line.width *= scale;
        line.height *= scale;
        for (auto& run : line.runs) {
            run.position = run.position * scale;
            run.width *= scale;
            run.height *= scale;
            // Sizes are whole pixels, and the floor of 1 keeps a tiny scale from rounding to 0.
            run.pixelSize = std::max(1, int(std::lround(float(run.pixelSize) * scale)));
        }
    }
    drawnFrom_ = &l;
    drawnGeneration_ = generation_;
    drawScale_ = scale;
    return drawn_;
}

}  // namespace eng
