// Internal to engine/physics2d: the Box2D side of Physics2DWorld, shared by the module's
// sources. Nothing outside this folder includes it.
#pragma once

#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace eng {

inline b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 fromB2(b2Vec2 v) { return {v.x, v.y}; }
inline Collider2D* colliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

struct Physics2DWorld::Impl final : b2ContactFilter, b2ContactListener {
    // One touching pair, `a` created before `b`.
    struct Pair {
        Collider2D* a = nullptr;
        Collider2D* b = nullptr;
        bool trigger = false;
        bool announced = false;  // its enter hook went out
        Vec2 point, normal;      // normal from a towards b
        Vec2 relativeVelocity;   // a's velocity minus b's at the point
    };
    enum class Phase { Enter, Stay, Exit };
    struct Event {
        Phase phase;
        Pair pair;
    };
    struct Begun {  // a contact that started during the step, with its impact velocity
        Collider2D* a;
        Collider2D* b;
        Vec2 relativeVelocity;
    };

    explicit Impl(World* w);

    // b2ContactFilter / b2ContactListener: called inside the step; they only read and record.
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
    void BeginContact(b2Contact* contact) override;

    bool layersMeet(int a, int b) const { return (masks[std::size_t(a & 31)] >> (b & 31)) & 1u; }
    bool locked() const { return b2.IsLocked(); }

    void flush();
    void collectPairs();
    void collectTriggerPairs();
    void considerTriggerPair(b2Fixture* f, b2Fixture* g);
    void diffPairs();
    void dispatch();
    void purge(Collider2D& c);
    const Pair* findTouching(const Collider2D& a, const Collider2D& b) const;
    void deliver(const Event& e);
    void deliverSide(Phase phase, const Pair& p, bool sideA);

    // The nearest Rigidbody2D on `obj` or above it, as getComponentInParent finds it, without
    // a dynamic_cast over every component of the chain.
    Rigidbody2D* bodyAbove(const GameObject& obj) const;

    void gatherPoint(Vec2 p, LayerMask mask, std::vector<Collider2D*>& out);
    void sortTopmost(std::vector<Collider2D*>& list) const;
    void queryBox(b2AABB box);

    World* world;
    b2World b2{b2Vec2(0.0f, -9.81f)};
    std::array<LayerMask, kLayerCount> masks;
    std::vector<Rigidbody2D*> bodies;
    std::uint64_t bodiesVersion = 0;  // changes whenever a body joins or leaves `bodies`
    std::vector<Collider2D*> colliders;
    std::uint64_t nextSerial = 1;
    bool matrixDirty = false;
    bool dispatching = false;

    std::vector<Pair> touching, scratch;  // sorted by the pair's serials
    std::vector<Event> events;
    std::vector<Begun> begun;
    std::vector<b2Fixture*> found;        // query results (reused)
    std::vector<Collider2D*> hits;        // reused by raycastScreen
    std::vector<b2Fixture*> doomed;       // fixtures to destroy once the step is over
};

}  // namespace eng
