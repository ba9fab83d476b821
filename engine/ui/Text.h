// A UI text: DejaVu Sans (regular or bold) at a size in canvas units, in its colour,
// aligned and word-wrapped inside the element's rect; the rich-text tag <size=N> sets the
// size of what it encloses. The layout pass runs on demand: layout() (or
// forceMeshUpdate()) lays the current text out in canvas units and reports the line
// count, the characters laid out and the bounds of what is drawn. Results are cached
// until the text, its style or its width changes.
#pragma once

#include <cstdint>
#include <string>

#include "engine/render/text/TextLayout.h"
#include "engine/render/text/TextStyle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutController.h"

namespace eng {

class Text : public Graphic, public LayoutSource {
public:
    float fontSize = 36;          // canvas units
    bool bold = false;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool wordWrap = true;
    bool richText = true;
    float lineSpacing = 1.0f;

    Text() { raycastTarget = false; }

    const std::string& text() const { return text_; }
    void setText(std::string t) { text_ = std::move(t); }

    // The layout of the current text in the current rect.
    const TextLayout& layout();
    const TextLayout& forceMeshUpdate() { return layout(); }
    int lineCount() { return layout().lineCount; }
    int characterCount() { return layout().characterCount; }
    // What the laid-out text covers, in the element's own space (y up).
    Rect textBounds();

    float preferredHeight(float width) override;
    float preferredWidth() override;

    void draw(UiPainter& painter) override;

private:
    struct Key {
        std::string text;
        TextStyle style;
        float width = -1, height = -1;
        bool matches(const std::string& t, const TextStyle& s, float w, float h) const;
    };
    TextStyle style() const;
    const TextLayout& cached(Key& key, TextLayout& out, float width, float height);
    const TextLayout& scaledLayout(const TextLayout& l, float scale);

    std::string text_;
    Key key_, measureKey_, widthKey_;  // the rect's layout, a height query, a width query
    TextLayout layout_, measure_, widthLayout_;
    std::uint64_t generation_ = 0;  // counts layouts made, so the drawn copy knows it is stale
    TextLayout drawn_;
    const TextLayout* drawnFrom_ = nullptr;
    std::uint64_t drawnGeneration_ = 0;
    float drawScale_ = 0;
};

}  // namespace eng
