/*
 * Turns styled UTF-8 text into positioned lines of single-font runs. splitPieces() cuts the text
 * into glyph stretches, emoji, spaces and breaks; measure() gives them widths; breakLines()
 * distributes them over lines through LineBuilder; buildLine() joins them into runs on a shared
 * baseline. layoutText() drives these steps in that order, since breaking needs the widths, and
 * then aligns the result in the box. Sizes and positions are in pixels, with y growing downwards.
 */
#include "engine/render/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/render/text/FontCache.h"
#include "engine/render/text/Utf8.h"

namespace eng {

namespace {

// A piece of text in one font: a stretch of glyphs, one emoji sequence, a space or a line
// break. Words are the stretches between spaces and line breaks.
struct Piece {
    enum Kind { Glyphs, Emoji, Space, Newline } kind = Glyphs;
    std::string text;
    int size = 0;
    // An emoji sequence counts as one character however many code points it has; a line break
    // counts as none.
    int chars = 0;
    float width = 0;
};

bool isRegionalIndicator(std::uint32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; }
bool isKeycapBase(std::uint32_t c) { return (c >= '0' && c <= '9') || c == '#' || c == '*'; }
// Variation selectors, the combining keycap, skin tones and tag characters change the emoji before
// them, so they must stay in its sequence.
bool isEmojiExtender(std::uint32_t c) {
    return c == 0xFE0F || c == 0xFE0E || c == 0x20E3 || (c >= 0x1F3FB && c <= 0x1F3FF) ||
           (c >= 0xE0020 && c <= 0xE007F);
}
// Code points that may have an emoji picture; the emoji font has the last word.
bool mayBeEmoji(std::uint32_t c) {
    return c >= 0x1F000 || c == 0x00A9 || c == 0x00AE || c == 0x203C || c == 0x2049 ||
           c == 0x2122 || c == 0x2139 || (c >= 0x2194 && c <= 0x21AA) || (c >= 0x231A && c <= 0x23FF) ||
           c == 0x24C2 || (c >= 0x25AA && c <= 0x27BF) || (c >= 0x2934 && c <= 0x2935) ||
           (c >= 0x2B05 && c <= 0x2B55) || c == 0x3030 || c == 0x303D || c == 0x3297 || c == 0x3299;
}

// Takes the index by value, so looking ahead does not move the caller; 0 stands for the end of the
// text.
std::uint32_t peek(std::string_view s, std::size_t i) {
    if (i >= s.size()) return 0;
    return utf8::next(s, i);
}

// Consumes one emoji sequence starting at `i` (whose first code point is `first`).
std::string readEmoji(std::string_view s, std::size_t& i, std::uint32_t first) {
    std::string out;
    utf8::append(out, first);
    // A flag is a pair of regional indicators. The second one closes it, so four in a row become
    // two flags rather than one sequence.
    bool flagOpen = isRegionalIndicator(first);
    while (i < s.size()) {
        std::size_t j = i;
        std::uint32_t c = utf8::next(s, j);
        if (isEmojiExtender(c)) {
            utf8::append(out, c);
            i = j;
        } else if (c == 0x200D && j < s.size()) {
            // A zero-width joiner takes the following code point with it, whatever that is. A
            // joiner at the very end of the text is not consumed here.
            utf8::append(out, c);
            utf8::append(out, utf8::next(s, j));
            i = j;
        } else if (flagOpen && isRegionalIndicator(c)) {
            utf8::append(out, c);
            i = j;
            flagOpen = false;
        } else {
            break;
        }
    }
    return out;
}

// Reads "<size=N>" or "</size>" at `i`; returns false (and leaves `i`) when it is not one.
bool readSizeTag(std::string_view s, std::size_t& i, std::vector<int>& sizes) {
    if (s.compare(i, 7, "</size>") == 0) {
        // The base size at the bottom is never popped, so sizes.back() stays valid; a surplus
        // closing tag is swallowed without effect.
        if (sizes.size() > 1) sizes.pop_back();
        i += 7;
        return true;
    }
    if (s.compare(i, 6, "<size=") != 0) return false;
    std::size_t close = s.find('>', i + 6);
    if (close == std::string_view::npos) return false;
    std::string number(s.substr(i + 6, close - i - 6));
    if (number.size() > 2 && number.compare(number.size() - 2, 2, "px") == 0) number.resize(number.size() - 2);
    char* end = nullptr;
    double n = std::strtod(number.c_str(), &end);
    // The whole text between "=" and ">" must be a number: "24" and "24px" pass, "24em" fails and
    // the tag is shown as ordinary text. Writing !(n > 0) also rejects NaN.
    if (number.empty() || end != number.c_str() + number.size() || !(n > 0) || n > 4096) return false;
    sizes.push_back(int(std::lround(n)));
    i = close + 1;
    return true;
}

std::vector<Piece> splitPieces(const TextStyle& style, std::string_view s) {
    FontCache& fonts = FontCache::shared();
    std::vector<Piece> pieces;
    std::vector<int> sizes{std::max(1, int(std::lround(style.size)))};
    // Neighbouring glyphs of one size grow a single piece, so a word is measured as a whole rather
    // than as a sum of characters.
    auto push = [&](Piece::Kind kind, std::string text, int chars) {
        if (kind == Piece::Glyphs && !pieces.empty() && pieces.back().kind == Piece::Glyphs &&
            pieces.back().size == sizes.back()) {
            pieces.back().text += text;
            pieces.back().chars += chars;
            return;
        }
        pieces.push_back({kind, std::move(text), sizes.back(), chars, 0});
    };
    std::size_t i = 0;
    while (i < s.size()) {
        if (style.richText && s[i] == '<' && readSizeTag(s, i, sizes)) continue;
        std::size_t start = i;
        std::uint32_t c = utf8::next(s, i);
        // Dropping carriage returns makes "\r\n" a single line break.
        if (c == '\r') continue;
        if (c == '\n') {
            push(Piece::Newline, "", 0);
        } else if (c == ' ' || c == '\t') {
            // A tab is laid out as one ordinary space.
            push(Piece::Space, " ", 1);
        } else if ((mayBeEmoji(c) && fonts.emojiHas(c)) ||
                   (isKeycapBase(c) && (peek(s, i) == 0x20E3 || peek(s, i) == 0xFE0F) &&
                    s.substr(i).find("\xE2\x83\xA3") <= 3)) {
            // For a digit, # or *, the searched bytes are U+20E3. They must follow at once or
            // after the three bytes of U+FE0F, hence an offset of at most 3; a plain "1" stays a
            // glyph.
            push(Piece::Emoji, readEmoji(s, i, c), 1);
        } else {
            push(Piece::Glyphs, std::string(s.substr(start, i - start)), 1);
        }
    }
    return pieces;
}

FontFace faceOf(const Piece& p, const TextStyle& style) {
    return p.kind == Piece::Emoji ? FontFace::Emoji : style.face;
}

void measure(std::vector<Piece>& pieces, const TextStyle& style) {
    FontCache& fonts = FontCache::shared();
    for (auto& p : pieces)
        if (p.kind != Piece::Newline) p.width = fonts.measure(faceOf(p, style), p.size, p.text).x;
}

// Splits a stretch of glyphs into one piece per character, for words wider than the box.
std::vector<Piece> perCharacter(const Piece& p, const TextStyle& style) {
    // An emoji sequence is passed on whole, since cutting it would change the picture.
    if (p.kind != Piece::Glyphs || p.chars <= 1) return {p};
    std::vector<Piece> out;
    std::size_t i = 0;
    while (i < p.text.size()) {
        std::size_t start = i;
        utf8::next(p.text, i);
        Piece c{Piece::Glyphs, p.text.substr(start, i - start), p.size, 1, 0};
        c.width = FontCache::shared().measure(style.face, c.size, c.text).x;
        out.push_back(std::move(c));
    }
    return out;
}

// Collects words into lines. `lines` and `emptyLineSizes` grow together and hold at least one
// element, so lines.back() is valid throughout. `width` covers only the pieces already appended;
// spaces wait in pendingSpaces until a word follows them.
struct LineBuilder {
    const TextStyle& style;
    float boxWidth;
    std::vector<std::vector<Piece>> lines{1};
    std::vector<int> emptyLineSizes{0};  // the size in force when each line began
    std::vector<Piece> pendingSpaces;
    float width = 0;
    bool wrapped = false;

