// Text layout: a pure function from a style, UTF-8 text and a box to lines of runs with
// their positions, so the UI can ask for line counts and bounds without drawing.
//
// Coordinates here are pixels in the text box, origin at the box's top-left corner, x to
// the right and y DOWNWARDS (reading order). Renderer2D::drawText places that corner.
//
// Each line is split into runs per font: emoji (single code points with emoji
// presentation, ZWJ sequences, skin-tone sequences, keycaps and flags) go to the colour
// emoji font, scaled to the line height; everything else to DejaVu Sans. The rich-text tag
// <size=N>...</size> sets the size (pixels, like TextStyle::size) of the text it encloses;
// tags nest. An unknown or malformed tag is shown as plain text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/text/TextStyle.h"

namespace eng {

struct TextRun {
    std::string text;   // UTF-8, no markup
    FontFace face = FontFace::Regular;
    int pixelSize = 0;  // font size the run is rendered at (emoji: the size it is scaled to)
    Vec2 position;      // top-left of the run, box coordinates
    float width = 0, height = 0;
};

struct TextLine {
    std::vector<TextRun> runs;
    float x = 0, y = 0;        // top-left of the line, box coordinates (alignment applied)
    float width = 0, height = 0;
    int characterCount = 0;    // visible characters (an emoji sequence counts as one)
};

struct TextLayout {
    std::vector<TextLine> lines;
    int lineCount = 0;
    int characterCount = 0;  // visible characters laid out, markup and line breaks excluded
    Rect bounds;             // what the text covers: x, y = top-left corner (box coordinates)
    float boxWidth = 0, boxHeight = 0;
};

// Lays `utf8` out in a box `boxWidth` wide (a width of 0 or less never wraps) and
// `boxHeight` high (used only for vertical alignment; 0: the text's own height). Lines
// break at explicit newlines and, when wrapping, at spaces; a word wider than the box is
// broken between characters. Empty text gives no lines and empty bounds.
TextLayout layoutText(const TextStyle& style, std::string_view utf8, float boxWidth,
                      float boxHeight = 0);

}  // namespace eng
