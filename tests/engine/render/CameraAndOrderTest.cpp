// World <-> screen conversions of both cameras, the 3D ray cast, the drawing order and
// the native sizes of sprites.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/render/BoxRenderer3D.h"
#include "engine/render/Camera.h"
#include "engine/render/Camera3D.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Sprite.h"
#include "tests/support/TestWorld.h"

using namespace eng;

namespace {

class CameraTest : public testing_world::TestWorld {
protected:
    void SetUp() override { makeScene(); }
};

TEST_F(CameraTest, OrthographicScreenToWorldRoundTrips) {
    auto& obj = make("cam");
    obj.transform().setPosition({3, -2, -10});
    auto& cam = obj.addComponent<Camera>();
    for (Vec2 view : {Vec2{540, 960}, Vec2{1080, 1920}, Vec2{600, 960}}) {
        cam.setViewportSize(view);
        // The view is 10 world units high whatever its width, so a height of 960 gives 96 pixels
        // per unit at both 540 and 600 wide.
        EXPECT_FLOAT_EQ(cam.pixelsPerUnit(), view.y / 10);
        for (Vec2 s : {Vec2{0, 0}, Vec2{view.x / 2, view.y / 2}, Vec2{17, 901}, view}) {
            Vec2 back = cam.worldToScreenPoint(cam.screenToWorldPoint(s));
            EXPECT_NEAR(back.x, s.x, 1e-3f);
            EXPECT_NEAR(back.y, s.y, 1e-3f);
        }
        Vec3 centre = cam.screenToWorldPoint(view * 0.5f);
        EXPECT_NEAR(centre.x, 3, 1e-5f);
        EXPECT_NEAR(centre.y, -2, 1e-5f);
        // Screen y grows upwards here: the largest y is the top edge, 5 units above the camera.
        EXPECT_NEAR(cam.screenToWorldPoint({view.x / 2, view.y}).y, -2 + 5, 1e-4f);  // half-height 5
    }
}

TEST_F(CameraTest, PerspectiveRaysPassThroughTheirScreenPoints) {
    auto& obj = make("cam3d");
    obj.transform().setPosition({1, 4, -6});
    obj.transform().setEulerAngles({30, 10, 0});
    auto& cam = obj.addComponent<Camera3D>();
    cam.fieldOfView = 50;
    for (Vec2 s : {Vec2{270, 480}, Vec2{10, 20}, Vec2{500, 900}}) {
        Ray ray = cam.screenRay(s);
        EXPECT_NEAR(ray.direction.length(), 1, 1e-5f);
        // Any distance along the ray should project back to the same screen point; 7.5 is just one
        // in front of the camera.
        auto p = cam.worldToScreen(ray.at(7.5f));
        ASSERT_TRUE(p);
        EXPECT_NEAR(p->x, s.x, 1e-2f);
        EXPECT_NEAR(p->y, s.y, 1e-2f);
    }
    // One unit behind the camera, a point has no place on the screen. The result must be empty,
    // because dividing by a negative depth would give a mirrored point that looks valid.
    EXPECT_FALSE(cam.worldToScreen(obj.transform().position() - obj.transform().rotation().rotate({0, 0, 1})));
}

TEST_F(CameraTest, RayCastHitsTheNearestActiveBox) {
    auto box = [&](const char* name, Vec3 at, Vec3 size) -> GameObject& {
        auto& o = make(name);
        o.transform().setPosition(at);
        o.addComponent<BoxRenderer3D>().size = size;
        return o;
    };
    // The farther box is made first, so a ray cast that returned the first box it met would fail.
    auto& far = box("far", {0, 0, 10}, {2, 2, 2});
    auto& near = box("near", {0, 0, 4}, {1, 1, 1});
    auto& turned = box("turned", {5, 0, 4}, {1, 1, 1});
    turned.transform().setEulerAngles({0, 45, 0});
    Ray ahead{{0, 0, -5}, {0, 0, 1}};

    auto hit = raycastBoxes(world(), ahead);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object.get(), &near);
    // The near face lies at 4 - 0.5 = 3.5, which is 8.5 from the ray's start at -5. The hit is on
    // the surface, not at the box's centre.
    EXPECT_NEAR(hit->point.z, 3.5f, 1e-4f);
    EXPECT_NEAR(hit->distance, 8.5f, 1e-4f);

