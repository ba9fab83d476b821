// Shakes: a value vibrates around where it was when the shake started and comes back to
// exactly that value at the end. The path is a series of offsets drawn once, when the
// shake is made, from the world's seeded random generator (so runs repeat): each
// vibration heads roughly opposite to the last one, strays by up to `randomness` degrees,
// and shrinks to nothing by the end when `fadeOut` is on.
#pragma once

#include <span>
#include <vector>

#include "engine/base/Math.h"
#include "engine/tween/Tween.h"

namespace eng {

class GameObject;
class Random;
class Transform;

struct ShakeSettings {
    Vec3 strength{};          // largest offset per axis (units; degrees for rotations)
    int vibrato = 10;         // vibrations per second
    float randomness = 90;    // degrees a vibration may stray from the reverse of the last (0-180)
    bool fadeOut = true;      // vibrations shrink to nothing by the end
};

// Fills `out` (its storage is reused) with the offsets between the start and the end of a
// shake of `duration` seconds; both ends are the zero offset and are not stored.
void buildShakePath(float duration, const ShakeSettings& settings, Random& random,
                    std::vector<Vec3>& out);
// The offset at fraction `f` (0-1) of a path built above.
Vec3 shakeOffset(std::span<const Vec3> path, float f);

namespace tween {

// Shakes the local rotation (Euler degrees per axis) and returns it to the start rotation.
Tween shakeRotation(Transform& t, float duration, Vec3 strength, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);
Tween shakeRotation(GameObject& o, float duration, Vec3 strength, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);
// Shakes the local position and returns it to the start position.
Tween shakePosition(Transform& t, float duration, Vec3 strength, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);
Tween shakePosition(GameObject& o, float duration, Vec3 strength, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);

}  // namespace tween
}  // namespace eng
