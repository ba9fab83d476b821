// Trigger and collision hooks: their exact order over a scripted fall, what they carry,
// layers, and changes made from inside a hook.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "tests/engine/physics2d/Physics2DFixture.h"

using namespace eng;
using namespace physics2d_test;

namespace {

class ContactHooksTest : public Physics2DTest {};
// (Logs live in the fixture: hooks still run while TearDown shuts the world down.)

TEST_F(ContactHooksTest, BallFallingThroughTriggerZoneEntersStaysEveryStepAndExitsOnce) {
    auto& b = ball("Ball", {0, 3});
    auto& zone = box("Zone", {0, 0}, {2, 1}, true);
    ContactLog& ballLog = contacts;
    ContactLog& zoneLog = otherContacts;
    auto& rec = b.addComponent<ContactRecorder>(ballLog);
    zone.addComponent<ContactRecorder>(zoneLog);
    std::vector<float> yAtStep;  // the ball's height after each step
    for (int i = 0; i < 120; ++i) {
        int before = rec.step;
        frame();
        if (rec.step != before) yAtStep.resize(std::size_t(rec.step) + 1, b.transform().position().y);
    }
    ASSERT_LT(b.transform().position().y, -2.0f);  // it fell right through

    ASSERT_EQ(ballLog.count("trigger-enter:Zone"), 1);
    ASSERT_EQ(ballLog.count("trigger-exit:Zone"), 1);
    const auto& e = ballLog.entries;
    ASSERT_EQ(e.front().what, "trigger-enter:Zone");
    ASSERT_EQ(e.back().what, "trigger-exit:Zone");
    int enter = e.front().step, exit = e.back().step;
    EXPECT_EQ(ballLog.count("trigger-stay:Zone"), exit - enter - 1);
    for (std::size_t i = 1; i + 1 < e.size(); ++i) {
        EXPECT_EQ(e[i].what, "trigger-stay:Zone");
        EXPECT_EQ(e[i].step, enter + int(i));  // one stay on each step in between
    }
    // Enter came on the first step that overlapped, exit on the first that did not
    // (zone half-height 0.5 plus radius 0.25, plus Box2D's 0.01 polygon skin).
    EXPECT_LT(std::fabs(yAtStep[std::size_t(enter)]), 0.761f);
    EXPECT_GE(std::fabs(yAtStep[std::size_t(enter - 1)]), 0.75f);
    EXPECT_GE(std::fabs(yAtStep[std::size_t(exit)]), 0.75f);
    // The zone hears the same story about the ball.
    EXPECT_EQ(zoneLog.whats().size(), ballLog.whats().size());
    EXPECT_EQ(zoneLog.entries.front().what, "trigger-enter:Ball");
    EXPECT_EQ(zoneLog.entries.back().what, "trigger-exit:Ball");
    EXPECT_EQ(ballLog.count("collision-enter:Zone"), 0);
}

TEST_F(ContactHooksTest, TriggerOnKinematicBodyMeetsStaticCollider) {
    // Box2D alone reports sensors only against dynamic bodies.
    auto& item = ball("Item", {5, 0});
    body(item).setBodyType(BodyType2D::Kinematic);
    collider(item).setTrigger(true);
    box("Shelf", {0, 0}, {1, 1});
    item.addComponent<ContactRecorder>(contacts);
    frames(3);
    item.transform().setPosition({0.2f, 0});
    frames(6);  // at least 5 fixed steps
    item.transform().setPosition({5, 0});
    frames(3);
    ASSERT_GE(contacts.entries.size(), 3u);
    EXPECT_EQ(contacts.entries.front().what, "trigger-enter:Shelf");
    EXPECT_EQ(contacts.entries.back().what, "trigger-exit:Shelf");
    EXPECT_EQ(contacts.count("trigger-enter:Shelf"), 1);
    EXPECT_EQ(contacts.count("trigger-exit:Shelf"), 1);
    EXPECT_GE(contacts.count("trigger-stay:Shelf"), 4);
}

TEST_F(ContactHooksTest, BallLandingOnFloorEntersOnceWithImpactSpeedPointAndNormal) {
    auto& b = ball("Ball", {0, 2.25f});
    auto& floor = box("Floor", {0, -0.5f}, {10, 1});
    b.addComponent<ContactRecorder>(contacts);
    seconds(2);
    ASSERT_EQ(contacts.count("collision-enter:Floor"), 1);
    EXPECT_EQ(contacts.count("collision-exit:Floor"), 0);
    EXPECT_GT(contacts.count("collision-stay:Floor"), 10);
    const Collision2D& c = contacts.entries.front().collision;
    EXPECT_EQ(c.collider, &collider(floor));
    EXPECT_EQ(c.ownCollider, &collider(b));
    EXPECT_EQ(&c.gameObject(), &floor);
    EXPECT_EQ(c.rigidbody(), nullptr);
    // A 2 m fall: about sqrt(2 g h) = 6.3 downwards relative to the floor, before the bounce.
    EXPECT_NEAR(c.relativeVelocity.y, -std::sqrt(2 * 9.81f * 2.0f), 0.4f);
    EXPECT_NEAR(c.point.y, 0.0f, 0.05f);
    EXPECT_NEAR(c.normal.y, 1.0f, 1e-3f);  // from the floor towards the ball
    EXPECT_NEAR(b.transform().position().y, 0.25f, 0.03f);
    EXPECT_TRUE(body(b).isTouching(collider(floor)));
    EXPECT_TRUE(collider(floor).isTouching(collider(b)));
}

TEST_F(ContactHooksTest, IgnoredLayerPairsNeitherCollideNorTrigger) {
    physics->ignoreLayerCollision(8, 9);
    EXPECT_TRUE(physics->getIgnoreLayerCollision(9, 8));
    auto& b = ball("Ball", {0, 1});
    b.setLayer(8);
    auto& floor = box("Floor", {0, -0.5f}, {10, 1});
    floor.setLayer(9);
    auto& zone = box("Zone", {0, -3}, {10, 1}, true);
    zone.setLayer(9);
    b.addComponent<ContactRecorder>(contacts);
    seconds(1.5);
    EXPECT_LT(b.transform().position().y, -4.0f);
    EXPECT_TRUE(contacts.entries.empty());
}

TEST_F(ContactHooksTest, DisablingOrDestroyingATouchingColliderSendsExitAtOnce) {
    auto& b = ball("Ball", {0, 0.24f});
    auto& floor = box("Floor", {0, -0.5f}, {10, 1});
    auto& zone = box("Zone", {0, 0}, {1, 1}, true);
    b.addComponent<ContactRecorder>(contacts);
    frames(3);
    ASSERT_EQ(contacts.count("collision-enter:Floor"), 1);
    ASSERT_EQ(contacts.count("trigger-enter:Zone"), 1);
    collider(floor).setEnabled(false);
    EXPECT_EQ(contacts.count("collision-exit:Floor"), 1);  // before any further step
    zone.destroy();
    frame();
    EXPECT_EQ(contacts.count("trigger-exit:Zone"), 1);
    frames(40);
    EXPECT_EQ(contacts.count("collision-exit:Floor"), 1);
    EXPECT_EQ(contacts.count("trigger-exit:Zone"), 1);
    EXPECT_LT(b.transform().position().y, 0.0f);  // nothing holds it any more
}

// Adds a recorder to its object from inside its first stay hook.
class AddRecorderOnStay : public Component, public ContactHandler2D {
public:
    explicit AddRecorderOnStay(ContactLog& log) : log_(&log) {}
    void onCollisionStay2D(const Collision2D&) override {
        if (added_) return;
        added_ = true;
        gameObject().addComponent<ContactRecorder>(*log_).step = -1;  // marks "same step"
    }

private:
    ContactLog* log_;
    bool added_ = false;
};

TEST_F(ContactHooksTest, HandlersAddedOrRemovedWhileTouchingAreHeardFromThen) {
    auto& b = ball("Ball", {0, 0.24f});
    box("Floor", {0, -0.5f}, {10, 1});
    auto& first = b.addComponent<ContactRecorder>(contacts);
    frames(3);
    ASSERT_GT(contacts.count("collision-stay:Floor"), 0);

    // Added between steps: stays from the next step on.
    auto& second = b.addComponent<ContactRecorder>(otherContacts);
    frames(2);
    EXPECT_GT(otherContacts.count("collision-stay:Floor"), 0);

    // Removed: no more hooks for it, the others go on.
    first.destroy();
    frame();
    std::size_t heard = contacts.entries.size();
    frames(3);
    EXPECT_EQ(contacts.entries.size(), heard);
    std::size_t secondHeard = otherContacts.entries.size();
    frames(2);
    EXPECT_GT(otherContacts.entries.size(), secondHeard);

    // Added from inside a hook: it hears the same hook of the same step, after its maker.
    ContactLog late;
    b.addComponent<AddRecorderOnStay>(late);
    second.destroy();
    frames(2);
    ASSERT_FALSE(late.entries.empty());
    EXPECT_EQ(late.entries.front().what, "collision-stay:Floor");
    EXPECT_EQ(late.entries.front().step, -1);  // before its own first fixed step
    b.destroy();  // before `late` goes
    frame();
}

// One change made from inside a contact hook, and what must hold afterwards.
struct HookChange {
    const char* name;
    bool onTrigger;  // the ball meets a trigger zone instead of the floor
    std::function<void(GameObject& ball, GameObject& other)> change;
    std::function<void(GameObject* ball, GameObject* other, const ContactLog&)> check;
};

class ChangeOnEnter : public Component, public ContactHandler2D {
public:
    ChangeOnEnter(HookChange c, GameObject& other) : c_(std::move(c)), other_(other.handle()) {}
    void onCollisionEnter2D(const Collision2D&) override { act(); }
    void onTriggerEnter2D(Collider2D&) override { act(); }

private:
    void act() {
        if (done_ || !other_) return;
        done_ = true;
        c_.change(gameObject(), *other_);
    }
    HookChange c_;
    Handle<GameObject> other_;
    bool done_ = false;
};

class ChangeInsideHookTest : public Physics2DTest, public testing::WithParamInterface<HookChange> {};

TEST_P(ChangeInsideHookTest, IsAppliedSafelyAfterTheStep) {
    const HookChange& hc = GetParam();
    auto& b = ball("Ball", {0, 1});
    auto& other = hc.onTrigger ? box("Other", {0, -0.5f}, {10, 1}, true) : box("Other", {0, -0.5f}, {10, 1});
    b.addComponent<ContactRecorder>(contacts);
    b.addComponent<ChangeOnEnter>(hc, other);
    auto hb = b.handle();
    auto ho = other.handle();
    seconds(1.5);
    hc.check(hb.get(), ho.get(), contacts);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ChangeInsideHookTest,
    testing::Values(
        HookChange{"DestroyOther", false, [](GameObject&, GameObject& o) { o.destroy(); },
                   [](GameObject* b, GameObject* o, const ContactLog& log) {
                       EXPECT_EQ(o, nullptr);
                       EXPECT_EQ(log.count("collision-exit:Other"), 1);
                       EXPECT_LT(b->transform().position().y, -2.0f);  // fell on
                   }},
        HookChange{"DisableOwnCollider", false,
                   [](GameObject& b, GameObject&) { b.getComponent<Collider2D>()->setEnabled(false); },
                   [](GameObject* b, GameObject*, const ContactLog& log) {
                       EXPECT_EQ(log.count("collision-enter:Other"), 1);
                       EXPECT_EQ(log.count("collision-exit:Other"), 1);
                       EXPECT_EQ(log.count("collision-stay:Other"), 0);
                       EXPECT_LT(b->transform().position().y, -2.0f);
                   }},
        HookChange{"BecomeStatic", false,
                   [](GameObject& b, GameObject&) {
                       b.getComponent<Rigidbody2D>()->setBodyType(BodyType2D::Static);
                   },
                   [](GameObject* b, GameObject*, const ContactLog& log) {
                       EXPECT_EQ(log.count("collision-enter:Other"), 1);
                       EXPECT_EQ(log.count("collision-exit:Other"), 1);  // static meets static: no contact
                       EXPECT_GT(b->transform().position().y, 0.2f);
                   }},
        HookChange{"StopSimulating", false,
                   [](GameObject& b, GameObject&) { b.getComponent<Rigidbody2D>()->setSimulated(false); },
                   [](GameObject* b, GameObject*, const ContactLog& log) {
                       EXPECT_EQ(log.count("collision-exit:Other"), 1);
                       float y = b->transform().position().y;
                       EXPECT_GT(y, 0.2f);
                       EXPECT_LT(y, 0.3f);
                   }},
        HookChange{"AddColliderAndMove", false,
                   [](GameObject& b, GameObject&) {
                       b.addComponent<BoxCollider2D>().setSize({0.2f, 0.2f});
                       b.transform().setPosition({0, 3});
                   },
                   [](GameObject* b, GameObject*, const ContactLog& log) {
                       EXPECT_EQ(b->getComponents<Collider2D>().size(), 2u);
                       EXPECT_GE(log.count("collision-enter:Other"), 2);  // landed again
                       EXPECT_NEAR(b->transform().position().y, 0.25f, 0.03f);
                   }},
        HookChange{"DestroySelfInTrigger", true, [](GameObject& b, GameObject&) { b.destroy(); },
                   [](GameObject* b, GameObject* o, const ContactLog&) {
                       EXPECT_EQ(b, nullptr);
                       EXPECT_NE(o, nullptr);
                   }},
        HookChange{"DisableTriggerZone", true,
                   [](GameObject&, GameObject& o) { o.setActive(false); },
                   [](GameObject*, GameObject*, const ContactLog& log) {
                       EXPECT_EQ(log.count("trigger-enter:Other"), 1);
                       EXPECT_EQ(log.count("trigger-exit:Other"), 1);
                       EXPECT_EQ(log.count("trigger-stay:Other"), 0);
                   }}),
    [](const testing::TestParamInfo<HookChange>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A kinematic trigger at rest is not queried again each step; a static collider that game
// code moves onto it and off again must still enter and exit.
TEST_F(ContactHooksTest, StaticColliderMovedOntoARestingKinematicTriggerEntersAndExits) {
    auto& item = ball("Item", {0, 0});
    body(item).setBodyType(BodyType2D::Kinematic);
    collider(item).setTrigger(true);
    auto& shelf = box("Shelf", {5, 0}, {1, 1});
    item.addComponent<ContactRecorder>(contacts);
    frames(3);
    ASSERT_TRUE(contacts.entries.empty());
    shelf.transform().setPosition({0.2f, 0});
    frames(6);
    EXPECT_EQ(contacts.count("trigger-enter:Shelf"), 1);
    EXPECT_GE(contacts.count("trigger-stay:Shelf"), 4);
    shelf.transform().setPosition({5, 0});
    frames(3);
    EXPECT_EQ(contacts.count("trigger-exit:Shelf"), 1);
    ASSERT_FALSE(contacts.entries.empty());
    EXPECT_EQ(contacts.entries.back().what, "trigger-exit:Shelf");
}

// Hooks of one step go out in the pairs' creation order, whatever order Box2D found the
// contacts in.
TEST_F(ContactHooksTest, HooksOfOneStepFollowTheCollidersCreationOrder) {
    auto& floor = box("Floor", {0, -0.5f}, {20, 1});
    floor.addComponent<ContactRecorder>(contacts);
    // Created right to left and left to right, all landing on the same step.
    const std::vector<std::string> balls = {"Ball 6", "Ball -6", "Ball 2", "Ball -2"};
    for (const auto& name : balls) ball(name, {std::stof(name.substr(5)), 1.5f});
    seconds(1.5);
    const auto& heard = contacts.entries;
    ASSERT_GE(heard.size(), 3 * balls.size());
    for (std::size_t i = 0; i < heard.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(heard[i].what, std::string(i < balls.size() ? "collision-enter:" : "collision-stay:") +
                                     balls[i % balls.size()]);
    }
}

// A ball asleep inside a zone keeps its trigger stay on every step while nothing moves, and
// hears the zone reshaped in place under it (shrunk to just short of it, then grown back)
// the step after, although neither body moved.
TEST_F(ContactHooksTest, SleepingBallInAZoneStaysAndFollowsTheZoneReshaped) {
    box("Floor", {0, -0.5f}, {6, 1});
    auto& zone = box("Zone", {0, 0.5f}, {2, 1.4f}, true);
    auto& b = ball("Ball", {0.6f, 0.3f});
    b.addComponent<ContactRecorder>(contacts);
    seconds(2);
    ASSERT_FALSE(body(b).isAwake());
    ASSERT_EQ(contacts.count("trigger-enter:Zone"), 1);
    int stays = contacts.count("trigger-stay:Zone");
    frames(12);  // ten steps asleep
    EXPECT_EQ(contacts.count("trigger-stay:Zone"), stays + 10);
    auto& shape = static_cast<BoxCollider2D&>(collider(zone));
    shape.setSize({0.6f, 1.4f});  // to 0.3 on x; the ball starts at 0.35
    frames(2);
    EXPECT_EQ(contacts.count("trigger-exit:Zone"), 1);
    shape.setSize({2, 1.4f});
    frames(2);
    EXPECT_FALSE(body(b).isAwake());
    EXPECT_EQ(contacts.count("trigger-enter:Zone"), 2);
    EXPECT_EQ(contacts.entries.back().what, "trigger-stay:Zone");
}

}  // namespace
