// Bodies and transforms follow each other: the simulation moves transforms, game code that
// moves a transform moves the body, and colliders on children belong to the parent's body.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/physics2d/Physics2DFixture.h"

using namespace eng;
using namespace physics2d_test;

namespace {

class TransformSyncTest : public Physics2DTest {};

TEST_F(TransformSyncTest, TransformFollowsTheSimulatedBody) {
    auto& b = ball("Ball", {1, 4});
    b.transform().setPosition({1, 4, 0.5f});
    body(b).setAngularVelocity(90);
    body(b).setAngularDrag(0);
    frames(60);  // 50 steps: 1 s
    Vec3 p = b.transform().position();
    EXPECT_EQ(p.x, body(b).position().x);
    EXPECT_EQ(p.y, body(b).position().y);
    EXPECT_NEAR(p.y, 4 - 0.5f * 9.81f, 0.15f);  // free fall for one second
    EXPECT_EQ(p.z, 0.5f);                        // z is the object's own
    EXPECT_NEAR(b.transform().eulerAngles().z, body(b).rotation(), 1e-3f);
    EXPECT_NEAR(body(b).rotation(), 90, 0.1f);  // 90 degrees per second, undamped
}

TEST_F(TransformSyncTest, MovingTheTransformMovesTheBodyBeforeTheNextStep) {
    auto& b = ball("Ball", {0, 0});
    body(b).setGravityScale(0);
    frame();
    b.transform().setPosition({3, 2});
    b.transform().setEulerAngles({0, 0, 45});
    frame();
    EXPECT_NEAR(body(b).position().x, 3, 1e-5f);
    EXPECT_NEAR(body(b).position().y, 2, 1e-5f);
    EXPECT_NEAR(body(b).rotation(), 45, 1e-3f);
    EXPECT_EQ(physics->overlapPoint({0, 0}), nullptr);
    EXPECT_EQ(physics->overlapPoint({3, 2}), &collider(b));

    // A static collider (no body) dragged by game code is found where it now is.
    auto& wall = box("Wall", {-3, 0}, {1, 1});
    EXPECT_EQ(physics->overlapPoint({-3, 0}), &collider(wall));
    wall.transform().setPosition({-6, 0});
    EXPECT_EQ(physics->overlapPoint({-3, 0}), nullptr);
    EXPECT_EQ(physics->overlapPoint({-6, 0}), &collider(wall));
}

TEST_F(TransformSyncTest, KinematicMovePositionArrivesInOneStepAndStops) {
    auto& k = ball("Paddle", {0, 0});
    body(k).setBodyType(BodyType2D::Kinematic);
    frame();
    body(k).movePosition({1, 0.5f});
    frame();
    EXPECT_NEAR(k.transform().position().x, 1, 1e-4f);
    EXPECT_NEAR(k.transform().position().y, 0.5f, 1e-4f);
    frames(5);
    EXPECT_NEAR(k.transform().position().x, 1, 1e-4f);
    EXPECT_EQ(body(k).velocity(), Vec2{});
}

TEST_F(TransformSyncTest, ChildCollidersBelongToTheParentBody) {
    auto& parent = make("Cart");
    parent.transform().setPosition({0, 3});
    auto& rb = parent.addComponent<Rigidbody2D>();
    auto& wheel = make("Wheel", &parent);
    wheel.transform().setLocalPosition({1, 0});
    auto& c = wheel.addComponent<CircleCollider2D>();
    box("Floor", {0, -0.5f}, {20, 1});
    frame();
    EXPECT_EQ(c.attachedRigidbody(), &rb);
    seconds(2);
    // The cart came down on its wheel; the wheel moved with it.
    EXPECT_NEAR(wheel.transform().position().y, 0.5f, 0.1f);
    EXPECT_TRUE(rb.isTouching(collider(*world().find("Floor"))));

    rb.destroy();  // the wheel becomes static where it is
    frame();
    EXPECT_EQ(c.attachedRigidbody(), nullptr);
    EXPECT_NE(physics->overlapPoint(wheel.transform().position().xy()), nullptr);
}

TEST_F(TransformSyncTest, BodyTypeSwitchAndVelocities) {
    auto& b = ball("Ball", {0, 0});
    body(b).setBodyType(BodyType2D::Static);
    frames(30);
    EXPECT_EQ(b.transform().position().y, 0.0f);
    body(b).setBodyType(BodyType2D::Dynamic);
    body(b).setGravityScale(0);
    body(b).setVelocity({2, 0});
    frames(60);
    EXPECT_NEAR(b.transform().position().x, 2, 0.05f);
    body(b).addImpulse({0, body(b).mass() * 3});  // +3 units/s up
    EXPECT_NEAR(body(b).velocity().y, 3, 1e-4f);
}

}  // namespace