    bool wraps() const { return style.wrap && boxWidth > 0; }
    void newLine(int size, bool byWrap) {
        lines.emplace_back();
        emptyLineSizes.push_back(size);
        // Spaces still waiting at the end of a line are discarded, so they do not shift centred or
        // right-aligned text.
        pendingSpaces.clear();
        width = 0;
        wrapped = byWrap;
    }
    void append(const Piece& p) {
        lines.back().push_back(p);
        width += p.width;
    }
    void addSpace(const Piece& p) {
        // After an explicit break `wrapped` is false, so leading spaces there survive as
        // indentation.
        if (lines.back().empty() && wrapped) return;  // a wrapped line starts at its word
        pendingSpaces.push_back(p);
    }
    void addWord(const std::vector<Piece>& word) {
        float w = 0, spaces = 0;
        for (auto& p : word) w += p.width;
        for (auto& p : pendingSpaces) spaces += p.width;
        // In a box of 100 with 60 used and a space of 5, a word of 35 just fits and one of 40
        // moves to the next line. An empty line never wraps, as that would only leave a blank line
        // behind.
        if (wraps() && !lines.back().empty() && width + spaces + w > boxWidth) {
            newLine(word.front().size, true);
            // newLine() has already dropped the pending spaces themselves.
            spaces = 0;
        }
        for (auto& p : pendingSpaces) append(p);
        pendingSpaces.clear();
        if (wraps() && w > boxWidth) {
            addBrokenWord(word);
            return;
        }
        for (auto& p : word) append(p);
    }
    void addBrokenWord(const std::vector<Piece>& word) {
        for (auto& p : word)
            for (auto& c : perCharacter(p, style)) {
                // A line accepts its first character even if that is wider than the box; otherwise
                // lines would be added without placing anything.
                if (!lines.back().empty() && width + c.width > boxWidth) newLine(c.size, true);
                append(c);
            }
    }
};

std::vector<std::vector<Piece>> breakLines(const std::vector<Piece>& pieces, const TextStyle& style,
                                           float boxWidth, std::vector<int>& emptySizes) {
    LineBuilder b{style, boxWidth};
    b.emptyLineSizes[0] = std::max(1, int(std::lround(style.size)));
    std::vector<Piece> word;
    auto flushWord = [&] {
        if (!word.empty()) b.addWord(word);
        word.clear();
    };
    for (const auto& p : pieces) {
        if (p.kind == Piece::Glyphs || p.kind == Piece::Emoji) {
            // Glyphs and emoji with no space between them form one word and wrap together.
            word.push_back(p);
            continue;
        }
        // The word must be placed before the space or break that ends it, or the order would be
        // reversed.
        flushWord();
        // Each break opens a line, so "a\n" gives two lines, the second empty.
        if (p.kind == Piece::Space) b.addSpace(p);
        else b.newLine(p.size, false);
    }
    flushWord();
    emptySizes = std::move(b.emptyLineSizes);
    return std::move(b.lines);
}

// Joins neighbouring pieces of the same font and size into runs, aligned on one baseline.
TextLine buildLine(const std::vector<Piece>& pieces, int emptySize, const TextStyle& style) {
    FontCache& fonts = FontCache::shared();
    TextLine line;
    float ascent = 0, descent = 0;
    // Ascent and descent are maximised separately so that mixed sizes share a baseline. Pieces
    // with ascent 19 of height 24 and ascent 37 of height 47 give a line of 37 + 10 = 47, with the
    // smaller run starting 18 lower.
    for (const auto& p : pieces) {
        ascent = std::max(ascent, fonts.ascent(p.size));
        descent = std::max(descent, fonts.lineHeight(p.size) - fonts.ascent(p.size));
    }
    if (pieces.empty()) {
        // A line without pieces still takes up the height of the size in force when it began.
        ascent = fonts.ascent(emptySize);
        descent = fonts.lineHeight(emptySize) - ascent;
    }
    line.height = ascent + descent;
    float x = 0;
    for (const auto& p : pieces) {
        FontFace face = faceOf(p, style);
        // Emoji never join, so each sequence keeps a run of its own.
        bool joins = !line.runs.empty() && line.runs.back().face == face &&
                     line.runs.back().pixelSize == p.size && face != FontFace::Emoji;
        if (!joins) {
            TextRun r;
            r.face = face;
            r.pixelSize = p.size;
            r.height = fonts.lineHeight(p.size);
            r.position = {x, ascent - fonts.ascent(p.size)};
            line.runs.push_back(std::move(r));
        }
        line.runs.back().text += p.text;
        line.runs.back().width += p.width;
        line.characterCount += p.chars;
        x += p.width;
    }
    line.width = x;
    return line;
}

// Mode 0 keeps the start, 1 centres and any other value goes to the end. Negative free space is
// allowed: centred content then overhangs both sides equally.
float alignOffset(float free, int mode) { return mode == 0 ? 0 : mode == 1 ? free * 0.5f : free; }

}  // namespace

TextLayout layoutText(const TextStyle& style, std::string_view utf8Text, float boxWidth, float boxHeight) {
    TextLayout out;
    out.boxWidth = boxWidth;
    out.boxHeight = boxHeight;
    std::vector<Piece> pieces = splitPieces(style, utf8Text);
    // Text that is empty or holds only size tags yields no lines.
    if (pieces.empty()) return out;
    measure(pieces, style);
    std::vector<int> emptySizes;
    auto rows = breakLines(pieces, style, boxWidth, emptySizes);

    float y = 0, widest = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        TextLine line = buildLine(rows[i], emptySizes[i], style);
        line.y = y;
        // Spacing scales the last line's advance as well: two lines of height 20 at spacing 1.5
        // start at 0 and 30 and total 60.
        y += line.height * style.lineSpacing;
        widest = std::max(widest, line.width);
        out.characterCount += line.characterCount;
        out.lines.push_back(std::move(line));
    }
    float totalHeight = y;
    // Without a box width, lines are aligned against the widest one.
    float width = boxWidth > 0 ? boxWidth : widest;
    float top = boxHeight > 0 ? alignOffset(boxHeight - totalHeight, int(style.vAlign)) : 0;
    // These extremes are replaced by the first line; breakLines() returns at least one.
    float left = 1e30f, right = -1e30f;
    for (auto& line : out.lines) {
        line.x = alignOffset(width - line.width, int(style.hAlign));
        line.y += top;
        // Runs were placed relative to their line, so they move only after line.x and line.y have
        // their final values.
        for (auto& r : line.runs) r.position = r.position + Vec2{line.x, line.y};
        left = std::min(left, line.x);
        right = std::max(right, line.x + line.width);
    }
    out.lineCount = int(out.lines.size());
    out.bounds = {left, top, std::max(0.0f, right - left), totalHeight};
    return out;
}

}  // namespace eng
