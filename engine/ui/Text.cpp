#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

namespace eng {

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
        key.text = text_;
        key.style = s;
        key.width = width;
        key.height = height;
    }
    return out;
}

const TextLayout& Text::layout() {
    Rect r = rectTransform().rect();
    return cached(key_, layout_, wordWrap ? r.w : 0, r.h);
}

Rect Text::textBounds() {
    const TextLayout& l = layout();
    Rect r = rectTransform().rect();
    // Layout boxes grow downwards from the rect's top-left corner.
    float top = r.y + r.h;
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
    float scale = r.w > 0 ? q.size.x / r.w : 1.0f;
    painter.drawText(l, rt.localToCanvas({r.x, r.y + r.h}), scale, drawColor());
}

}  // namespace eng
