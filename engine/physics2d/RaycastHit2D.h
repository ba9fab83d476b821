// The result of a 2D ray cast: which collider the ray met first, where and how far along.
// The collider pointer is valid until the end of the frame (destruction is deferred).
#pragma once

#include "engine/base/Math.h"

namespace eng {

class Collider2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;          // world point of the hit
    Vec2 normal;         // surface normal at the hit (minus the direction when it started inside)
    float distance = 0;  // from the origin along the ray
};

}  // namespace eng
