// Vertical layout groups, content size fitters and the scroll view, driven through the
// canvas' late-frame layout pass.
#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

using namespace eng;

namespace {

// Placeholder
class LayoutTest : public testing_world::UiFixture {
protected:
    // The base class has to set up first, as the list is placed on its canvas. The list spans y
    // 100 to 1100. The padding is given as left, bottom, right and top, so children start at x 110
    // and y 1080.
    void SetUp() override {
        UiFixture::SetUp();
        list = &element("list", {100, 100, 400, 1000});
        group = &list->gameObject().addComponent<VerticalLayoutGroup>();
        group->padding = {10, 0, 10, 20};
        group->spacing = 5;
    }
    // Items become children of the list in the order of the calls, which is also their stacking
    // order. Only the size is set; the position is left to the layout group.
    RectTransform& item(const std::string& name, float h) {
        auto& rt = make(name, &list->gameObject()).addComponent<RectTransform>();
        rt.setSizeDelta({100, h});
        return rt;
    }
    // Canvas y runs upwards and a rect's y is its bottom edge, so the top is y plus the height.
    float topOf(const std::string& name) {
        Rect r = world().find(name)->getComponent<RectTransform>()->canvasRect();
        return r.y + r.h;
    }
    RectTransform* list = nullptr;
    VerticalLayoutGroup* group = nullptr;
};

TEST_F(LayoutTest, StacksChildrenTopToBottomInSiblingOrder) {
    item("a", 100);
    item("b", 50);
    item("c", 70);
    frame();
    const float top = 1100 - 20;  // list top minus top padding
    EXPECT_FLOAT_EQ(topOf("a"), top);
    // The first child's height and one gap are 100 + 5. The third lies below another 50 + 5, hence
    // 160.
    EXPECT_FLOAT_EQ(topOf("b"), top - 105);
    EXPECT_FLOAT_EQ(topOf("c"), top - 160);
    EXPECT_FLOAT_EQ(world().find("a")->getComponent<RectTransform>()->canvasRect().x, 110);
}

TEST_F(LayoutTest, RelaysOutWhenChildrenAreAddedMovedHiddenOrDestroyed) {
    auto& a = item("a", 100);
    item("b", 50);
    frame();
    const float top = 1080;

    item("c", 30);  // added
    frame();
    EXPECT_FLOAT_EQ(topOf("c"), top - 160);

    // The order is now b, c, a, so a lies below 50 + 5 + 30 + 5 = 90.
    a.gameObject().setSiblingIndex(2);  // moved to the end
    frame();
    EXPECT_FLOAT_EQ(topOf("b"), top);
    EXPECT_FLOAT_EQ(topOf("a"), top - 90);

    world().find("b")->setActive(false);  // hidden: takes no room
    frame();
    // With b hidden, neither its height nor its gap may remain, so c moves up to the top.
    EXPECT_FLOAT_EQ(topOf("c"), top);

    world().find("c")->destroy();  // destroyed
    frame();
    frame();
    EXPECT_FLOAT_EQ(topOf("a"), top);
}

TEST_F(LayoutTest, AlignsAndSizesChildrenWhenAsked) {
    group->childAlignment = HAlign::Right;
    item("a", 100);
    frame();
    Rect r = world().find("a")->getComponent<RectTransform>()->canvasRect();
    // The list's right edge is at 500, and the padding of 10 on that side leaves 490.
    EXPECT_FLOAT_EQ(r.x + r.w, 490);

    // The child now fills the width between the paddings, 400 - 10 - 10 = 380. It starts at the
    // left padding, and the right alignment has no spare room left to act on.
    group->controlChildWidth = true;
    frame();
    r = world().find("a")->getComponent<RectTransform>()->canvasRect();
    EXPECT_FLOAT_EQ(r.w, 380);
    EXPECT_FLOAT_EQ(r.x, 110);
}

TEST_F(LayoutTest, SizeFitterGrowsTheGroupToItsChildren) {
    // A pivot at the top keeps the upper edge in place while the fitter changes the height.
    list->setPivot({0.5f, 1});
    list->gameObject().addComponent<ContentSizeFitter>();
    item("a", 100);
    item("b", 50);
    frame();
    // Top padding, both heights and the gap between them; there is no gap after the last child and
    // the bottom padding is 0. The list shrinks from 1000 to 175.
    EXPECT_FLOAT_EQ(list->size().y, 20 + 100 + 5 + 50);
    item("c", 45);
    frame();
    EXPECT_FLOAT_EQ(list->size().y, 20 + 100 + 5 + 50 + 5 + 45);
}

class ScrollTest : public testing_world::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto& view = image("view", {100, 100, 400, 500});
        scroll = &view.gameObject().addComponent<ScrollRect>();
        content = &make("content", &view.gameObject()).addComponent<RectTransform>();
        // Content of 1500 hangs from the top edge of a view of 500, so it can scroll by 1000. An
        // anchored y of 0 shows the top and 1000 the bottom.
        content->place({0.5f, 1}, {400, 1500}, {0, 0}, {0.5f, 1});
        scroll->content = content->handle<RectTransform>();
        // Off by default in these tests, so the content stops with the finger and positions can be
        // compared exactly.
        scroll->inertia = false;
    }
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollTest, DraggingScrollsTheContentWithinItsLimits) {
    touchDown({300, 300});
    frame();
    touchMove({300, 500});  // up by 200: shows what lies below
    frame();
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 200 - 0.0f);
    // The normalized position is 1 at the top and 0 at the bottom: 1 - 200 / 1000 = 0.8.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.8f, 1e-4);
    touchMove({300, 1900});  // far past the end: clamped at the bottom
    frame();
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 1000);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
    // The finger is now 300 below where it pressed, which would put the content at -300; it is
    // held at 0.
    touchMove({300, 0});  // and back past the top
    frame();
    touchUp({300, 0});
    frame();
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
}

