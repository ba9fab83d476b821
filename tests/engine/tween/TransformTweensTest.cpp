// Transform tweens: what they move, from where, and how their owner object ends them.
#include "engine/tween/TransformTweens.h"

#include <gtest/gtest.h>

#include "engine/tween/TweenManager.h"
#include "tests/support/TestWorld.h"

using namespace eng;

namespace {

// With quarter second frames, a tween of one second takes four frames, so two frames are half way
// and the expected values can be worked out by hand.
class TransformTweensTest : public testing_world::TestWorld {
protected:
    void SetUp() override {
        makeScene();
        setFrameSeconds(0.25);
    }
};

TEST_F(TransformTweensTest, MovesStartFromWhereTheObjectStandsAtTheFirstStep) {
    auto& parent = make("parent");
    parent.transform().setPosition({10, 0, 0});
    auto& obj = make("obj", &parent);
    Tween t = tween::move(obj, {20, 4, 0}, 1).setEase(Ease::Linear);
    // Local zero under a parent at x 10 is world x 10. Half way to the world target of 20 is 15,
    // and y is half of 4. If the start were read when the tween was created, x would come out
    // differently.
    obj.transform().setLocalPosition({0, 0, 0});  // moved before the first step: still counts
    frames(2);
    EXPECT_NEAR(obj.transform().position().x, 15, 1e-4f);
    EXPECT_NEAR(obj.transform().position().y, 2, 1e-4f);
    frames(2);
    // The target was given in world space, so the local x at the end is 20 - 10.
    EXPECT_NEAR(obj.transform().localPosition().x, 10, 1e-4f);
    EXPECT_FALSE(t.isActive());
}

TEST_F(TransformTweensTest, SingleAxisTweensLeaveTheOtherAxesToEachOther) {
    auto& obj = make("obj");
    obj.transform().setLocalPosition({1, 2, 3});
    obj.transform().setLocalScale({1, 1, 1});
    // Two tweens write the same position in one frame. Each may change only its own component, or
    // the later one would undo the earlier. After two frames x is half way from 1 to 5, y half way
    // from 2 to -2, and the y scale half way from 1 to 3.
    tween::localMoveX(obj, 5, 1).setEase(Ease::Linear);
    tween::localMoveY(obj, -2, 1).setEase(Ease::Linear);
    tween::scaleY(obj, 3, 1).setEase(Ease::Linear);
    frames(2);
    EXPECT_NEAR(obj.transform().localPosition().x, 3, 1e-4f);
    EXPECT_NEAR(obj.transform().localPosition().y, 0, 1e-4f);
    // No tween drives z or the x scale, so these are compared exactly.
    EXPECT_EQ(obj.transform().localPosition().z, 3);
    EXPECT_EQ(obj.transform().localScale().x, 1);
    EXPECT_NEAR(obj.transform().localScale().y, 2, 1e-4f);
}

TEST_F(TransformTweensTest, RotationTurnsTheShortWay) {
    auto& obj = make("obj");
    obj.transform().setLocalEulerAngles({0, 0, 350});
    tween::localRotate(obj, {0, 0, 10}, 1).setEase(Ease::Linear);
    frames(2);
    // Half way from 350 to 10 through 0, not through 180.
    Vec3 up = obj.transform().up();
    // At zero degrees the up vector is (0, 1, 0). The long way round would pass 180 at this moment
    // and give (0, -1, 0).
    EXPECT_NEAR(up.x, 0, 1e-4f);
    EXPECT_NEAR(up.y, 1, 1e-4f);
    frames(2);
    EXPECT_NEAR(obj.transform().localEulerAngles().z, 10, 1e-3f);
}

TEST_F(TransformTweensTest, KillTweensOfTheTransformStopsEveryTweenOnIt) {
    auto& obj = make("obj");
    auto& other = make("other");
    Tween a = tween::scale(obj, 2.0f, 1);
    Tween b = tween::moveY(obj, 3, 1);
    Tween c = tween::scale(other, 2.0f, 1);
    // No frame has run, so completing must still write the end values of tweens that have not
    // taken a step. The result is the number of tweens killed; the one on the other object is
    // neither counted nor stopped.
    EXPECT_EQ(world().tweens().killTweensOf(obj.transform(), true), 2);
    // A single scale number applies to all three axes.
    EXPECT_EQ(obj.transform().localScale(), (Vec3{2, 2, 2}));
    EXPECT_EQ(obj.transform().position().y, 3);
    EXPECT_FALSE(a.isActive());
    EXPECT_FALSE(b.isActive());
    EXPECT_TRUE(c.isActive());
}

TEST_F(TransformTweensTest, DeactivatedOwnerKillsWithoutCompletingAndStaysKilled) {
    auto& parent = make("parent");
    auto& obj = make("obj", &parent);
    int completions = 0;
    Tween t = tween::localMoveX(obj, 10, 1).setEase(Ease::Linear).onComplete([&] { ++completions; });
    frame();
    parent.setActive(false);  // through an ancestor, too
    parent.setActive(true);   // coming back does not revive it
    // Eight frames are twice the duration, so a revived tween would have reached 10. The value
    // stays at the 2.5 of the one frame that ran before the parent was switched off.
    frames(8);
    EXPECT_NEAR(obj.transform().localPosition().x, 2.5f, 1e-4f);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(t.isActive());
}

TEST_F(TransformTweensTest, DestroyedOwnerEndsItSilently) {
    auto& obj = make("obj");
    int updates = 0, completions = 0;
    Tween t = tween::scale(obj, 3.0f, 1).onUpdate([&] { ++updates; }).onComplete([&] { ++completions; });
    frame();
    // destroy() is asked for between frames. The frames that follow give the manager time to
    // notice the missing owner and free the slot, which the active count at the end confirms.
    obj.destroy();
    frames(6);
    EXPECT_FALSE(t.isActive());
    EXPECT_EQ(completions, 0);
    EXPECT_LE(updates, 2);  // at most the frame in which destruction was asked for
    EXPECT_EQ(world().tweens().activeCount(), 0u);
}

TEST_F(TransformTweensTest, TweensWithoutAnOwnerOutliveObjects) {
    auto& obj = make("obj");
    float v = 0;
    // setTarget only gives the tween a key for killTweensOf. It does not tie the tween to the
    // object, so switching the object off leaves it running to its end, unlike the tweens made by
    // the transform helpers.
    Tween t = world().tweens().tweenVirtual(0, 1, 1, [&](float x) { v = x; }).setTarget(&obj);
    obj.setActive(false);
    frames(4);
    EXPECT_EQ(v, 1);
    EXPECT_FALSE(t.isActive());
}

}  // namespace
