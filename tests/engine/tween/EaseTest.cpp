// Easing curves: exact end points, continuity next to them, known values and the name table.
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace eng;

namespace {

// Checks the easing functions from two sides: rules that hold for each ease in allEases(), run as
// one parameterized test per ease, and tables or samples for the shapes of particular curves.
// Names are tested in both directions, because the parameterized tests and the failure messages
// also use them to say which curve is meant.
class EveryEase : public ::testing::TestWithParam<Ease> {};

TEST_P(EveryEase, EndsAreExactAndTheCurveIsContinuousNextToThem) {
    Ease e = GetParam();
    EXPECT_EQ(evaluate(e, 0.0f), 0.0f);
    EXPECT_EQ(evaluate(e, 1.0f), 1.0f);
    // Pinned ends must not hide a formula that jumps to them.
    EXPECT_NEAR(evaluate(e, 1e-5f), 0.0f, 0.01f);
    EXPECT_NEAR(evaluate(e, 1 - 1e-5f), 1.0f, 0.01f);
    // Out of range clamps.
    EXPECT_EQ(evaluate(e, -0.5f), 0.0f);
    EXPECT_EQ(evaluate(e, 2.0f), 1.0f);
}

TEST_P(EveryEase, NameRoundTrips) {
    Ease e = GetParam();
    // If two eases shared a name, the lookup could return only one of them and the other would
    // fail here.
    auto back = easeFromName(easeName(e));
    ASSERT_TRUE(back.has_value()) << easeName(e);
    EXPECT_EQ(*back, e);
}

// Test names are built from the ease names, so these must be unique and made of characters that
// GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(Ease, EveryEase, ::testing::ValuesIn(allEases().begin(), allEases().end()),
                         [](const auto& info) { return std::string(easeName(info.param)); });

struct Known {
    Ease ease;
    float t, value;
};

TEST(EaseValues, MatchTheWellKnownCurves) {
    // The values follow from the usual formulas: InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125,
    // InExpo at 0.5 is 2^-5 = 0.03125, and OutBounce first touches 1 at 1 / 2.75.
    const Known table[] = {
        {Ease::Linear, 0.3f, 0.3f},       {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},     {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},   {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::InQuint, 0.5f, 0.03125f},  {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InSine, 0.5f, 0.29289f},   {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::InCirc, 0.5f, 0.13397f},   {Ease::OutBounce, 1 / 2.75f, 1.0f},
        {Ease::InBack, 0.5f, -0.08770f},  {Ease::OutElastic, 0.5f, 1.01563f},
    };
    for (const auto& k : table)
        EXPECT_NEAR(evaluate(k.ease, k.t), k.value, 1e-4f) << easeName(k.ease) << " at " << k.t;
}

TEST(EaseValues, InOutCurvesPassThroughTheMiddle) {
    for (Ease e : allEases()) {
        // Selects by name prefix, so a new InOut curve is covered as soon as it is listed.
        if (easeName(e).substr(0, 5) != "InOut") continue;
        EXPECT_NEAR(evaluate(e, 0.5f), 0.5f, 1e-5f) << easeName(e);
    }
}

TEST(EaseValues, BackOvershootsAndPlainCurvesStayInRange) {
    float maxOutBack = 0, minInBack = 0;
    // Counting in whole steps makes t reach exactly 0 and 1, without the drift of adding 0.01.
    for (int i = 0; i <= 100; ++i) {
        float t = i / 100.0f;
        maxOutBack = std::max(maxOutBack, evaluate(Ease::OutBack, t));
        minInBack = std::min(minInBack, evaluate(Ease::InBack, t));
        for (Ease e : {Ease::OutQuad, Ease::InOutSine, Ease::OutExpo, Ease::OutCirc}) {
            EXPECT_GE(evaluate(e, t), 0.0f);
            EXPECT_LE(evaluate(e, t), 1.0f);
        }
    }
    EXPECT_NEAR(maxOutBack, 1.1f, 0.01f);  // 1.70158 overshoots by about 10 %
    // InBack mirrors OutBack and dips to about -0.1, so -0.09 leaves room for the coarse sampling.
    EXPECT_LT(minInBack, -0.09f);
}

TEST(EaseNames, UnknownNameIsRejectedAndDefaultIsOutQuad) {
    EXPECT_FALSE(easeFromName("OutBak").has_value());
    EXPECT_FALSE(easeFromName("").has_value());
    // Lookup is case-sensitive: "outback" does not find OutBack.
    EXPECT_FALSE(easeFromName("outback").has_value());
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

}  // namespace
