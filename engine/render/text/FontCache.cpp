/*
 * Opens fonts on demand and answers size questions about text from them. All requests go through
 * font(), which returns a cached font or opens one; the measuring methods fall back to estimates
 * when it returns null, so layout still works without fonts. The returned pointers belong to the
 * cache, and callers must not close them.
 */
#include "engine/render/text/FontCache.h"

#include <SDL_ttf.h>

#include <cmath>

#include "engine/platform/Log.h"

namespace eng {

namespace {
constexpr int kEmojiStrike = 109;  // the one bitmap size of Noto Color Emoji
}

FontCache& FontCache::shared() {
    static FontCache cache;  // process-wide on purpose; see FontCache.h
    return cache;
}

FontCache::FontCache() {
    ready_ = TTF_WasInit() > 0 || TTF_Init() == 0;
    if (!ready_) log::error(std::string("fonts: SDL_ttf cannot start (") + TTF_GetError() + ")");
}

FontCache::~FontCache() {
    // Fonts must be closed while SDL_ttf is still running; left to the member destructors, they
    // would close after TTF_Quit().
    fonts_.clear();
    if (ready_) TTF_Quit();
}

void FontCache::Closer::operator()(_TTF_Font* f) const { TTF_CloseFont(f); }

std::string FontCache::pathOf(FontFace face) {
    switch (face) {
        case FontFace::Bold: return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
        case FontFace::Emoji: return "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
        case FontFace::Regular: break;
    }
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

_TTF_Font* FontCache::font(FontFace face, int pixelSize) {
    if (!ready_) return nullptr;
    // Every emoji request maps to one size and so to one cache entry; other faces get at least 1
    // pixel.
    int size = face == FontFace::Emoji ? kEmojiStrike : std::max(1, pixelSize);
    auto key = std::make_pair(face, size);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
    int faceIndex = int(face);
    // One failure rules out further opening attempts for the face at any size, which keeps the
    // error to a single log line. Sizes already open are still found above.
    if (failed_[faceIndex]) return nullptr;
    std::string path = pathOf(face);
    TTF_Font* f = TTF_OpenFont(path.c_str(), size);
    if (!f) {
        failed_[faceIndex] = true;
        log::error("font " + path + ": cannot be opened (" + TTF_GetError() + ")");
        return nullptr;
    }
    fonts_.emplace(key, std::unique_ptr<_TTF_Font, Closer>(f));
    return f;
}

float FontCache::lineHeight(int pixelSize) {
    TTF_Font* f = font(FontFace::Regular, pixelSize);
    // Without a font, 20 pixels give an estimated height of 23.4, and ascent() gives 18.6.
    return f ? float(TTF_FontHeight(f)) : float(pixelSize) * 1.17f;
}

float FontCache::ascent(int pixelSize) {
    TTF_Font* f = font(FontFace::Regular, pixelSize);
    return f ? float(TTF_FontAscent(f)) : float(pixelSize) * 0.93f;
}

Vec2 FontCache::measure(FontFace face, int pixelSize, std::string_view utf8) {
    if (utf8.empty()) return {0, lineHeight(pixelSize)};
    TTF_Font* f = font(face, pixelSize);
    if (!f) return {0, lineHeight(pixelSize)};
    // SDL_ttf needs a terminated string, which a string_view does not promise.
    std::string text(utf8);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return {0, lineHeight(pixelSize)};
    if (face != FontFace::Emoji) return {float(w), float(h)};
    // Emoji are scaled from their one strike to the text's line height.
    float target = lineHeight(pixelSize);
    // An emoji measured at 136 x 128 beside a 32 pixel line is scaled by 0.25 to 34 x 32.
    float scale = h > 0 ? target / float(h) : 1.0f;
    return {std::round(float(w) * scale), target};
}

bool FontCache::emojiHas(std::uint32_t codePoint) {
    if (auto it = emojiGlyphs_.find(codePoint); it != emojiGlyphs_.end()) return it->second;
    TTF_Font* f = font(FontFace::Emoji, kEmojiStrike);
    bool has = f && TTF_GlyphIsProvided32(f, codePoint) != 0;
    // Misses are remembered too, including those caused by an emoji font that did not open.
    emojiGlyphs_.emplace(codePoint, has);
    return has;
}

}  // namespace eng
