// Forward declarations of the 2D physics: bodies, colliders and queries module, for headers that
// only name these types.
#pragma once

namespace eng {
class BoxCollider2D;
class CircleCollider2D;
class Collider2D;
struct Collision2D;
class ContactHandler2D;
class ContactHandlerList;
class EdgeCollider2D;
class Physics2DWorld;
struct PhysicsMaterial2D;
class PolygonCollider2D;
struct RaycastHit2D;
class Rigidbody2D;
}  // namespace eng
