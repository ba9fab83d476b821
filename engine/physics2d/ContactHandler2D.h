// Contact hooks of 2D physics. A component that also derives from ContactHandler2D receives
// them for every collider of its object (and, for colliders attached to a body on a parent,
// of the body's object). They run after the physics step, never inside Box2D, so a hook may
// destroy, disable, move or reshape anything. Per step and pair, in the pairs' creation
// order: enter once when touching starts, stay on every step while touching (the enter step
// excluded), exit once when it ends (also when either collider is disabled or destroyed, at
// that moment). Only active and enabled components receive hooks.
#pragma once

#include "engine/physics2d/Collision2D.h"

namespace eng {

class Collider2D;

class ContactHandler2D {
public:
    virtual ~ContactHandler2D() = default;

    // Trigger pairs: at least one of the two colliders is a trigger.
    virtual void onTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void onTriggerStay2D(Collider2D& /*other*/) {}
    virtual void onTriggerExit2D(Collider2D& /*other*/) {}

    // Solid pairs. On exit, point and normal are zero.
    virtual void onCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void onCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void onCollisionExit2D(const Collision2D& /*collision*/) {}
};

}  // namespace eng
