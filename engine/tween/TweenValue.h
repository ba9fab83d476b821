// The value a tween animates, whatever its type: up to four floats (a float or an int
// uses x; Vec2 x, y; Vec3 x, y, z; Color r, g, b, a as x, y, z, w). It lets one tween
// handle change the start or end of any value tween.
#pragma once

#include <cmath>

#include "engine/base/Math.h"

namespace eng {

struct TweenValue {
    float x = 0, y = 0, z = 0, w = 0;

    constexpr TweenValue() = default;
    constexpr TweenValue(float v) : x(v) {}                  // NOLINT: implicit by design
    constexpr TweenValue(double v) : x(float(v)) {}          // NOLINT
    constexpr TweenValue(int v) : x(float(v)) {}             // NOLINT
    constexpr TweenValue(Vec2 v) : x(v.x), y(v.y) {}         // NOLINT
    constexpr TweenValue(Vec3 v) : x(v.x), y(v.y), z(v.z) {} // NOLINT
    constexpr TweenValue(Color c) : x(c.r), y(c.g), z(c.b), w(c.a) {}  // NOLINT

    constexpr float asFloat() const { return x; }
    int asInt() const { return int(std::lround(x)); }
    constexpr Vec2 asVec2() const { return {x, y}; }
    constexpr Vec3 asVec3() const { return {x, y, z}; }
    constexpr Color asColor() const { return {x, y, z, w}; }

    // Exact at both ends: f = 0 gives a, f = 1 gives b.
    static constexpr TweenValue mix(const TweenValue& a, const TweenValue& b, float f) {
        TweenValue r;
        r.x = a.x * (1 - f) + b.x * f;
        r.y = a.y * (1 - f) + b.y * f;
        r.z = a.z * (1 - f) + b.z * f;
        r.w = a.w * (1 - f) + b.w * f;
        return r;
    }
    constexpr bool operator==(const TweenValue&) const = default;
};

}  // namespace eng
