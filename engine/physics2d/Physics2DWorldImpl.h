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
    // A pair of colliders whose solid fixtures touch, as Box2D's contact events tell it:
    // `count` touching contacts, `contact` one of them (the first to begin).
    struct Solid {
        Collider2D* a;  // created before b
        Collider2D* b;
        b2Contact* contact;
        int count;
    };

    // The outcome of a trigger pair's overlap test, kept while neither body has moved (a
    // ball asleep in a zone): the test reads only the two shapes and the two bodies' poses.
    struct OverlapMemo {
        const b2Fixture* f;
        const b2Fixture* g;
        std::array<float, 8> poses;  // f's body then g's body: x, y, sin, cos
        bool overlap;
    };

    explicit Impl(World* w);

    // b2ContactFilter / b2ContactListener: called inside the step; they only read and record.
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    bool layersMeet(int a, int b) const { return (masks[std::size_t(a & 31)] >> (b & 31)) & 1u; }
    bool locked() const { return b2.IsLocked(); }

    void flush();
    void syncAll();
    void collectPairs();
    void collectSolidPairs();
    void collectTriggerPairs();
    void queryKinematicTriggers();
    void considerTriggerPair(b2Fixture* f, b2Fixture* g, std::vector<Pair>& out);
    bool triggerShapesMeet(b2Fixture* f, b2Fixture* g, bool testF, bool testG);
    std::vector<Solid>::iterator findSolid(const Collider2D* a, const Collider2D* b);
    b2Contact* otherTouching(const Solid& s, const b2Contact* ending) const;
    void forgetSolid(const Collider2D& c);
    void diffPairs();
    void dispatch();
    void purge(Collider2D& c);
    const Pair* findTouching(const Collider2D& a, const Collider2D& b) const;
    void deliver(const Event& e);
    void deliverSide(Phase phase, const Pair& p, bool sideA);

    // The nearest Rigidbody2D with a Box2D body on `obj` or above it, the first in component
    // order. Colliders keep what it found until the tree or the set of bodies changes.
    static Rigidbody2D* bodyAbove(const GameObject& obj);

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
    // The sync before a step has work only when something changed since the last one: a
    // transform or layer (World::changeClock), the tree or its live components, the set of
    // bodies, or a collider or body marked itself (syncPending).
    bool syncPending = true;
    std::uint64_t seenClock = ~std::uint64_t(0), seenLive = ~std::uint64_t(0), seenBodies = ~std::uint64_t(0);
    // Changes whenever a fixture is made or dropped, a body that is not dynamic is placed by
    // game code, a body changes type or presence, or filters change: kinematic trigger pairs
    // (which Box2D does not track) are queried again then, or when a kinematic body moved.
    std::uint64_t fixturesEpoch = 0, queriedEpoch = ~std::uint64_t(0);

    std::vector<Solid> solid;             // sorted by the pair's serials
    std::vector<Collider2D*> sensors;     // colliders with sensor fixtures
    std::vector<Pair> kinematicTriggers;  // found by the last query, sorted, unique
    // Overlap tests of the last collection, in the order they ran (the next collection asks
    // in nearly the same order, so the lookup starts where the previous one matched), and
    // the fixtures epoch they belong to.
    std::vector<OverlapMemo> memo, memoNext;
    std::size_t memoCursor = 0;
    std::uint64_t memoEpoch = ~std::uint64_t(0);
    std::vector<Pair> touching, scratch, triggers, touchingSolid;  // sorted by the pair's serials
    std::vector<Event> events;
    std::vector<Begun> begun;
    std::vector<b2Fixture*> found;        // query results (reused)
    std::vector<Collider2D*> hits;        // reused by raycastScreen
    std::vector<b2Fixture*> doomed;       // fixtures to destroy once the step is over
};

}  // namespace eng
