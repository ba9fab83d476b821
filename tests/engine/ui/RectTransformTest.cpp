// Rect transform maths: anchors, pivots, stretching with the parent, scale and rotation
// through the Transform, and the canvas' scaling to the view.
#include <gtest/gtest.h>

#include "tests/engine/ui/UiFixture.h"

using namespace eng;

namespace {

// Builds small element trees on the fixture's canvas, changes anchors, pivots, sizes or
// transforms, and compares the resulting rects in canvas units with y pointing up. Except for the
// reparenting case, results are read straight after the change without running a frame, so the
// getters must reflect new values at once. The last case leaves canvas units and checks the
// conversion to and from view pixels.
class RectTransformTest : public testing_world::UiFixture {};

// Compares bottom-left corner and size one by one, with a tolerance that absorbs float rounding in
// the anchor and scale products.
void expectRect(Rect got, Rect want) {
    EXPECT_NEAR(got.x, want.x, 1e-3);
    EXPECT_NEAR(got.y, want.y, 1e-3);
    EXPECT_NEAR(got.w, want.w, 1e-3);
    EXPECT_NEAR(got.h, want.h, 1e-3);
}

struct AnchorCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    // The parent's offset is part of the expected values, so a result that ignored the parent's
    // position would be off by 100 on each axis.
    Rect canvasRect;  // inside a 400 x 200 parent whose bottom left is at (100, 100)
};

class AnchorTable : public RectTransformTest, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(AnchorTable, PlacesTheRectInsideItsParent) {
    const AnchorCase& c = GetParam();
    auto& parent = element("parent", {100, 100, 400, 200});
    auto& rt = make("child", &parent.gameObject()).addComponent<RectTransform>();
    rt.setAnchors(c.anchorMin, c.anchorMax);
    rt.setPivot(c.pivot);
    rt.setSizeDelta(c.sizeDelta);
    rt.setAnchoredPosition(c.anchored);
    expectRect(rt.canvasRect(), c.canvasRect);
}

