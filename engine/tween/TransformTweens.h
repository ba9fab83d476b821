// Tweens of a Transform, the everyday moves, scales and turns of scene and UI objects.
// Each returns the tween, already running, with the Transform as its target key (so
// killTweensOf(transform) stops it) and its object as owner. Single-axis tweens change
// only their axis, so moveX and moveY may run together.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/base/Math.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace eng::tween {

// World position.
Tween move(Transform& t, Vec3 to, float duration);
Tween moveX(Transform& t, float x, float duration);
Tween moveY(Transform& t, float y, float duration);
// Local position.
Tween localMove(Transform& t, Vec3 to, float duration);
Tween localMoveX(Transform& t, float x, float duration);
Tween localMoveY(Transform& t, float y, float duration);
// Local scale.
Tween scale(Transform& t, Vec3 to, float duration);
Tween scale(Transform& t, float uniform, float duration);
Tween scaleX(Transform& t, float x, float duration);
Tween scaleY(Transform& t, float y, float duration);
// Rotation as Euler degrees, world or local. Each axis turns the short way from where it
// stands to the target angle.
Tween rotate(Transform& t, Vec3 euler, float duration);
Tween localRotate(Transform& t, Vec3 euler, float duration);

inline Tween move(GameObject& o, Vec3 to, float d) { return move(o.transform(), to, d); }
inline Tween moveX(GameObject& o, float x, float d) { return moveX(o.transform(), x, d); }
inline Tween moveY(GameObject& o, float y, float d) { return moveY(o.transform(), y, d); }
inline Tween localMove(GameObject& o, Vec3 to, float d) { return localMove(o.transform(), to, d); }
inline Tween localMoveX(GameObject& o, float x, float d) { return localMoveX(o.transform(), x, d); }
inline Tween localMoveY(GameObject& o, float y, float d) { return localMoveY(o.transform(), y, d); }
inline Tween scale(GameObject& o, Vec3 to, float d) { return scale(o.transform(), to, d); }
inline Tween scale(GameObject& o, float s, float d) { return scale(o.transform(), s, d); }
inline Tween scaleX(GameObject& o, float x, float d) { return scaleX(o.transform(), x, d); }
inline Tween scaleY(GameObject& o, float y, float d) { return scaleY(o.transform(), y, d); }
inline Tween rotate(GameObject& o, Vec3 e, float d) { return rotate(o.transform(), e, d); }
inline Tween localRotate(GameObject& o, Vec3 e, float d) { return localRotate(o.transform(), e, d); }

// Each axis of `from` moved by whole turns to within half a turn of `to`.
Vec3 nearestAngles(Vec3 from, Vec3 to);

}  // namespace eng::tween
