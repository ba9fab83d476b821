// The text widget's layout pass: line counts for widths, bounds that grow with the text,
// the size tag, and the preferred height a size fitter reads.
#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using namespace eng;

namespace {

class TextTest : public testing_world::UiFixture {
protected:
    Text& text(float width, std::string s) {
        auto& rt = element("text", {0, 0, width, 200});
        auto& t = rt.gameObject().addComponent<Text>();
        t.fontSize = 40;
        t.setText(std::move(s));
        return t;
    }
};

constexpr const char* kSentence = "The quick brown fox jumps over the lazy dog again and again";

TEST_F(TextTest, NarrowerRectsWrapIntoMoreLines) {
    auto& t = text(2000, kSentence);
    EXPECT_EQ(t.forceMeshUpdate().lineCount, 1);
    int previous = 1;
    for (float w : {900.0f, 500.0f, 250.0f}) {
        t.rectTransform().setSizeWithCurrentAnchors(Axis::Horizontal, w);
        int lines = t.lineCount();
        EXPECT_GT(lines, previous) << "width " << w;
        EXPECT_LE(t.textBounds().w, w + 0.5f);
        previous = lines;
    }
    t.wordWrap = false;
    EXPECT_EQ(t.lineCount(), 1);
}

TEST_F(TextTest, BoundsGrowWithTheTextAndCharactersAreCounted) {
    auto& t = text(2000, "Hello");
    Rect small = t.textBounds();
    EXPECT_EQ(t.characterCount(), 5);
    t.setText("Hello there");
    Rect wide = t.textBounds();
    EXPECT_EQ(t.characterCount(), 11);
    EXPECT_GT(wide.w, small.w * 1.5f);
    EXPECT_NEAR(wide.y + wide.h, 200, 1.0f);  // top-aligned text starts at the rect's top
    t.setText("");
    EXPECT_EQ(t.lineCount(), 0);
}

TEST_F(TextTest, SizeTagScalesWhatItEncloses) {
    auto& t = text(2000, "MEMORIZE");
    float plain = t.textBounds().h;
    t.setText("<size=80>MEMORIZE");
    EXPECT_EQ(t.characterCount(), 8);  // the tag is markup, not characters
    EXPECT_GT(t.textBounds().h, plain * 1.6f);
    t.richText = false;
    EXPECT_GT(t.characterCount(), 8);  // shown as written
}

TEST_F(TextTest, FitterTakesTheWrappedHeight) {
    auto& t = text(300, "one");
    t.gameObject().addComponent<ContentSizeFitter>();
    frame();
    float oneLine = t.rectTransform().size().y;
    t.setText(kSentence);
    frame();
    EXPECT_GT(t.rectTransform().size().y, oneLine * 2.5f);
    EXPECT_NEAR(t.rectTransform().size().y, t.preferredHeight(300), 0.01f);
}

}  // namespace
