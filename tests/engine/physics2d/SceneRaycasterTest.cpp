// Pointer presses on colliders: the physics world answers the pointer event system with
// the object under a screen point, seen through the main camera.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "tests/engine/physics2d/Physics2DFixture.h"

using namespace eng;
using namespace physics2d_test;

namespace {

class SceneRaycasterTest : public Physics2DTest {
protected:
    Camera& camera(Vec2 at) {
        auto& o = make("Camera");
        o.setTag("MainCamera");
        o.transform().setPosition({at.x, at.y, -10});
        return o.addComponent<Camera>();
    }
};

TEST_F(SceneRaycasterTest, ReturnsTheTopmostObjectUnderAScreenPoint) {
    auto& cam = camera({2, -3});
    auto& back = box("Back", {3, 1}, {2, 2});
    auto& front = box("Front", {3, 1}, {0.5f, 0.5f}, true);  // a trigger takes presses too
    front.transform().setPosition({3, 1, 1});
    SceneRaycaster& rc = *physics;

    auto onFront = rc.raycastScreen(cam.worldToScreenPoint({3, 1, 0}));
    ASSERT_TRUE(onFront);
    EXPECT_EQ(onFront->object.get(), &front);
    EXPECT_NEAR(onFront->worldPoint.x, 3, 1e-3f);
    EXPECT_EQ(onFront->order, 1000);

    auto onBack = rc.raycastScreen(cam.worldToScreenPoint({3.8f, 1.8f, 0}));
    ASSERT_TRUE(onBack);
    EXPECT_EQ(onBack->object.get(), &back);
    EXPECT_FALSE(rc.raycastScreen(cam.worldToScreenPoint({0, 1, 0})));

    // The camera's own position counts: centre of the view is the camera's x/y.
    auto centre = rc.raycastScreen(cam.viewportSize() * 0.5f);
    EXPECT_FALSE(centre);  // (2, -3) is outside both boxes
    cam.transform().setPosition({3, 1, -10});
    centre = rc.raycastScreen(cam.viewportSize() * 0.5f);
    ASSERT_TRUE(centre);
    EXPECT_EQ(centre->object.get(), &front);
}

TEST_F(SceneRaycasterTest, NoCameraMeansNoHit) {
    box("Box", {0, 0}, {20, 20});
    EXPECT_FALSE(physics->raycastScreen({270, 480}));
}

}  // namespace
