// The 2D physics world: Box2D behind the engine's rigid bodies and colliders. Added once per
// world with `world.addSystem<Physics2DWorld>()`. Each fixed step it
//   1. applies what game code changed since the last step (moved transforms, new, reshaped,
//      re-layered or re-typed colliders and bodies),
//   2. steps Box2D (8 velocity and 3 position iterations),
//   3. copies the bodies' positions and z rotations back to their transforms,
// then, in afterPhysicsStep, delivers the contact hooks of ContactHandler2D.
// No engine or game code runs inside the Box2D step, so every hook and query may change the
// world freely; a change requested while Box2D is locked is recorded and applied after it.
//
// World units: the camera shows 5 units above and below its centre; gravity is -9.81 on y.
//
// Queries return colliders "topmost first": the collider whose object has the higher world z
// (nearer the camera, which looks down -z) first, then the collider created later first.
// Disabled colliders and inactive objects are never seen. Triggers are seen.
#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/SceneRaycaster.h"
#include "engine/core/WorldSystem.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/physics2d/RaycastHit2D.h"

namespace eng {

class Collider2D;
class Rigidbody2D;
class World;

class Physics2DWorld : public WorldSystem, public SceneRaycaster {
public:
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;
    // A point within this distance of an edge collider's line counts as on it (Box2D never
    // reports a point as inside an edge).
    static constexpr float kEdgePointRadius = 0.05f;
    // Rays asked for with an unlimited distance stop here.
    static constexpr float kMaxRayDistance = 10000.0f;
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    // `world` is the world whose main camera raycastScreen uses (default: the current one).
    explicit Physics2DWorld(World* world = nullptr);
    ~Physics2DWorld() override;
    Physics2DWorld(const Physics2DWorld&) = delete;
    Physics2DWorld& operator=(const Physics2DWorld&) = delete;

    Vec2 gravity() const;
    void setGravity(Vec2 g);

    // The 32x32 layer collision matrix (all pairs collide at first). Applies to solid
    // contacts and to triggers alike; queries use their own masks instead.
    void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool getIgnoreLayerCollision(int layerA, int layerB) const;
    LayerMask layerCollisionMask(int layer) const;

    // The topmost collider containing `point`, or null. Edge colliders count within
    // kEdgePointRadius of their line.
    Collider2D* overlapPoint(Vec2 point, LayerMask mask = kAllLayers);
    // Every collider containing `point`, topmost first. The second form reuses `out`.
    std::vector<Collider2D*> overlapPointAll(Vec2 point, LayerMask mask = kAllLayers);
    void overlapPointAll(Vec2 point, std::vector<Collider2D*>& out, LayerMask mask = kAllLayers);
    // The topmost collider overlapping the circle, or null.
    Collider2D* overlapCircle(Vec2 center, float radius, LayerMask mask = kAllLayers);
    // The first collider along the ray. A ray that starts inside a collider hits it at
    // distance 0; a zero direction or distance makes it a point query at `origin`.
    std::optional<RaycastHit2D> raycast(Vec2 origin, Vec2 direction, float distance = kUnlimited,
                                        LayerMask mask = kAllLayers);

    // SceneRaycaster: the object of the topmost collider (triggers included) under a screen
    // point, seen through the main camera. `order` carries the object's z in thousandths.
    std::optional<SceneHit> raycastScreen(Vec2 screenPos) override;

    // WorldSystem.
    void physicsStep(float dt) override;
    void afterPhysicsStep() override;

    // Applies pending changes to Box2D now (the queries and the step call it themselves).
    void syncTransforms();

    struct Impl;  // the Box2D side, shared with the components' sources

private:
    friend class Collider2D;
    friend class Rigidbody2D;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
