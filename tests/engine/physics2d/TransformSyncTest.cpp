// Bodies and transforms follow each other: the simulation moves transforms, game code that
// moves a transform moves the body, and colliders on children belong to the parent's body.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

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

// Game code changing any link of an object's parent chain while nothing in physics moves
// (static colliders, bodies asleep) still reaches Box2D before the next query.
TEST_F(TransformSyncTest, ChangesUpTheParentChainReachRestingColliders) {
    struct Case {
        const char* name;
        GameObject* changed;  // the object game code changes
        Vec3 localPosition;   // its new local position ...
        Vec3 localScale;      // ... and scale
        Collider2D* collider;
        Vec2 nowAt;           // a point only the moved collider covers
    };
    std::vector<Case> cases;
    auto chain = [&](const char* name, Vec2 at, bool withBody) {
        auto& top = make(std::string(name) + " top");
        top.transform().setPosition(at);
        auto& mid = make(std::string(name) + " mid", &top);
        if (withBody) mid.addComponent<Rigidbody2D>().setGravityScale(0);
        auto& leaf = make(std::string(name) + " leaf", &mid);
        leaf.transform().setLocalPosition({1, 0, 0});
        auto& c = leaf.addComponent<BoxCollider2D>();
        c.setSize({1, 1});
        return std::tuple<GameObject*, GameObject*, GameObject*, Collider2D*>{&top, &mid, &leaf, &c};
    };
    {
        auto [top, mid, leaf, c] = chain("static, top moved", {0, 0}, false);
        cases.push_back({"static, top moved", top, {0, 10, 0}, {1, 1, 1}, c, {1, 10}});
    }
    {
        auto [top, mid, leaf, c] = chain("static, own scale", {20, 0}, false);
        cases.push_back({"static, own scale", leaf, {1, 0, 0}, {4, 4, 1}, c, {22.6f, 0}});
    }
    {
        auto [top, mid, leaf, c] = chain("asleep, top moved", {40, 0}, true);
        cases.push_back({"asleep, top moved", top, {40, 10, 0}, {1, 1, 1}, c, {41, 10}});
    }
    {
        auto [top, mid, leaf, c] = chain("asleep, collider moved", {60, 0}, true);
        cases.push_back({"asleep, collider moved", leaf, {-1, 0, 0}, {1, 1, 1}, c, {59, 0}});
    }
    seconds(1.5);  // bodies fall asleep
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        if (Rigidbody2D* rb = k.collider->attachedRigidbody()) {
            ASSERT_FALSE(rb->isAwake());
        }
        ASSERT_EQ(physics->overlapPoint(k.nowAt), nullptr);
        k.changed->transform().setLocalPosition(k.localPosition);
        k.changed->transform().setLocalScale(k.localScale);
        EXPECT_EQ(physics->overlapPoint(k.nowAt), k.collider);
        frame();
        EXPECT_EQ(physics->overlapPoint(k.nowAt), k.collider);
    }
}

// A body added above a collider, or a collider moved under a body, takes it over.
TEST_F(TransformSyncTest, ColliderFollowsBodiesAddedAboveItOrAParentChange) {
    auto& holder = make("Holder");
    auto& wall = box("Wall", {0, 0}, {1, 1});
    wall.setParent(&holder);
    auto& cart = make("Cart");
    cart.transform().setPosition({5, 0});
    auto& cartBody = cart.addComponent<Rigidbody2D>();
    frames(2);
    ASSERT_EQ(collider(wall).attachedRigidbody(), nullptr);

    auto& holderBody = holder.addComponent<Rigidbody2D>();
    frame();
    EXPECT_EQ(collider(wall).attachedRigidbody(), &holderBody);

    wall.setParent(&cart);
    frame();
    EXPECT_EQ(collider(wall).attachedRigidbody(), &cartBody);

    cartBody.destroy();
    frame();
    EXPECT_EQ(collider(wall).attachedRigidbody(), nullptr);

    // A change further up: the wall's parent moves under a body, the wall stays put.
    auto& frameObj = make("Frame");
    wall.setParent(&frameObj);
    auto& crate = make("Crate");
    auto& crateBody = crate.addComponent<Rigidbody2D>();
    frame();
    ASSERT_EQ(collider(wall).attachedRigidbody(), nullptr);
    frameObj.setParent(&crate);
    frame();
    EXPECT_EQ(collider(wall).attachedRigidbody(), &crateBody);
}

}  // namespace

namespace {

// A child collider rides with its moving body, and a move game code makes to the child
// between steps reaches Box2D although the body wrote its own transform after each step.
TEST_F(TransformSyncTest, ChildColliderOfAMovingBodyFollowsItAndItsOwnMoves) {
    auto& cart = make("Cart");
    auto& rb = cart.addComponent<Rigidbody2D>();
    rb.setGravityScale(0);
    rb.setVelocity({2, 0});
    auto& wing = make("Wing", &cart);
    wing.transform().setLocalPosition({1, 0, 0});
    auto& c = wing.addComponent<BoxCollider2D>();
    c.setSize({0.5f, 0.5f});
    seconds(1);
    Vec2 at = cart.transform().position().xy();
    ASSERT_GT(at.x, 1.5f);
    EXPECT_EQ(physics->overlapPoint(at + Vec2{1, 0}), &c);
    wing.transform().setLocalPosition({-1, 0, 0});
    frame();
    at = cart.transform().position().xy();
    EXPECT_EQ(physics->overlapPoint(at + Vec2{-1, 0}), &c);
    EXPECT_EQ(physics->overlapPoint(at + Vec2{1, 0}), nullptr);
}


// A spinning, falling body below parents of every kind writes its world pose back exactly:
// the parents' own turn, scale and offset are taken out, also after a parent turns mid-run.
TEST_F(TransformSyncTest, SpinningBodyBelowParentsKeepsItsWorldPose) {
    struct Case {
        const char* name;
        Vec3 offset;
        float turn;  // degrees about z
        Vec3 scale;
    };
    const Case cases[] = {
        {"no turn", {2, -1, 0}, 0, {1, 1, 1}},
        {"turned", {0, 0, 0}, 30, {1, 1, 1}},
        {"scaled", {1, 1, 0}, 0, {2, 2, 1}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto& top = make(std::string("Top ") + k.name);
        top.transform().setLocalPosition(k.offset);
        auto& mid = make("Mid", &top);
        mid.transform().setLocalEulerAngles({0, 0, k.turn});
        mid.transform().setLocalScale(k.scale);
        auto& b = make("Spinner", &mid);
        auto& rb = b.addComponent<Rigidbody2D>();
        b.addComponent<CircleCollider2D>().setRadius(0.2f);
        rb.setAngularVelocity(120);
        rb.setAngularDrag(0);
        auto check = [&](const char* when) {
            SCOPED_TRACE(when);
            Vec3 p = b.transform().position();
            EXPECT_NEAR(p.x, rb.position().x, 1e-4f);
            EXPECT_NEAR(p.y, rb.position().y, 1e-4f);
            EXPECT_NEAR(std::remainder(b.transform().eulerAngles().z - rb.rotation(), 360.0f), 0, 1e-2f);
        };
        frames(30);
        check("spinning");
        top.transform().setLocalEulerAngles({0, 0, 50});  // turns everything below with it
        frame();
        frames(20);
        check("after the parent turned");
        EXPECT_GT(std::fabs(rb.rotation()), 60.0f);
        top.destroy();
        frame();
    }
}

}  // namespace
