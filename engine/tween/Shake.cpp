// Shake paths and the Transform shakes built on them.
#include "engine/tween/Shake.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Random.h"
#include "engine/tween/TweenManager.h"

namespace eng {

namespace {

// Keeps only the axes the shake moves along, so a z-only shake stays about z.
Vec3 masked(Vec3 v, Vec3 strength) {
    return {strength.x != 0 ? v.x : 0, strength.y != 0 ? v.y : 0, strength.z != 0 ? v.z : 0};
}

// Zero means there is nothing to shake; one means the direction can only flip and cannot turn.
int movingAxes(Vec3 strength) {
    return int(strength.x != 0) + int(strength.y != 0) + int(strength.z != 0);
}

// Draws again when the masked vector is too short to normalize reliably. After eight failures it
// falls back to the diagonal of the moving axes, so the loop always ends. At least one axis of
// strength must be non-zero, which buildShakePath() checks first.
Vec3 randomDirection(Vec3 strength, Random& random) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        Vec3 v = masked({random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f),
                         random.range(-1.0f, 1.0f)}, strength);
        if (v.length() > 1e-3f) return v.normalized();
    }
    return masked({1, 1, 1}, strength).normalized();
}

// Roughly opposite to `previous`, turned by up to `randomness` degrees.
Vec3 nextDirection(Vec3 previous, Vec3 strength, float randomness, Random& random) {
    Vec3 back = -previous;
    Vec3 r = randomDirection(strength, random);
    // Removing the part of r along back leaves a vector at right angles to it. Mixing the two by
    // cosine and sine then turns back by exactly the drawn angle, which relies on back having unit
    // length.
    Vec3 side = r - back * Vec3::dot(r, back);
    // r lies almost along back, so there is no plane to turn in; the shake simply reverses.
    if (side.length() < 1e-3f) return back;
    float angle = random.range(-randomness, randomness) * kDegToRad;
    return (back * std::cos(angle) + side.normalized() * std::sin(angle)).normalized();
}

}  // namespace

void buildShakePath(float duration, const ShakeSettings& settings, Random& random,
                    std::vector<Vec3>& out) {
    out.clear();
    // Also catches a NaN duration. The path stays empty, which shakeOffset() reads as no offset.
    if (!(duration > 0) || movingAxes(settings.strength) == 0) return;
    const float randomness = std::clamp(settings.randomness, 0.0f, 180.0f);
    // Ten vibrations per second over 0.5 s give 5 segments and 4 stored offsets. The minimum of
    // two guarantees at least one offset, even when vibrato is zero or negative.
    const int segments = std::max(2, int(std::lround(std::max(0, settings.vibrato) * duration)));
    const bool line = movingAxes(settings.strength) == 1;
    Vec3 dir = randomDirection(settings.strength, random);
    for (int i = 1; i < segments; ++i) {
        // With 5 segments the fading sizes are 0.8, 0.6, 0.4 and 0.2, and the last segment leads
        // to zero.
        float size = settings.fadeOut ? 1 - float(i) / float(segments) : 1;
        // Along one axis the direction can only flip; randomness varies the size instead.
        if (line) size *= 1 - (randomness / 180.0f) * 0.5f * random.value();
        // Strength stretches a copy, so dir stays a unit vector for the next turn.
        out.push_back(Vec3::scale(dir, settings.strength) * size);
        dir = line ? -dir : nextDirection(dir, settings.strength, randomness, random);
    }
}

// With 4 offsets there are 5 segments, so f = 0.5 gives position 2.5, halfway between path[1] and
// path[2].
Vec3 shakeOffset(std::span<const Vec3> path, float f) {
    if (path.empty()) return {};
    const std::size_t segments = path.size() + 1;
    float pos = std::clamp(f, 0.0f, 1.0f) * float(segments);
    // At f = 1 the position equals the segment count; the cap keeps point(index + 1) on the
    // closing zero offset.
    auto index = std::min(std::size_t(pos), segments - 1);
    auto point = [&](std::size_t k) { return (k == 0 || k == segments) ? Vec3{} : path[k - 1]; };
    return Vec3::lerp(point(index), point(index + 1), pos - float(index));
}

namespace tween {

namespace {
ShakeSettings settingsOf(Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    ShakeSettings s;
    s.strength = strength;
    s.vibrato = vibrato;
    s.randomness = randomness;
    s.fadeOut = fadeOut;
    return s;
}
}  // namespace

Tween shakeRotation(Transform& t, float duration, Vec3 strength, int vibrato, float randomness,
                    bool fadeOut) {
    // The accessors hold t by reference, so the Transform must still exist whenever the tween
    // calls them.
    World& w = t.gameObject().world();
    return w.tweens().shakeVec3(
        t, [&t] { return t.localEulerAngles(); }, [&t](Vec3 v) { t.setLocalEulerAngles(v); },
        duration, settingsOf(strength, vibrato, randomness, fadeOut), w.random());
}

Tween shakeRotation(GameObject& o, float duration, Vec3 strength, int vibrato, float randomness,
                    bool fadeOut) {
    return shakeRotation(o.transform(), duration, strength, vibrato, randomness, fadeOut);
}

Tween shakePosition(Transform& t, float duration, Vec3 strength, int vibrato, float randomness,
                    bool fadeOut) {
    World& w = t.gameObject().world();
    return w.tweens().shakeVec3(
        t, [&t] { return t.localPosition(); }, [&t](Vec3 v) { t.setLocalPosition(v); },
        duration, settingsOf(strength, vibrato, randomness, fadeOut), w.random());
}

Tween shakePosition(GameObject& o, float duration, Vec3 strength, int vibrato, float randomness,
                    bool fadeOut) {
    return shakePosition(o.transform(), duration, strength, vibrato, randomness, fadeOut);
}

}  // namespace tween
}  // namespace eng
