// The fonts of the engine (DejaVu Sans regular and bold, Noto Color Emoji) opened once per
// (face, pixel size) and kept for the life of the process. It is process-wide, like the
// files it reads: text layout is a pure function that must reach fonts without being
// handed an object. Fonts are found in the system font folders.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/Math.h"
#include "engine/render/text/TextStyle.h"

struct _TTF_Font;

namespace eng {

class FontCache {
public:
    static FontCache& shared();

    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The font of a face at a pixel size, or null when the font file cannot be opened
    // (logged once per face). The emoji font has one bitmap size; any size gives it.
    _TTF_Font* font(FontFace face, int pixelSize);

    // Size in pixels of `utf8` set in `face` at `pixelSize`. Emoji are measured scaled to
    // the line height of the text font at that size.
    Vec2 measure(FontFace face, int pixelSize, std::string_view utf8);
    // Height of one line of the text font at `pixelSize`, and the part above its baseline.
    float lineHeight(int pixelSize);
    float ascent(int pixelSize);
    // True when the emoji font has a glyph for this code point.
    bool emojiHas(std::uint32_t codePoint);

    static std::string pathOf(FontFace face);

private:
    FontCache();
    struct Closer {
        void operator()(_TTF_Font* f) const;
    };
    std::map<std::pair<FontFace, int>, std::unique_ptr<_TTF_Font, Closer>> fonts_;
    std::map<std::uint32_t, bool> emojiGlyphs_;
    bool failed_[3] = {false, false, false};
    bool ready_ = false;
};

}  // namespace eng
