// Text layout: wrapping, explicit line breaks, the size tag, alignment, emoji runs and
// the counts the UI reads.
#include <gtest/gtest.h>

#include "engine/render/text/FontCache.h"
#include "engine/render/text/TextLayout.h"

using namespace eng;

namespace {

// Lays out short strings and checks the resulting lines, runs, bounds and character counts without
// drawing anything. A layout holds lines from top to bottom, and each line holds runs that share
// one face and pixel size, with y growing downwards. This helper supplies a left and top aligned
// style of 20 pixels, so a test names only what it changes. A box width of 0 means that text does
// not wrap. Widths depend on the fonts, so many checks compare two layouts or accept a range.
TextStyle style(float size = 20, HAlign h = HAlign::Left, VAlign v = VAlign::Top) {
    TextStyle s;
    s.size = size;
    s.hAlign = h;
    s.vAlign = v;
    return s;
}

// 35 letters and 8 spaces make the 43 characters that the wrapping test counts on.
const char* kSentence = "the quick brown fox jumps over the lazy dog";

struct WrapCase {
    float width;
    // A range, because the exact number of lines depends on the font's glyph widths.
    int minLines, maxLines;
};

class WrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapTest, LinesFollowTheBoxWidthAndStayInsideIt) {
    auto c = GetParam();
    TextLayout t = layoutText(style(), kSentence, c.width);
    EXPECT_GE(t.lineCount, c.minLines);
    EXPECT_LE(t.lineCount, c.maxLines);
    EXPECT_EQ(t.lineCount, int(t.lines.size()));
    for (const auto& line : t.lines) EXPECT_LE(line.width, c.width + 0.5f) << "a line overflows";
    // Spaces count, except one dropped where a line wraps between words.
    int sum = 0;
    for (const auto& line : t.lines) sum += line.characterCount;
    EXPECT_EQ(t.characterCount, sum);
    EXPECT_LE(t.characterCount, 43);
    // Each wrap may drop one space at most. With three lines the count is therefore between 41 and
    // 43; anything lower means that letters were lost.
    EXPECT_GE(t.characterCount, 43 - (t.lineCount - 1));
}

INSTANTIATE_TEST_SUITE_P(Widths, WrapTest,
                         ::testing::Values(WrapCase{2000, 1, 1}, WrapCase{250, 2, 3}, WrapCase{120, 4, 6},
                                           WrapCase{60, 7, 12}));

TEST(TextLayout, NarrowerBoxesNeverGiveFewerLines) {
    int previous = 0;
    for (float w : {1000.0f, 400.0f, 200.0f, 100.0f, 50.0f}) {
        int n = layoutText(style(), kSentence, w).lineCount;
        // Equal counts are allowed, since a slightly narrower box need not force another break.
        EXPECT_GE(n, previous) << "width " << w;
        previous = n;
    }
}

TEST(TextLayout, WordWiderThanTheBoxBreaksBetweenCharacters) {
    TextLayout t = layoutText(style(), "abcdefghijklmnopqrstuvwxyz", 60);
    EXPECT_GT(t.lineCount, 2);
    for (const auto& line : t.lines) EXPECT_LE(line.width, 60.5f);
    // There is no space to drop in this word, so all 26 letters must survive the breaks.
    EXPECT_EQ(t.characterCount, 26);
}

TEST(TextLayout, BoundsGrowWithTheText) {
    TextLayout a = layoutText(style(), "Hi", 0);
    TextLayout b = layoutText(style(), "Hi there", 0);
    TextLayout c = layoutText(style(), "Hi there\nand more", 0);
    EXPECT_GT(a.bounds.w, 0);
    EXPECT_GT(b.bounds.w, a.bounds.w);
    // The height comes from the line and not from the letters in it, so one line of any text at
    // this size is equally high.
    EXPECT_FLOAT_EQ(a.bounds.h, b.bounds.h);
    EXPECT_GT(c.bounds.h, b.bounds.h);
    EXPECT_EQ(a.characterCount, 2);
    EXPECT_EQ(c.characterCount, 16);  // the line break is not a character
}

TEST(TextLayout, NewlinesStartLinesAndEmptyLinesKeepTheirHeight) {
    TextLayout t = layoutText(style(), "one\n\nthree", 1000);
    ASSERT_EQ(t.lineCount, 3);
    // An empty line has no runs, so code that walks the lines must not assume a first run.
    EXPECT_EQ(t.lines[1].runs.size(), 0u);
    EXPECT_FLOAT_EQ(t.lines[1].height, t.lines[0].height);
    // Lines are stacked without extra spacing, and the empty one takes up a full height.
    EXPECT_FLOAT_EQ(t.lines[2].y, t.lines[0].height * 2);
    // An empty string gives no line at all, unlike the empty line between two breaks.
    EXPECT_EQ(layoutText(style(), "", 100).lineCount, 0);
    EXPECT_EQ(layoutText(style(), "", 100).bounds, (Rect{}));
}