TEST_F(ScrollTest, ScrollToBottomAndShortContentStaysAtTheTop) {
    scroll->scrollToBottom();
    frame();
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 1000);
    // Takes effect during the call, with no frame needed: half of the 1000 of scroll range.
    scroll->setVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 500);

    // Content of 300 in a view of 500 leaves nothing to scroll. The offset returns to 0, and the
    // normalized position must be 1 without dividing by an empty range.
    content->setSizeDelta({400, 300});  // shorter than the view
    frame();
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
}

TEST_F(ScrollTest, ReleasedWithSpeedItGlidesAndStops) {
    scroll->inertia = true;
    touchDown({300, 300});
    frame();
    // Steady steps of 20 per frame give the scroll view a speed to carry on with after release.
    for (int i = 1; i <= 3; ++i) {
        touchMove({300, 300.0f + 20 * i});
        frame();
    }
    touchUp({300, 360});
    frame();
    // Read after the release frame, so what follows is gliding alone and not the finger's
    // movement.
    float released = content->anchoredPosition().y;
    seconds(2);
    float after = content->anchoredPosition().y;
    EXPECT_GT(after, released + 20);
    seconds(6);
    float rest = content->anchoredPosition().y;
    // One more second must not change the position at all, which shows that the glide really ends
    // and does not just get very slow.
    seconds(1);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, rest);  // slowed to a stop
    EXPECT_GT(rest, after);
    EXPECT_LE(rest, 1000);
}

// Destroys its target from its own update, as game code does mid-frame.
class DestroysInUpdate : public Component {
public:
    // The target is held by plain pointer and must be alive until the first update.
    explicit DestroysInUpdate(GameObject& target) : target_(&target) {}
    void update() override {
        if (target_) target_->destroy();
        // Cleared after the first update, since the object is gone by the next frame and must not
        // be touched again.
        target_ = nullptr;
    }

private:
    GameObject* target_;
};

TEST_F(LayoutTest, AnObjectDestroyedThisFrameTakesNoRoomInThatFramesLayout) {
    auto& a = item("a", 100);
    item("b", 50);
    frame();
    // The destroyer stands outside the list, so it takes no room there itself. Its update runs
    // before the late layout pass of the same frame, when a is marked for destruction but still
    // present. One frame must be enough for b to move to the top.
    make("destroyer").addComponent<DestroysInUpdate>(a.gameObject());
    frame();  // a is destroyed at the frame's end: the layout of this frame must skip it already
    EXPECT_FLOAT_EQ(topOf("b"), 1080);
}

}  // namespace
