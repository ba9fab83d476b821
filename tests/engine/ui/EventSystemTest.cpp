// Pointer event delivery: what is hit, where events go while a press is held, drags,
// clicks, hover, and presses on scene objects through a scene raycaster.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/SceneRaycaster.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UiFixture.h"

using namespace eng;

namespace {

// Records every pointer event it gets as "name:event".
class Recorder : public Component,
                 public PointerEnterHandler,
                 public PointerExitHandler,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public BeginDragHandler,
                 public DragHandler,
                 public EndDragHandler {
public:
    // The log is kept by pointer and shared by the recorders of a test, so one list shows the
    // order of events across objects. It has to outlive the component; the fixture owns it.
    Recorder(std::vector<std::string>& log, std::string name) : log_(&log), name_(std::move(name)) {}
    // Copies of the drag events, so that deltas and hits can be checked after later frames.
    std::vector<PointerEventData> drags;

    void onPointerEnter(PointerEventData&) override { note("enter"); }
    void onPointerExit(PointerEventData&) override { note("exit"); }
    void onPointerDown(PointerEventData&) override { note("down"); }
    void onPointerUp(PointerEventData&) override { note("up"); }
    void onPointerClick(PointerEventData&) override { note("click"); }
    void onBeginDrag(PointerEventData&) override { note("begin"); }
    void onDrag(PointerEventData& e) override {
        note("drag");
        drags.push_back(e);
    }
    void onEndDrag(PointerEventData&) override { note("end"); }

private:
    void note(const char* what) { log_->push_back(name_ + ":" + what); }
    std::vector<std::string>* log_;
    std::string name_;
};

// Only knows enter, the way a dirt spot of a wipe puzzle does.
class EnterOnly : public Component, public PointerEnterHandler {
public:
    // The second counter tells entering during a press from plain hovering. A touch counts as
    // mouse button 0 here, which the wiping test relies on.
    int entered = 0, enteredWhileHeld = 0;
    void onPointerEnter(PointerEventData&) override {
        ++entered;
        if (world().input().getMouseButton(0)) ++enteredWhileHeld;
    }
};

class EventSystemTest : public testing_world::UiFixture {
protected:
    // The image is what pointer hits are tested against, and the recorder on the same object
    // receives the events.
    Recorder& recorded(const std::string& name, Rect r, GameObject* parent = nullptr) {
        auto& img = image(name, r, parent);
        return img.gameObject().addComponent<Recorder>(log, name);
    }
    // Joins the log with single spaces, so a whole event sequence can be compared as one string;
    // an empty log gives an empty string.
    std::string joined() const {
        std::string s;
        for (auto& l : log) s += (s.empty() ? "" : " ") + l;
        return s;
    }
    std::vector<std::string> log;
};

TEST_F(EventSystemTest, TopmostRaycastTargetTakesThePressAndTargetsOffLetItThrough) {
    recorded("below", {100, 100, 200, 200});
    auto& above = recorded("above", {150, 150, 200, 200});
    tap({200, 200});
    // The point lies in both elements, and only the upper one hears of it. The exit at the end
    // comes because a lifted finger is no longer over anything.
    EXPECT_EQ(joined(), "above:enter above:down above:up above:click above:exit");

    log.clear();
    // An image that is no raycast target stays visible but is skipped in the search, even though
    // its recorder could handle the events.
    above.gameObject().getComponent<Image>()->raycastTarget = false;
    tap({200, 200});
    EXPECT_EQ(joined(), "below:enter below:down below:up below:click below:exit");

    log.clear();
    tap({120, 120});  // only the lower element is there
    EXPECT_EQ(log.front(), "below:enter");
}

TEST_F(EventSystemTest, HandlersAreFoundUpTheParents) {
    auto& parent = recorded("parent", {0, 0, 600, 600});
    // The parent cannot be hit itself here. The child is hit but has no handlers, so every event
    // goes to the nearest object above it that has them.
    parent.gameObject().getComponent<Image>()->raycastTarget = false;
    image("child", {100, 100, 100, 100}, &parent.gameObject());
    tap({150, 150});
    EXPECT_EQ(joined(), "parent:enter parent:down parent:up parent:click parent:exit");
}

TEST_F(EventSystemTest, ClippedAwayPartsTakeNoPresses) {
    auto& panel = image("panel", {100, 100, 400, 400});
    panel.raycastTarget = false;
    auto& mask = panel.gameObject().addComponent<RectMask2D>();
    // The panel spans y 100 to 500, so 200 of padding at the bottom leaves 300 to 500 showing. The
    // tap at y 150 falls in the hidden part and the one at 400 in the visible part.
    mask.setPadding({0, 200, 0, 0});  // the lower half is hidden
    recorded("item", {0, 0, 400, 400}, &panel.gameObject());

    tap({300, 150});  // over the item, but clipped away
    EXPECT_EQ(joined(), "");
    tap({300, 400});
    EXPECT_EQ(log.front(), "item:enter");
    log.clear();

    // Padding equal to the panel's height leaves an area of no height, so the point that was hit
    // before is now missed.
    mask.setPadding({0, 400, 0, 0});  // closed: nothing shows, nothing takes presses
    tap({300, 400});
    EXPECT_EQ(joined(), "");
}

TEST_F(EventSystemTest, WipingOverSpotsWhileHeldEntersEachButHoveringDoesNot) {
    std::vector<EnterOnly*> spots;
    for (int i = 0; i < 3; ++i)
        spots.push_back(&image("spot" + std::to_string(i), {100.0f + 200 * i, 100, 100, 100})
                             .gameObject()
                             .addComponent<EnterOnly>());
    // The press starts on none of the spots, so entering them does not depend on owning the press.
    touchDown({50, 150});  // pressed outside the spots, then slides over all of them
    frame();
    // The spots cover x 100 to 200, 300 to 400 and 500 to 600. The stops at 250 and 450 lie in the
    // gaps, so the pointer leaves one spot before it reaches the next. A frame after each move
    // lets the event system see each position.
    for (float x : {150.0f, 250.0f, 350.0f, 450.0f, 550.0f}) {
        touchMove({x, 150});
        frame();
    }
    touchUp({550, 150});
    frame();
    for (auto* s : spots) EXPECT_EQ(s->enteredWhileHeld, 1);

    events->hoverEnabled = true;  // a mouse moving with no button: enter, but not held
    world().input().mouseMove({150, 150});
    frame();
    // The first entry came from the wipe and the second from hovering, so only the total rises.
    EXPECT_EQ(spots[0]->entered, 2);
    EXPECT_EQ(spots[0]->enteredWhileHeld, 1);
}

TEST_F(EventSystemTest, HoverSendsEnterAndExitAcrossNestedElements) {
    events->hoverEnabled = true;
    auto& outer = recorded("outer", {0, 0, 500, 500});
    recorded("inner", {100, 100, 100, 100}, &outer.gameObject());
    auto& in = world().input();
    in.mouseMove({50, 50});
    frame();
    // Moving onto a child does not exit its parent, because the parent contains the hit through
    // the hierarchy. Leaving both at once sends the exits from the inside out.
    in.mouseMove({150, 150});  // into the child: the parent is still under the pointer
    frame();
    in.mouseMove({900, 900});
    frame();
    EXPECT_EQ(joined(), "outer:enter inner:enter inner:exit outer:exit");
}

TEST_F(EventSystemTest, PressThatLeavesKeepsDraggingAndClicksOnlyWhenReleasedOverIt) {
    auto& piece = recorded("piece", {100, 100, 100, 100});
    recorded("other", {600, 100, 100, 100});
    touchDown({150, 150});
    frame();
    touchMove({153, 150});  // below the drag threshold
    frame();
    EXPECT_TRUE(piece.drags.empty());
    // The move goes far past the drag threshold. The pointer has also left the piece, so it gets
    // its exit first and then the start of the drag.
    touchMove({400, 150});
    frame();
    touchMove({650, 150});  // now over the other element
    frame();
    touchUp({650, 150});
    frame();
    // The press stays with the piece until release, while enter and exit follow what is under the
    // pointer. The release is over the other element, so no click is sent, and up comes before the
    // end of the drag.
    EXPECT_EQ(joined(),
              "piece:enter piece:down piece:exit piece:begin piece:drag other:enter piece:drag "
              "piece:up piece:end other:exit");
    ASSERT_EQ(piece.drags.size(), 2u);
    // The delta is the movement since the last frame, not since the press: 400 - 153 = 247, as the
    // small move to 153 was already used up. The next one is 650 - 400 = 250.
    EXPECT_EQ(piece.drags[0].delta, (Vec2{247, 0}));
    EXPECT_EQ(piece.drags[1].delta, (Vec2{250, 0}));
    EXPECT_EQ(piece.drags[1].pressPosition, (Vec2{150, 150}));
    EXPECT_EQ(piece.drags[1].worldPosition, (Vec3{650, 150, 0}));  // on the canvas plane
    // The event names what lies under the pointer now, although it is delivered to the piece. A
    // drop could be worked out from this.
    EXPECT_EQ(piece.drags[1].currentHit.get(), world().find("other"));
}

TEST_F(EventSystemTest, ReleaseAwayFromThePressedElementIsNotAClick) {
    // A click handler without drag: moving off and releasing elsewhere gives up, no click.
    recorded("button", {100, 100, 100, 100});
    touchDown({150, 150});
    frame();
    touchMove({150, 400});
    frame();
    touchUp({150, 400});
    frame();
    // Up still reaches the pressed element though the pointer left it, so a button can return to
    // its normal look. Only the click depends on where the finger is lifted.
    EXPECT_EQ(std::count(log.begin(), log.end(), "button:click"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "button:up"), 1);
}

TEST_F(EventSystemTest, DragOfAParentTakesThePressFromAChildButton) {
    // A list that scrolls (drag handler) holding a button (down, up, click): once the drag
    // starts, the button is released without a click.
    struct DragOnly : Component, DragHandler {
        int drags = 0;
        void onDrag(PointerEventData&) override { ++drags; }
    };
    struct Pressable : Component, PointerDownHandler, PointerUpHandler, PointerClickHandler {
        // Starts as null and is set right after the component is added, which must happen before
        // the first press.
        std::vector<std::string>* log = nullptr;
        void onPointerDown(PointerEventData&) override { log->push_back("down"); }
        void onPointerUp(PointerEventData&) override { log->push_back("up"); }
        void onPointerClick(PointerEventData&) override { log->push_back("click"); }
    };
    auto& list = image("list", {0, 0, 800, 800});
    auto& scroll = list.gameObject().addComponent<DragOnly>();
    image("button", {100, 100, 200, 100}, &list.gameObject()).gameObject().addComponent<Pressable>().log = &log;
    touchDown({150, 150});
    frame();
    // The button has no drag handler, so the search goes up to the list, which takes over the
    // press once the threshold is passed. The button gets its up at that moment and must not get
    // another on release.
    touchMove({150, 300});
    frame();
    touchUp({150, 300});
    frame();
    // The single move gives a single drag call; the release at the same point adds none.
    EXPECT_EQ(scroll.drags, 1);
    EXPECT_EQ(joined(), "down up");
}

// A stand-in for a physics system: one "collider" square in screen pixels.
class SquareRaycaster : public WorldSystem, public SceneRaycaster {
public:
    // A handle that is empty, or whose object is gone, makes the raycaster report no hit.
    Handle<GameObject> object;
    Rect square;
    // Copied into each hit so that hits from several raycasters can be ranked; the higher one
    // wins.
    int order = 0;
    std::optional<SceneHit> raycastScreen(Vec2 p) override {
        if (!object || !square.contains(p)) return std::nullopt;
        // The world position is the screen point divided by 100, so it can be told from a canvas
        // position in the checks.
        return SceneHit{object, Vec3{p.x / 100, p.y / 100, 0}, 0, order};
    }
};

TEST_F(EventSystemTest, SceneObjectsGetPressesWhenNoUiIsHit) {
    auto& ray = world().addSystem<SquareRaycaster>();
    auto& pin = make("pin");
    pin.addComponent<Recorder>(log, "pin");
    ray.object = pin.handle();
    ray.square = {0, 0, 500, 500};
    // The element covers a corner of the scene object's square. At (300, 300) only the scene
    // object is there, while at (50, 50) both are and the UI comes first.
    recorded("hud", {0, 0, 100, 100});  // UI over part of the scene object

    tap({300, 300});
    EXPECT_EQ(joined(), "pin:enter pin:down pin:up pin:click pin:exit");
    log.clear();
    tap({50, 50});
    EXPECT_EQ(log.front(), "hud:enter");

    log.clear();
    touchDown({300, 300});
    frame();
    touchMove({350, 300});
    frame();
    auto& rec = *pin.getComponent<Recorder>();
    ASSERT_EQ(rec.drags.size(), 1u);
    // The drag position comes from the raycaster: screen x 350 becomes 3.5. On the canvas it would
    // have been 350.
    EXPECT_NEAR(rec.drags[0].worldPosition.x, 3.5f, 1e-5);
    EXPECT_FALSE(rec.drags[0].hitIsUi);
}

TEST_F(EventSystemTest, NearestSceneHitWinsAmongRaycasters) {
    auto& a = world().addSystem<SquareRaycaster>();
    auto& b = world().addSystem<SquareRaycaster>();
    auto& low = make("low");
    auto& high = make("high");
    low.addComponent<Recorder>(log, "low");
    high.addComponent<Recorder>(log, "high");
    a.object = low.handle();
    b.object = high.handle();
    a.square = b.square = {0, 0, 500, 500};
    // Both squares cover the same area and give the same hit position, so only the order, 3
    // against 0, can decide.
    b.order = 3;
    tap({100, 100});
    EXPECT_EQ(log.front(), "high:enter");
}

TEST_F(EventSystemTest, SecondFingerIsIgnoredWhileTheFirstIsHeld) {
    recorded("a", {0, 0, 100, 100});
    recorded("b", {500, 500, 100, 100});
    touchDown({50, 50}, 0);
    frame();
    // The second finger goes down and up over b while the first is still held. Neither may reach b
    // or disturb the press on a, which still ends in a click.
    touchDown({550, 550}, 1);
    frame();
    touchUp({550, 550}, 1);
    frame();
    touchUp({50, 50}, 0);
    frame();
    EXPECT_EQ(joined(), "a:enter a:down a:up a:click a:exit");
}

TEST_F(EventSystemTest, DestroyedTargetGetsNothingMore) {
    auto& piece = recorded("piece", {100, 100, 100, 100});
    touchDown({150, 150});
    frame();
    piece.gameObject().destroy();
    // This frame lets the destruction take effect before the pointer moves. After that there is
    // nobody to tell: no exit, up or drag is logged, and the event system must have let go of the
    // press.
    frame();
    touchMove({400, 150});
    frame();
    touchUp({400, 150});
    frame();
    EXPECT_EQ(joined(), "piece:enter piece:down");
    EXPECT_FALSE(events->isPressed());
}

TEST_F(EventSystemTest, ADragBeginsAtTheThresholdItselfAndNotBelowIt) {
    auto& piece = recorded("piece", {100, 100, 100, 100});
    struct Case {
        Vec2 to;  // from the press at (150, 150)
        bool drags;
    };
    // 6-8-10 keeps the diagonal distance exact.
    for (auto c : {Case{{159.9f, 150}, false}, Case{{160, 150}, true}, Case{{156, 158}, true}, Case{{150, 140.1f}, false}}) {
        // The threshold is 10 pixels and reaching it is enough. Moves of 9.9 right or down stay
        // presses; 10 to the right begins a drag, and so does 6 across and 8 up, since 36 + 64 =
        // 100.
        SCOPED_TRACE(testing::Message() << c.to.x << "," << c.to.y);
        // The log is cleared for each case, but the recorder's drag list is not, so the count at
        // the end covers all four.
        log.clear();
        touchDown({150, 150});
        frame();
        touchMove(c.to);
        frame();
        EXPECT_EQ(joined().find("piece:begin") != std::string::npos, c.drags) << joined();
        touchUp(c.to);
        frame();
    }
    // Two of the cases drag, with one drag event each; releasing where the pointer already is adds
    // none.
    EXPECT_EQ(piece.drags.size(), 2u);
}

}  // namespace
