// Base of the 2D colliders: a shape on the object, a trigger switch, a surface material and
// a density. Shapes follow the object's transform (offset and points are in the object's
// own space and scaled by its lossy scale); the object's layer (0-31) sets which layers it
// meets. A collider belongs to the nearest Rigidbody2D on its object or above it; without
// one it is static. It takes part in physics while it is enabled and its object is active in
// the hierarchy; leaving (disable, deactivation, destruction) ends its contacts at once.
// Changes are applied before the next step or query.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/base/Math.h"
#include "engine/physics2d/ContactHandlerList.h"
#include "engine/physics2d/PhysicsMaterial2D.h"

class b2Body;
class b2Fixture;

namespace eng {

class Physics2DWorld;
class Rigidbody2D;

// A collider's shape in its object's own space, before scale, offset included.
struct ColliderShape2D {
    enum class Kind { None, Circle, Polygon, Edges };
    Kind kind = Kind::None;
    Vec2 center;              // circle
    float radius = 0;         // circle
    std::vector<Vec2> points; // polygon corners, or the points of an edge line
};

class Collider2D : public Component {
public:
    bool isTrigger() const { return trigger_; }
    void setTrigger(bool on);
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 o);
    const PhysicsMaterial2D& material() const { return material_; }
    void setMaterial(PhysicsMaterial2D m);
    float density() const { return density_; }  // used by bodies with auto mass; default 1
    void setDensity(float d);

    // The body this collider belongs to while it takes part in physics, or null (static).
    Rigidbody2D* attachedRigidbody() const { return body_; }
    // Whether `worldPoint` lies inside (for edges: within Physics2DWorld::kEdgePointRadius).
    bool overlapPoint(Vec2 worldPoint) const;
    // Whether this collider touches `other` (trigger or solid, as of the last step).
    bool isTouching(const Collider2D& other) const;
    // Increases with each collider created; contacts and ties in queries follow it.
    std::uint64_t creationOrder() const { return serial_; }

protected:
    virtual void describe(ColliderShape2D& out) const = 0;
    void markShapeDirty();  // rebuilt before the next step or query

    void onCreated() final;
    void onEnable() final;
    void onDisable() final;
    void onDestroy() final;

private:
    friend class Physics2DWorld;
    friend class Rigidbody2D;

    void sync();                 // attaches, moves and rebuilds as needed
    void rebuild();              // new Box2D fixtures from describe()
    void dropFixtures();
    void detachFromBody();       // its body is going away
    bool frameChanged();         // the shape's pose relative to its body moved
    bool hostUnmoved() const;    // the host body's pose is still frameHost_
    bool movedWithBody(std::uint64_t version) const;  // only its body's push moved it since
    void noteFrameKept();        // the frame now checks out: remember what it read
    b2Body* hostBody() const;
    void syncOwnBody();

    Physics2DWorld* physics_ = nullptr;
    bool trigger_ = false;
    Vec2 offset_;
    PhysicsMaterial2D material_;
    float density_ = 1;
    bool shapeDirty_ = true;
    bool inPhysics_ = false;        // registered and live
    std::uint64_t serial_ = 0;      // creation order, for stable contact and query order
    int builtLayer_ = 0;
    Rigidbody2D* body_ = nullptr;   // attached body; it detaches us before it goes
    // The body above us as last looked up, kept while neither the world's tree (parents,
    // live components) nor its list of bodies has changed since.
    Rigidbody2D* linked_ = nullptr;
    std::uint64_t linkedTree_ = ~std::uint64_t(0), linkedBodies_ = ~std::uint64_t(0);
    b2Body* ownBody_ = nullptr;     // static body of a collider without a Rigidbody2D
    std::vector<b2Fixture*> fixtures_;
    std::array<Vec2, 3> builtFrame_{};  // body-space images of local (0,0), (1,0), (0,1)
    Vec2 ownSyncedPos_{std::numeric_limits<float>::quiet_NaN(), 0};
    float ownSyncedAngle_ = 0;
    std::uint64_t frameVersion_ = ~std::uint64_t(0);  // Transform::version() at the last sync
    bool listedSensor_ = false;     // in the world's list of colliders with sensor fixtures
    std::array<float, 4> frameHost_{};   // and the host body's pose then (x, y, sin, cos)
    ColliderShape2D shape_;         // reused between rebuilds
    ContactHandlerList handlers_;   // of this collider's object
};

}  // namespace eng
