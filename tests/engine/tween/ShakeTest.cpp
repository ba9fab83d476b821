// Shakes: they move, they come back exactly to the start, they follow the seed.
#include "engine/tween/Shake.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/Random.h"
#include "engine/tween/TweenManager.h"
#include "tests/support/TestWorld.h"

using namespace eng;

namespace {

// Each test starts with a fresh scene, so objects made by make() have a world whose tween manager
// frame() advances.
class ShakeTest : public testing_world::TestWorld {
protected:
    void SetUp() override { makeScene(); }
};

// The dot product of two unit quaternions is the cosine of half the angle between them. The
// absolute value is needed because q and -q are the same rotation, and the cap at 1 keeps rounding
// from handing acos a value outside its range, which would give NaN. A 20 degree turn gives a dot
// of about 0.985, acos gives 10 degrees, doubled to 20.
float angleBetween(Quat a, Quat b) {
    float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    return 2 * std::acos(std::min(1.0f, d)) * kRadToDeg;
}

TEST_F(ShakeTest, RotationShakeMovesAboutItsAxisAndEndsAtTheStartRotation) {
    auto& obj = make("obj");
    obj.transform().setLocalEulerAngles({0, 0, 30});
    const Quat start = obj.transform().localRotation();
    int completions = 0;
    Tween t = tween::shakeRotation(obj, 0.5f, {0, 0, 20}).onComplete([&] { ++completions; });
    float widest = 0;
    // The count only bounds the loop: a tween that never ended would leave completions at 0 and
    // fail below instead of hanging.
    for (int i = 0; i < 30 && t.isActive(); ++i) {
        frame();
        widest = std::max(widest, angleBetween(start, obj.transform().localRotation()));
        Vec3 forward = obj.transform().localRotation().rotate({0, 0, 1});
        EXPECT_NEAR(forward.z, 1, 1e-4f);  // a z-only shake never tilts out of the screen
    }
    EXPECT_GT(widest, 5);
    // The strength is 20 degrees to either side, and the extra half degree leaves room for float
    // error.
    EXPECT_LE(widest, 20.5f);
    EXPECT_EQ(completions, 1);
    Quat end = obj.transform().localRotation();
    // The end may come back as the negated quaternion, which is the same rotation, so its sign is
    // aligned before comparing components. Only z and w matter for a turn about z.
    float sign = (start.w * end.w + start.z * end.z) < 0 ? -1.0f : 1.0f;
    EXPECT_NEAR(end.z * sign, start.z, 1e-5f);
    EXPECT_NEAR(end.w * sign, start.w, 1e-5f);
}

TEST_F(ShakeTest, PositionShakeLoopedInYoyoEndsExactlyWhereItStarted) {
    auto& obj = make("obj");
    obj.transform().setLocalPosition({1, 2, 3});
    // Three loops of 0.15 s make 0.45 s. The exact comparison at the end can hold because the
    // shake offset is zero at both ends of the path, whichever way the last loop runs.
    Tween t = tween::shakePosition(obj, 0.15f, {0.5f, 0.5f, 0}).setLoops(3, LoopType::Yoyo);
    bool moved = false;
    for (int i = 0; i < 60 && t.isActive(); ++i) {
        frame();
        Vec3 p = obj.transform().localPosition();
        moved = moved || Vec3::distance(p, {1, 2, 3}) > 0.05f;
        // Compared exactly: with no strength on z, that axis must not even pick up rounding error.
        EXPECT_EQ(p.z, 3);
    }
    EXPECT_TRUE(moved);
    EXPECT_FALSE(t.isActive());
    EXPECT_EQ(obj.transform().localPosition(), (Vec3{1, 2, 3}));
}

TEST_F(ShakeTest, KilledWithCompletionItReturnsToTheStartAtOnce) {
    auto& obj = make("obj");
    obj.transform().setLocalPosition({4, 0, 0});
    Tween t = tween::shakePosition(obj, 1, {1, 1, 0});
    frames(10);
    // Completing jumps to the end of the path, where the offset is zero, so the object lands on
    // its start and not on the shaken position of the tenth frame.
    t.kill(true);
    EXPECT_EQ(obj.transform().localPosition(), (Vec3{4, 0, 0}));
}

TEST(ShakePath, SameSeedSamePathAndFadeOutShrinks) {
    ShakeSettings s;
    s.strength = {0, 0, 20};
    std::vector<Vec3> a, b, steady;
    // One generator per path, since building a path draws from it and a second path from the same
    // one would differ.
    Random r1(7), r2(7), r3(7);
    buildShakePath(1, s, r1, a);
    buildShakePath(1, s, r2, b);
    ASSERT_EQ(a.size(), 9u);  // ten vibrations a second: nine turning points inside
    EXPECT_EQ(a, b);
    EXPECT_LT(std::fabs(a.back().z), std::fabs(a.front().z));
    for (std::size_t i = 1; i < a.size(); ++i) EXPECT_LT(a[i].z * a[i - 1].z, 0);  // alternates
    s.fadeOut = false;
    // With neither fading nor randomness, each turning point swings out to the full strength, so z
    // is 20 or -20.
    s.randomness = 0;
    buildShakePath(1, s, r3, steady);
    for (auto& p : steady) EXPECT_FLOAT_EQ(std::fabs(p.z), 20);

    // Nine points split the unit range into ten equal steps, with zero offsets at 0 and 1. The
    // first turning point therefore sits at 0.1.
    EXPECT_EQ(shakeOffset(a, 0), Vec3{});
    EXPECT_EQ(shakeOffset(a, 1), Vec3{});
    EXPECT_EQ(shakeOffset(a, 0.1f), a[0]);
}

}  // namespace
