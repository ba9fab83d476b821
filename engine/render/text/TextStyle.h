// How a text is set: face, size in pixels, alignment inside its box, wrapping and spacing.
#pragma once

namespace eng {

enum class FontFace { Regular, Bold, Emoji };
enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
    FontFace face = FontFace::Regular;  // Regular or Bold; emoji runs pick the emoji font
    float size = 32;                    // pixels (the em size of the text font)
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool wrap = true;                   // break lines at spaces to fit the box width
    bool richText = true;               // understand <size=N>...</size>
    float lineSpacing = 1.0f;           // multiplier of each line's natural height
};

}  // namespace eng