TEST(TextLayout, SizeTagChangesLineHeightAndRunSize) {
    TextLayout plain = layoutText(style(20), "MEMORIZE", 0);
    TextLayout big = layoutText(style(20), "<size=80>MEMORIZE", 0);
    // The tag makes the text four times as large; asking for more than three leaves room for
    // rounding in the font's metrics. Left unclosed, it holds to the end of the text.
    EXPECT_GT(big.lines[0].height, plain.lines[0].height * 3);
    EXPECT_EQ(big.lines[0].runs[0].pixelSize, 80);
    EXPECT_EQ(big.characterCount, 8);  // the tag is markup
    TextLayout mixed = layoutText(style(20), "a<size=40>b</size>c", 0);
    ASSERT_EQ(mixed.lines[0].runs.size(), 3u);
    EXPECT_EQ(mixed.lines[0].runs[1].pixelSize, 40);
    // The closing tag returns to the style's own size.
    EXPECT_EQ(mixed.lines[0].runs[2].pixelSize, 20);
    // Runs share a baseline: the small ones sit lower than the big one's top.
    EXPECT_GT(mixed.lines[0].runs[0].position.y, mixed.lines[0].runs[1].position.y);
}

TEST(TextLayout, MalformedTagsAreShownAsText) {
    // In turn: no value, a value that is not a number, a missing closing bracket and an unknown
    // tag. Each must stay one run at the style's size, with no character swallowed.
    for (const char* s : {"<size=>x", "<size=abc>x", "<size=12", "<b>x"}) {
        TextLayout t = layoutText(style(), s, 0);
        ASSERT_EQ(t.lineCount, 1) << s;
        EXPECT_EQ(t.lines[0].runs[0].text, s);
        EXPECT_EQ(t.lines[0].runs[0].pixelSize, 20);
    }
    TextStyle plain = style();
    plain.richText = false;
    // With rich text off even a well-formed tag is plain text.
    EXPECT_EQ(layoutText(plain, "<size=80>x", 0).lines[0].runs[0].text, "<size=80>x");
}

struct AlignCase {
    HAlign h;
    VAlign v;
    float expectX;  // fraction of the free width before the line
    float expectY;  // fraction of the free height above the text
};

class AlignTest : public ::testing::TestWithParam<AlignCase> {};

TEST_P(AlignTest, OffsetsShareTheFreeSpace) {
    auto c = GetParam();
    TextLayout t = layoutText(style(20, c.h, c.v), "Hello", 300, 200);
    ASSERT_EQ(t.lineCount, 1);
    float freeW = 300 - t.lines[0].width, freeH = 200 - t.bounds.h;
    EXPECT_NEAR(t.lines[0].x, freeW * c.expectX, 0.01f);
    EXPECT_NEAR(t.bounds.y, freeH * c.expectY, 0.01f);
    // Run positions already include the alignment offset, so it must not be added a second time
    // when drawing.
    EXPECT_NEAR(t.lines[0].runs[0].position.x, t.lines[0].x, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Modes, AlignTest,
                         ::testing::Values(AlignCase{HAlign::Left, VAlign::Top, 0, 0},
                                           AlignCase{HAlign::Center, VAlign::Middle, 0.5f, 0.5f},
                                           AlignCase{HAlign::Right, VAlign::Bottom, 1, 1}));

TEST(TextLayout, EmojiGoToTheEmojiFontOneRunPerSequence) {
    // U+1F60E is also in DejaVu (monochrome): the emoji font must win.
    TextLayout t = layoutText(style(), "Hi \xF0\x9F\x98\x8E!", 0);
    ASSERT_EQ(t.lineCount, 1);
    const auto& runs = t.lines[0].runs;
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].face, FontFace::Regular);
    EXPECT_EQ(runs[0].text, "Hi ");
    EXPECT_EQ(runs[1].face, FontFace::Emoji);
    EXPECT_EQ(runs[2].text, "!");
    EXPECT_NEAR(runs[1].height, FontCache::shared().lineHeight(20), 0.5f);  // scaled to the line
    EXPECT_GT(runs[1].width, 10);
    // Three characters in the first run, one emoji and the exclamation mark. A whole emoji
    // sequence counts as one, whatever its number of bytes or code points.
    EXPECT_EQ(t.characterCount, 5);

    const char* sequences[] = {
        "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB",  // woman technologist (ZWJ)
        "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7",              // flag of France
        "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD",              // thumbs up, skin tone
        "\xE2\x9D\xA4\xEF\xB8\x8F",                      // red heart with selector
    };
    for (const char* e : sequences) {
        TextLayout s = layoutText(style(), e, 0);
        ASSERT_EQ(s.lines[0].runs.size(), 1u) << e;
        EXPECT_EQ(s.lines[0].runs[0].face, FontFace::Emoji) << e;
        EXPECT_EQ(s.characterCount, 1) << e;
    }
    // Four regional indicators in a row must be paired two by two, and each flag keeps its own run
    // even beside another emoji.
    TextLayout two = layoutText(style(), "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7", 0);
    EXPECT_EQ(two.lines[0].runs.size(), 2u);  // two flags, not four letters
}

TEST(TextLayout, BrokenUtf8DoesNotStopTheLayout) {
    // 0xFF never occurs in UTF-8, and 0xC3 opens a two-byte character that the following space
    // cannot complete. The layout must get past both.
    TextLayout t = layoutText(style(), "ok\xFF\xC3 then", 0);
    EXPECT_EQ(t.lineCount, 1);
    EXPECT_GT(t.bounds.w, 0);
}

}  // namespace
