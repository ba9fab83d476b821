// The Transform tweens: each reads and writes one property of the Transform through the
// world's tween manager.
#include "engine/tween/TransformTweens.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

namespace eng::tween {

namespace {

TweenManager& managerOf(Transform& t) { return t.gameObject().world().tweens(); }

// The accessors are copied into the lambdas, but the Transform is captured by reference and must
// still exist whenever the tween reads or writes it.
Tween vec3(Transform& t, Vec3 (*get)(Transform&), void (*set)(Transform&, Vec3), Vec3 to,
           float duration) {
    return managerOf(t).tweenVec3(
        t, [&t, get] { return get(t); }, [&t, set](Vec3 v) { set(t, v); }, to, duration);
}

// Tweens one component as a float; index 0 is x, 1 is y and anything else is z.
Tween axis(Transform& t, Vec3 (*get)(Transform&), void (*set)(Transform&, Vec3), int index,
           float to, float duration) {
    auto component = [index](Vec3 v) { return index == 0 ? v.x : index == 1 ? v.y : v.z; };
    return managerOf(t).tweenFloat(
        t, [&t, get, component] { return component(get(t)); },
        [&t, get, set, index](float v) {
            // Reads the whole vector afresh on every write. With a vector saved at the start, a
            // running moveX would keep undoing the y that moveY writes.
            Vec3 cur = get(t);
            (index == 0 ? cur.x : index == 1 ? cur.y : cur.z) = v;
            set(t, cur);
        },
        to, duration);
}

// These wrappers give the Transform accessors the plain function-pointer signatures that vec3()
// and axis() take.
Vec3 worldPos(Transform& t) { return t.position(); }
void setWorldPos(Transform& t, Vec3 v) { t.setPosition(v); }
Vec3 localPos(Transform& t) { return t.localPosition(); }
void setLocalPos(Transform& t, Vec3 v) { t.setLocalPosition(v); }
Vec3 localScale(Transform& t) { return t.localScale(); }
void setLocalScale(Transform& t, Vec3 v) { t.setLocalScale(v); }

// The remainder lies within -180 to 180, so the result is the same angle as from, at most half a
// turn from to. From 350 to 10 the remainder of 340 is -20, giving -10: the tween then turns 20
// degrees instead of 340.
float nearestAngle(float from, float to) {
    return to + std::remainder(from - to, 360.0f);
}

}  // namespace

Vec3 nearestAngles(Vec3 from, Vec3 to) {
    return {nearestAngle(from.x, to.x), nearestAngle(from.y, to.y), nearestAngle(from.z, to.z)};
}

Tween move(Transform& t, Vec3 to, float d) { return vec3(t, worldPos, setWorldPos, to, d); }
Tween moveX(Transform& t, float x, float d) { return axis(t, worldPos, setWorldPos, 0, x, d); }
Tween moveY(Transform& t, float y, float d) { return axis(t, worldPos, setWorldPos, 1, y, d); }
Tween localMove(Transform& t, Vec3 to, float d) { return vec3(t, localPos, setLocalPos, to, d); }
Tween localMoveX(Transform& t, float x, float d) { return axis(t, localPos, setLocalPos, 0, x, d); }
Tween localMoveY(Transform& t, float y, float d) { return axis(t, localPos, setLocalPos, 1, y, d); }
Tween scale(Transform& t, Vec3 to, float d) { return vec3(t, localScale, setLocalScale, to, d); }
Tween scale(Transform& t, float s, float d) { return scale(t, Vec3{s, s, s}, d); }
Tween scaleX(Transform& t, float x, float d) { return axis(t, localScale, setLocalScale, 0, x, d); }
Tween scaleY(Transform& t, float y, float d) { return axis(t, localScale, setLocalScale, 1, y, d); }

// The start value is shifted rather than the target, so the tween ends on the very angles passed
// in. Full turns are lost as a result: rotating from 0 to 360 starts at 360 and does not spin.
Tween rotate(Transform& t, Vec3 euler, float d) {
    return managerOf(t).tweenVec3(
        t, [&t, euler] { return nearestAngles(t.eulerAngles(), euler); },
        [&t](Vec3 v) { t.setEulerAngles(v); }, euler, d);
}

Tween localRotate(Transform& t, Vec3 euler, float d) {
    return managerOf(t).tweenVec3(
        t, [&t, euler] { return nearestAngles(t.localEulerAngles(), euler); },
        [&t](Vec3 v) { t.setLocalEulerAngles(v); }, euler, d);
}

}  // namespace eng::tween