    // An inactive object must let the ray through to the box behind it, whose front face is at 10
    // - 1 = 9.
    near.setActive(false);
    hit = raycastBoxes(world(), ahead);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object.get(), &far);
    EXPECT_NEAR(hit->point.z, 9, 1e-4f);

    // A box turned by 45 degrees shows its edge: it is entered half a diagonal early.
    hit = raycastBoxes(world(), Ray{{5, 0, -5}, {0, 0, 1}});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object.get(), &turned);
    // Half the diagonal of a unit square is about 0.7071. A ray cast that ignored the rotation
    // would give 3.5 instead of about 3.293.
    EXPECT_NEAR(hit->point.z, 4 - 0.70711f, 1e-3f);

    EXPECT_FALSE(raycastBoxes(world(), Ray{{0, 3, -5}, {0, 0, 1}}));  // passes above
    EXPECT_FALSE(raycastBoxes(world(), Ray{{0, 0, 20}, {0, 0, 1}}));  // boxes behind the ray
}

TEST(DrawOrder, SortingOrderThenFartherZThenCreation) {
    struct Case {
        DrawKey first, second;
    };
    // A key holds the sorting order, z and creation stamp, in that order. In the first case z and
    // stamp are chosen to disagree with or not decide the result.
    const Case cases[] = {
        {{0, 0, 9}, {1, 5, 1}},    // a lower sorting order goes first whatever z and age
        {{2, 3, 9}, {2, 1, 1}},    // same order: the farther (larger z) goes first
        {{2, 1, 1}, {2, 1, 2}},    // same order and z: the older goes first
        {{-5, 0, 3}, {-4, 0, 2}},
    };
    for (const auto& c : cases) {
        // Both directions are checked because sorting needs a strict order: two keys must never
        // each come before the other.
        EXPECT_TRUE(drawsBefore(c.first, c.second));
        EXPECT_FALSE(drawsBefore(c.second, c.first));
    }
    // Later stamps have to be larger, or the last tie-break above would not mean age.
    auto older = nextCreationStamp();
    auto newer = nextCreationStamp();
    EXPECT_LT(older, newer);
}

TEST(SpriteSizes, ShapesAndEmojiHaveTheSizeTheyWereMadeWith) {
    // Without a size, an emoji is one world unit square.
    EXPECT_EQ(Sprite::emoji("\xF0\x9F\x8D\x8E").size(), (Vec2{1, 1}));
    EXPECT_EQ(Sprite::emoji("\xF0\x9F\x8D\x8E", 0.6f).size(), (Vec2{0.6f, 0.6f}));
    EXPECT_EQ(Sprite::rect({2, 0.5f}).size(), (Vec2{2, 0.5f}));
    EXPECT_EQ(Sprite::roundedRect({3, 1}, 0.2f).size(), (Vec2{3, 1}));
    EXPECT_EQ(Sprite::circle(0.3f).size(), (Vec2{0.3f, 0.3f}));
    EXPECT_EQ(Sprite::ring(2, 0.1f).size(), (Vec2{2, 2}));
    // Native pixels come at 100 to the world unit, so 0.3 gives 30.
    EXPECT_NEAR(Sprite::circle(0.3f).nativePixels().x, 30, 1e-4f);
    EXPECT_EQ(Sprite().size(), (Vec2{}));
    // Equal content shares a picture; different content does not.
    EXPECT_EQ(Sprite::circle(1), Sprite::circle(1));
    // Both rings have the same outer size, so the second argument must take part in the
    // comparison, or they would share one picture.
    EXPECT_FALSE(Sprite::ring(2, 0.1f) == Sprite::ring(2, 0.5f));
    EXPECT_FALSE(Sprite::emoji("a") == Sprite::emoji("b"));
}

}  // namespace
