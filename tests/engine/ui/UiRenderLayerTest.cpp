// Drawing order and clipping of a canvas, seen through a painter that records its calls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/text/TextLayout.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiRenderLayer.h"
#include "tests/engine/ui/UiFixture.h"

using namespace eng;

namespace {

// Stands in for a real painter and turns each draw or clip call into a short string, so a test can
// compare a whole drawing sequence with an expected list. The tests build a tree on the fixture's
// canvas, pass it to UiRenderLayer::drawCanvas and read the record afterwards. Calls accumulate
// over draws, so a test that draws twice clears the list in between.
class RecordingPainter : public UiPainter {
public:
    std::vector<std::string> calls;
    float ppu = 1;
    // Size of the first run on the first line of the last text drawn; a layout without lines or
    // runs leaves the earlier value in place.
    float lastRunPixels = 0;

    float pixelsPerUnit() const override { return ppu; }
    void fillRect(const UiQuad& q, Color, float) override { calls.push_back("rect@" + pos(q)); }
    void drawSprite(const Sprite&, const UiQuad& q, Color) override { calls.push_back("sprite@" + pos(q)); }
    void drawText(const TextLayout& l, Vec2, Color) override {
        calls.push_back("text");
        if (!l.lines.empty() && !l.lines[0].runs.empty()) lastRunPixels = float(l.lines[0].runs[0].pixelSize);
    }
    // Only the height, cut to a whole number, is recorded, which is enough to tell the mask
    // paddings used here apart.
    void pushClip(const Rect& r) override { calls.push_back("clip " + std::to_string(int(r.h))); }
    void popClip() override { calls.push_back("unclip"); }

private:
    // The horizontal centre identifies an element, so the elements of a test need different
    // centres.
    static std::string pos(const UiQuad& q) { return std::to_string(int(q.center.x)); }
};

class UiRenderLayerTest : public testing_world::UiFixture {};

TEST_F(UiRenderLayerTest, DrawsInTreeOrderWithClipsAroundMaskedParts) {
    auto& panel = image("panel", {0, 0, 200, 400});
    // The padding takes 100 off the height of 400, hence "clip 300".
    panel.gameObject().addComponent<RectMask2D>().setPadding({0, 100, 0, 0});
    image("inside", {50, 50, 10, 10}, &panel.gameObject());
    image("after", {300, 0, 100, 100});
    RecordingPainter p;
    UiRenderLayer::drawCanvas(*canvas, p);
    // The clip opens before the panel's own image, so a mask clips its own graphic as well as its
    // children. The centres are 200 / 2 = 100, 50 + 10 / 2 = 55 and 300 + 100 / 2 = 350.
    EXPECT_EQ(p.calls, (std::vector<std::string>{"clip 300", "rect@100", "rect@55", "unclip", "rect@350"}));

    world().find("after")->setSiblingIndex(0);  // now drawn first, under the panel
    p.calls.clear();
    UiRenderLayer::drawCanvas(*canvas, p);
    EXPECT_EQ(p.calls.front(), "rect@350");
}

TEST_F(UiRenderLayerTest, FullyClosedMaskDrawsNothingBelowIt) {
    auto& panel = image("panel", {0, 0, 200, 400});
    // Padding equal to the full height leaves a clip of height 0. The panel's own image is skipped
    // too, but the clip is still pushed and popped as a pair.
    panel.gameObject().addComponent<RectMask2D>().setPadding({0, 400, 0, 0});
    image("inside", {50, 50, 10, 10}, &panel.gameObject());
    RecordingPainter p;
    UiRenderLayer::drawCanvas(*canvas, p);
    EXPECT_EQ(p.calls, (std::vector<std::string>{"clip 0", "unclip"}));
}

TEST_F(UiRenderLayerTest, TextDrawsItsCanvasLayoutScaledToTheView) {
    auto& t = element("t", {0, 0, 600, 100}).gameObject().addComponent<Text>();
    t.fontSize = 40;
    t.setText("Hello");
    RecordingPainter p;
    // Half a pixel per canvas unit: font size 40 must reach the painter as 40 * 0.5 = 20.
    p.ppu = 0.5f;
    UiRenderLayer::drawCanvas(*canvas, p);
    EXPECT_EQ(p.lastRunPixels, 20);
    EXPECT_EQ(t.layout().lines[0].runs[0].pixelSize, 40);  // the layout itself stays in canvas units
}

}  // namespace
