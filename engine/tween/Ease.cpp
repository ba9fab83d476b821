// The easing formulas and the name table behind Ease.h.
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/base/Math.h"

namespace eng {

namespace {

// Rows must follow the order of the enumerators, because kAll copies this order and allEases()
// promises declaration order. The assertion below compares the count, not the order.
constexpr std::array<std::pair<Ease, std::string_view>, 31> kNames{{
    {Ease::Linear, "Linear"},
    {Ease::InSine, "InSine"}, {Ease::OutSine, "OutSine"}, {Ease::InOutSine, "InOutSine"},
    {Ease::InQuad, "InQuad"}, {Ease::OutQuad, "OutQuad"}, {Ease::InOutQuad, "InOutQuad"},
    {Ease::InCubic, "InCubic"}, {Ease::OutCubic, "OutCubic"}, {Ease::InOutCubic, "InOutCubic"},
    {Ease::InQuart, "InQuart"}, {Ease::OutQuart, "OutQuart"}, {Ease::InOutQuart, "InOutQuart"},
    {Ease::InQuint, "InQuint"}, {Ease::OutQuint, "OutQuint"}, {Ease::InOutQuint, "InOutQuint"},
    {Ease::InExpo, "InExpo"}, {Ease::OutExpo, "OutExpo"}, {Ease::InOutExpo, "InOutExpo"},
    {Ease::InCirc, "InCirc"}, {Ease::OutCirc, "OutCirc"}, {Ease::InOutCirc, "InOutCirc"},
    {Ease::InBack, "InBack"}, {Ease::OutBack, "OutBack"}, {Ease::InOutBack, "InOutBack"},
    {Ease::InElastic, "InElastic"}, {Ease::OutElastic, "OutElastic"},
    {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBounce, "InBounce"}, {Ease::OutBounce, "OutBounce"}, {Ease::InOutBounce, "InOutBounce"},
}};

static_assert(std::size_t(Ease::InOutBounce) + 1 == kNames.size(), "every ease needs a name");

constexpr std::array<Ease, kNames.size()> kAll = [] {
    std::array<Ease, kNames.size()> out{};
    for (std::size_t i = 0; i < kNames.size(); ++i) out[i] = kNames[i].first;
    return out;
}();

// The In, Out and InOut shapes of a curve are built from its In form.
template <class In>
float outOf(In in, float t) { return 1 - in(1 - t); }
// The first half runs the In form at double speed and half height, and the second half is its
// point mirror. Both meet at 0.5 because in(1) is 1. For quad at t = 0.75, in(0.5) is 0.25, so the
// result is 1 - 0.125 = 0.875.
template <class In>
float inOutOf(In in, float t) {
    return t < 0.5f ? in(2 * t) * 0.5f : 1 - in(2 - 2 * t) * 0.5f;
}

float powIn(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}
float sineIn(float t) { return 1 - std::cos(t * kPi * 0.5f); }
// Starts at 2^-10, about 0.001, rather than 0; evaluate() pins the end points and hides that step.
float expoIn(float t) { return std::exp2(10 * t - 10); }
// The max keeps the square root real should t ever land slightly above 1.
float circIn(float t) { return 1 - std::sqrt(std::max(0.0f, 1 - t * t)); }
// Negative until t reaches overshoot / (overshoot + 1), about 0.63; at t = 0.5 it gives about
// -0.088.
float backIn(float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }
// A sine whose swing grows as 2^(10t - 10). The 10.75 shifts the phase so that at t = 1 the sine
// is -1 and the curve ends on 1.
float elasticIn(float t) {
    constexpr float period = 2 * kPi / 3;
    return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * period);
}
// Four parabolas that meet at height 1, where t is 1/d, 2/d and 2.5/d. Between those points the
// later arcs dip to 0.75, 0.9375 and 0.984375. The offsets subtracted from t are the arc centres,
// so changing one constant alone breaks the joins.
float bounceOut(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
// Bounce is written in its Out form, so here In is the mirror, the reverse of the other curves.
float bounceIn(float t) { return 1 - bounceOut(1 - t); }

// InOutBack overshoots further than the single-sided curves, as designers expect.
float backInOut(float t) {
    // The larger constant, about 2.595, makes the dip at t = 0.25 about -0.1, where
    // inOutOf(backIn, t) would give about -0.044.
    constexpr float c = kBackOvershoot * 1.525f;
    if (t < 0.5f) return (2 * t) * (2 * t) * ((c + 1) * 2 * t - c) * 0.5f;
    float u = 2 * t - 2;
    return (u * u * ((c + 1) * u + c) + 2) * 0.5f;
}

// Expects t strictly between 0 and 1, as evaluate() ensures. There is no default case, so a
// compiler that warns about unhandled enumerators can point out a new ease that has no formula.
float shaped(Ease e, float t) {
    auto quad = [](float x) { return powIn(x, 2); };
    auto cubic = [](float x) { return powIn(x, 3); };
    auto quart = [](float x) { return powIn(x, 4); };
    auto quint = [](float x) { return powIn(x, 5); };
    switch (e) {
        case Ease::Linear: return t;
        case Ease::InSine: return sineIn(t);
        case Ease::OutSine: return outOf(sineIn, t);
        case Ease::InOutSine: return inOutOf(sineIn, t);
        case Ease::InQuad: return quad(t);
        case Ease::OutQuad: return outOf(quad, t);
        case Ease::InOutQuad: return inOutOf(quad, t);
        case Ease::InCubic: return cubic(t);
        case Ease::OutCubic: return outOf(cubic, t);
        case Ease::InOutCubic: return inOutOf(cubic, t);
        case Ease::InQuart: return quart(t);
        case Ease::OutQuart: return outOf(quart, t);
        case Ease::InOutQuart: return inOutOf(quart, t);
        case Ease::InQuint: return quint(t);
        case Ease::OutQuint: return outOf(quint, t);
        case Ease::InOutQuint: return inOutOf(quint, t);
        case Ease::InExpo: return expoIn(t);
        case Ease::OutExpo: return outOf(expoIn, t);
        case Ease::InOutExpo: return inOutOf(expoIn, t);
        case Ease::InCirc: return circIn(t);
        case Ease::OutCirc: return outOf(circIn, t);
        case Ease::InOutCirc: return inOutOf(circIn, t);
        case Ease::InBack: return backIn(t);
        case Ease::OutBack: return outOf(backIn, t);
        case Ease::InOutBack: return backInOut(t);
        case Ease::InElastic: return elasticIn(t);
        case Ease::OutElastic: return outOf(elasticIn, t);
        case Ease::InOutElastic: return inOutOf(elasticIn, t);
        case Ease::InBounce: return bounceIn(t);
        case Ease::OutBounce: return bounceOut(t);
        case Ease::InOutBounce: return inOutOf(bounceIn, t);
    }
    // Reached when the value matches no enumerator, for example after a cast from a bad number; it
    // then eases linearly.
    return t;
}

}  // namespace

// NaN fails the t > 0 test, so it gives 0 instead of spreading into the tweened value.
float evaluate(Ease ease, float t) {
    // The end points are pinned so a finished tween lands exactly on its value.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    return shaped(ease, t);
}

// The returned view points at a string literal, so it stays valid for the whole run. A value
// outside the table reads as "Linear", matching the fallback in shaped().
std::string_view easeName(Ease ease) {
    for (auto& [e, name] : kNames)
        if (e == ease) return name;
    return "Linear";
}

// The match is exact, including case: "outback" gives nullopt.
std::optional<Ease> easeFromName(std::string_view name) {
    for (auto& [e, n] : kNames)
        if (n == name) return e;
    return std::nullopt;
}

std::span<const Ease> allEases() { return kAll; }

}  // namespace eng