// Size is the anchor span times the parent size plus sizeDelta; the pivot sits at its own fraction
// of the anchor box, moved by the anchored position. Centre case: pivot at (300, 200), less half
// of 50 x 20, gives (275, 190). Inset case: 400 - 40 = 360 wide and 200 - 20 = 180 high, centred
// on the same point, so it starts at (120, 110).
INSTANTIATE_TEST_SUITE_P(
    Cases, AnchorTable,
    ::testing::Values(
        AnchorCase{"CentreAnchorCentrePivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 20}, {275, 190, 50, 20}},
        AnchorCase{"TopLeftAnchorTopLeftPivot", {0, 1}, {0, 1}, {0, 1}, {10, -10}, {50, 20}, {110, 270, 50, 20}},
        AnchorCase{"BottomRightPivotOffset", {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {50, 20}, {445, 105, 50, 20}},
        AnchorCase{"StretchBothWithInset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}, {120, 110, 360, 180}},
        AnchorCase{"StretchWidthTopBand", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}, {100, 270, 400, 30}},
        AnchorCase{"HalfWidthAnchors", {0.5f, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0}, {300, 100, 200, 200}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RectTransformTest, StretchedChildrenFollowTheParentsSize) {
    auto& parent = element("parent", {0, 0, 400, 200});
    auto& child = make("child", &parent.gameObject()).addComponent<RectTransform>();
    // The insets act as left, bottom, right and top: width 400 - 10 - 30 = 360, height 200 - 20 -
    // 40 = 140.
    child.stretch(10, 20, 30, 40);
    expectRect(child.canvasRect(), {10, 20, 360, 140});
    auto& grandChild = make("grand", &child.gameObject()).addComponent<RectTransform>();
    // Without arguments there are no insets, so the grandchild must match the child's rect through
    // both levels of stretching.
    grandChild.stretch();

    // The parent's anchors coincide, so its sizeDelta is its size. The insets stay fixed while the
    // child grows to 600 - 40 = 560 by 300 - 60 = 240.
    parent.setSizeDelta({600, 300});
    expectRect(child.canvasRect(), {10, 20, 560, 240});
    expectRect(grandChild.canvasRect(), {10, 20, 560, 240});
}

TEST_F(RectTransformTest, TopAnchoredChildKeepsItsAnchoredPositionWhenTheParentGrows) {
    auto& parent = element("parent", {0, 0, 400, 200});
    auto& child = make("child", &parent.gameObject()).addComponent<RectTransform>();
    // Arguments are anchor, size, anchored position and pivot: the middle of the child's top edge
    // hangs 10 below the middle of the parent's top edge.
    child.place({0.5f, 1}, {100, 50}, {0, -10}, {0.5f, 1});
    // The parent's pivot is at its bottom, so it grows upwards and its top moves to 500. The
    // child's top is then 490 and its bottom 490 - 50 = 440, while x stays 200 - 50 = 150.
    parent.setSizeWithCurrentAnchors(Axis::Vertical, 500);
    EXPECT_EQ(child.anchoredPosition(), (Vec2{0, -10}));
    expectRect(child.canvasRect(), {150, 440, 100, 50});
}

TEST_F(RectTransformTest, SetSizeWithCurrentAnchorsKeepsStretchAnchors) {
    auto& parent = element("parent", {0, 0, 400, 200});
    auto& child = make("child", &parent.gameObject()).addComponent<RectTransform>();
    // The anchors span the parent's full width but no height, so the two axes need different
    // sizeDelta values to reach a requested size.
    child.setAnchors({0, 0}, {1, 0});
    child.setSizeWithCurrentAnchors(Axis::Horizontal, 250);
    child.setSizeWithCurrentAnchors(Axis::Vertical, 70);
    EXPECT_NEAR(child.size().x, 250, 1e-4);
    EXPECT_NEAR(child.size().y, 70, 1e-4);
    // The anchors already supply 400, so a width of 250 is stored as 250 - 400 = -150.
    EXPECT_NEAR(child.sizeDelta().x, -150, 1e-4);
    EXPECT_EQ(child.anchorMax(), (Vec2{1, 0}));
}

TEST_F(RectTransformTest, ScaleAndRotationComeFromTheTransform) {
    auto& rt = element("e", {500, 900, 100, 50});
    rt.setPivot({0.5f, 0.5f});
    // With the pivot in the middle, (550, 925) is the centre of the original rect, so scaling and
    // turning happen about that centre. Doubling gives 200 x 100 starting at (550 - 100, 925 -
    // 50).
    rt.setAnchoredPosition({550, 925});
    rt.transform().setLocalScale({2, 2, 1});
    expectRect(rt.canvasRect(), {450, 875, 200, 100});
    rt.transform().setLocalScale({1, 1, 1});
    rt.transform().setLocalEulerAngles({0, 0, 90});
    // The corner's offset from the pivot, (-50, -25), turns counter-clockwise into (25, -50),
    // which puts it at (575, 875).
    auto c = rt.canvasCorners();  // bottom-left corner turned a quarter to the right side
    EXPECT_NEAR(c[0].x, 575, 1e-3);
    EXPECT_NEAR(c[0].y, 875, 1e-3);
    // The turned rect covers x 525 to 575 and y 875 to 975. Both points would give the opposite
    // answer on the unrotated rect, so the hit test has to take the rotation into account.
    EXPECT_TRUE(rt.containsCanvasPoint({550, 970}));
    EXPECT_FALSE(rt.containsCanvasPoint({590, 925}));
}

TEST_F(RectTransformTest, MovingTheTransformDirectlyBecomesTheAnchoredPosition) {
    auto& parent = element("parent", {100, 100, 400, 200});
    auto& child = make("child", &parent.gameObject()).addComponent<RectTransform>();
    child.place({0.5f, 0.5f}, {10, 10});
    // The parent's centre, where the child is anchored, is at (300, 200), so the new position
    // reads back as an offset of (20, 10).
    child.transform().setPosition({320, 210, 0});  // world = canvas units on an overlay canvas
    EXPECT_NEAR(child.anchoredPosition().x, 20, 1e-4);
    EXPECT_NEAR(child.anchoredPosition().y, 10, 1e-4);
}

TEST_F(RectTransformTest, ReparentedElementKeepsItsAnchoredPositionAfterTheLayoutPass) {
    auto& a = element("a", {0, 0, 200, 200});
    auto& b = element("b", {500, 500, 200, 200});
    auto& child = make("child", &a.gameObject()).addComponent<RectTransform>();
    child.place({0, 0}, {10, 10}, {5, 5}, {0, 0});
    child.gameObject().setParent(&b.gameObject());
    // The frame runs the layout pass before the rect is read. The kept offset (5, 5) then counts
    // from b's corner at (500, 500), not from a's.
    frame();
    expectRect(child.canvasRect(), {505, 505, 10, 10});
}

TEST_F(RectTransformTest, CanvasScalesToTheViewAndCentresANonReferenceAspect) {
    // Half the reference resolution on both axes, so canvas lengths and positions are halved on
    // screen.
    canvas->setViewSize({540, 960});
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    auto& rt = element("e", {100, 200, 300, 400});
    Rect s = rt.screenRect();
    expectRect(s, {50, 100, 150, 200});
    // Height limits the scale to 960 / 1920 = 0.5, so the canvas is 540 pixels wide and leaves
    // (700 - 540) / 2 = 80 on each side. Canvas x 0 is therefore at pixel 80, and 1080 at 80 + 540
    // = 620.
    canvas->setViewSize({700, 960});  // wider than 9:16: bars left and right
    EXPECT_NEAR(canvas->screenToCanvas({80, 0}).x, 0, 1e-4);
    EXPECT_NEAR(canvas->canvasToScreen({1080, 1920}).x, 620, 1e-4);
}

}  // namespace
