// What a collision hook is told about one touching pair, seen from the receiving side.
// The references are valid for the duration of the hook only.
#pragma once

#include "engine/base/Math.h"

namespace eng {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct Collision2D {
    Collider2D* collider = nullptr;     // the other collider (never null in a hook)
    Collider2D* ownCollider = nullptr;  // the receiver's own collider of the pair
    Vec2 point;                         // contact point in world units (mean of the manifold)
    Vec2 normal;                        // unit normal pointing from the other collider to ours
    // Our body's velocity minus the other's at the contact. For enter, taken when the contact
    // began, before the solver changed the velocities (the impact speed).
    Vec2 relativeVelocity;

    GameObject& gameObject() const;      // the other collider's object
    Rigidbody2D* rigidbody() const;      // the other collider's body, if any
};

}  // namespace eng
