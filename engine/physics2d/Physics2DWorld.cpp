/*
 * Steps the Box2D world, turns its contacts into enter, stay and exit hooks, and answers point,
 * circle and ray queries on the same fixtures. Steps and queries first go through flush(), which
 * destroys queued fixtures and syncs bodies and colliders if something changed. physicsStep() then
 * runs Box2D, writes the poses back and compares the pairs touching now with those of the step
 * before; afterPhysicsStep() delivers the resulting events. Pairs are kept with the older collider
 * as `a` and sorted by creation order, which the merging, searching and comparing of the lists
 * rely on.
 */
#include "engine/physics2d/Physics2DWorld.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics2d/ContactHandler2D.h"
#include "engine/physics2d/Physics2DWorldImpl.h"
#include "engine/render/Camera.h"

namespace eng {

namespace {

// Orders by the older collider, then by the younger: (3,7), (3,9), (4,5). The trigger flag takes
// no part, so a pair that switched kind still meets its old self in diffPairs().
bool pairLess(const Physics2DWorld::Impl::Pair& x, const Physics2DWorld::Impl::Pair& y) {
    if (x.a->creationOrder() != y.a->creationOrder()) return x.a->creationOrder() < y.a->creationOrder();
    return x.b->creationOrder() < y.b->creationOrder();
}
bool samePair(const Physics2DWorld::Impl::Pair& x, const Physics2DWorld::Impl::Pair& y) {
    return x.a == y.a && x.b == y.b;
}

// Projects p on the segment and clamps to its ends. For p (5,4), a (0,0), b (2,0), t is 10/4,
// clamped to 1, so the distance is measured from (2,0) and is 5. A segment of zero length gives
// the distance to a.
float segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float len2 = ab.sqrLength();
    float t = len2 > 0 ? std::clamp(Vec2::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return Vec2::distance(p, a + ab * t);
}

// Whether a fixture contains a world point; edges count within kEdgePointRadius.
bool fixtureContains(const b2Fixture* f, Vec2 p) {
    // An edge has no inside and Box2D's TestPoint is false for it, so the distance to the line
    // decides. The vertices are in body space and have to be moved to the world first.
    if (f->GetType() == b2Shape::e_edge) {
        const auto* e = static_cast<const b2EdgeShape*>(f->GetShape());
        const b2Body* body = f->GetBody();
        return segmentDistance(p, fromB2(body->GetWorldPoint(e->m_vertex1)),
                               fromB2(body->GetWorldPoint(e->m_vertex2))) <=
               Physics2DWorld::kEdgePointRadius;
    }
    return f->TestPoint(toB2(p));
}

// Gathers candidates only: Box2D reports fixtures by their enlarged broad-phase bounds, so callers
// still need an exact test. Returning true keeps the query going.
struct FixtureCollector final : b2QueryCallback {
    std::vector<b2Fixture*>* out;
    bool ReportFixture(b2Fixture* f) override {
        out->push_back(f);
        return true;
    }
};

// Box2D reports hits in no particular order. Since each accepted hit shortens the ray, a later
// report can't be farther away, and the last one stored is the closest.
struct ClosestRay final : b2RayCastCallback {
    LayerMask mask = kAllLayers;
    b2Fixture* best = nullptr;
    b2Vec2 point{0, 0}, normal{0, 0};
    float fraction = 1;
    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float frac) override {
        Collider2D* c = colliderOf(f);
        if (!c || !(mask & layerBit(c->gameObject().layer()))) return -1;  // ignore, go on
        best = f;
        point = p;
        normal = n;
        fraction = frac;
        return frac;  // clip the ray to this hit
    }
};

// Whether two fixtures' shapes, bounded where their bodies are now, come within a hair of
// each other: shapes that b2TestOverlap finds touching always do, and most fixtures that are
// merely near each other do not, so this saves the exact test for most of them. (A fixture's
// own bounds in the broad phase cover its whole sweep over the step, so they are not used.)
bool boundsMeet(const b2Fixture* f, const b2Fixture* g) {
    constexpr float kSlack = 1e-3f;  // far above b2TestOverlap's own tolerance
    b2AABB a, b;
    f->GetShape()->ComputeAABB(&a, f->GetBody()->GetTransform(), 0);
    g->GetShape()->ComputeAABB(&b, g->GetBody()->GetTransform(), 0);
    return a.lowerBound.x - kSlack <= b.upperBound.x && b.lowerBound.x - kSlack <= a.upperBound.x &&
           a.lowerBound.y - kSlack <= b.upperBound.y && b.lowerBound.y - kSlack <= a.upperBound.y;
}

// Includes the body's spin: at 2 rad/s, a point 3 units to the right of the centre of mass gets
// (0,6) on top of the linear velocity.
Vec2 pointVelocity(const b2Body* body, Vec2 p) {
    return fromB2(body->GetLinearVelocityFromWorldPoint(toB2(p)));
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Impl

Physics2DWorld::Impl::Impl(World* w) : world(w) {
    masks.fill(kAllLayers);
    // As the contact filter, this object replaces Box2D's default one, so the layer matrix decides
    // and not the category and mask bits of the fixtures.
    b2.SetContactFilter(this);
    b2.SetContactListener(this);
    b2.SetAllowSleeping(true);
}

// Goes by the layer the fixtures were built with, not the object's current one. Box2D asks when it
// creates a contact and again after Refilter(), so a change of the matrix reaches existing
// contacts only through flush().
bool Physics2DWorld::Impl::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
    Collider2D* a = colliderOf(fa);
    Collider2D* b = colliderOf(fb);
    return a && b && layersMeet(a->builtLayer_, b->builtLayer_);
}

namespace {
// The sort order of `solid`, the same as that of pairLess().
bool serialLess(const Collider2D* a1, const Collider2D* b1, const Collider2D* a2, const Collider2D* b2) {
    if (a1->creationOrder() != a2->creationOrder()) return a1->creationOrder() < a2->creationOrder();
    return b1->creationOrder() < b2->creationOrder();
}
}  // namespace

void Physics2DWorld::Impl::BeginContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    if (fa->IsSensor() || fb->IsSensor()) return;  // triggers are found by overlap
    Collider2D* a = colliderOf(fa);
    Collider2D* b = colliderOf(fb);
    if (!a || !b) return;
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    Vec2 p = fromB2(wm.points[0]);
    // Recorded here because the contact's impulses have not been solved yet, so this is still the
    // impact velocity. It is stored in fixture order, before the swap below; diffPairs() accepts
    // either order.
    begun.push_back({a, b, pointVelocity(fa->GetBody(), p) - pointVelocity(fb->GetBody(), p)});
    if (a == b) return;
    if (b->serial_ < a->serial_) std::swap(a, b);
    auto it = findSolid(a, b);
    // One entry stands for the whole pair and counts its touching contacts: a collider of two
    // fixtures resting on the ground with both has a count of 2 and ends only when both have
    // ended.
    if (it != solid.end() && it->a == a && it->b == b) ++it->count;
    else solid.insert(it, Solid{a, b, contact, 1});
}

// Also called outside the step, when Box2D destroys a touching contact (a fixture dropped,
// a body disabled or re-typed).
void Physics2DWorld::Impl::EndContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    if (fa->IsSensor() || fb->IsSensor()) return;
    Collider2D* a = colliderOf(fa);
    Collider2D* b = colliderOf(fb);
    if (!a || !b || a == b) return;
    if (b->serial_ < a->serial_) std::swap(a, b);
    auto it = findSolid(a, b);
    // findSolid() gives a place in the order, not a sure match, and forgetSolid() may have removed
    // the pair already.
    if (it == solid.end() || it->a != a || it->b != b) return;
    if (--it->count == 0) {
        solid.erase(it);
    } else if (it->contact == contact) {
        // The stored contact is the one ending, and collectSolidPairs() will read through this
        // pointer, so it has to move to a contact that goes on touching.
        it->contact = otherTouching(*it, contact);
    }
}

std::vector<Physics2DWorld::Impl::Solid>::iterator Physics2DWorld::Impl::findSolid(const Collider2D* a,
                                                                                   const Collider2D* b) {
    // Returns the first entry not before (a, b), which is also where to insert a new one; callers
    // must compare both colliders. The 0 is a dummy, since the lambda captures the key.
    return std::lower_bound(solid.begin(), solid.end(), 0, [&](const Solid& s, int) {
        return serialLess(s.a, s.b, a, b);
    });
}

// Another touching solid contact of the pair than `ending` (a pair of colliders with several
// fixtures touches through several contacts).
b2Contact* Physics2DWorld::Impl::otherTouching(const Solid& s, const b2Contact* ending) const {
    for (b2Fixture* f : s.a->fixtures_)
        for (b2ContactEdge* e = f->GetBody()->GetContactList(); e; e = e->next) {
            b2Contact* k = e->contact;
            // A touching contact that is being destroyed still says it is touching, hence the
            // explicit test against `ending`.
            if (k == ending || !k->IsTouching()) continue;
            b2Fixture* ka = k->GetFixtureA();
            b2Fixture* kb = k->GetFixtureB();
            if (ka->IsSensor() || kb->IsSensor()) continue;
            // The contact list belongs to the whole body, so contacts of its other colliders turn
            // up here too and are passed over.
            if ((ka == f && colliderOf(kb) == s.b) || (kb == f && colliderOf(ka) == s.b)) return k;
        }
    return nullptr;  // not reached while `count` is right
}

// Drops the collider's pairs without raising events. remove_if keeps the order of the rest, so the
// list stays sorted for findSolid().
void Physics2DWorld::Impl::forgetSolid(const Collider2D& c) {
    solid.erase(std::remove_if(solid.begin(), solid.end(), [&](const Solid& s) { return s.a == &c || s.b == &c; }),
                solid.end());
}

// Brings Box2D up to date with the scene. While the world is locked nothing is touched, and the
// pending work waits for the next call.
void Physics2DWorld::Impl::flush() {
    if (locked()) return;
    // May call EndContact() for contacts that were touching, which updates `solid`.
    for (b2Fixture* f : doomed) f->GetBody()->DestroyFixture(f);
    doomed.clear();
    if (matrixDirty) {
        matrixDirty = false;
        // The kinematic trigger pairs kept from earlier steps were filtered with the old matrix; a
        // new epoch makes queryKinematicTriggers() gather them again.
        ++fixturesEpoch;
        for (Collider2D* c : colliders)
            for (b2Fixture* f : c->fixtures_) f->Refilter();
    }
    // Without a world there are no change counters to compare, so every flush syncs everything.
    if (!world) {
        syncAll();
        return;
    }
    if (!syncPending && world->changeClock() == seenClock && world->liveVersion() == seenLive &&
        bodiesVersion == seenBodies)
        return;  // nothing moved or changed since the last sync
    syncAll();
    // Read after the sync, so that changes made by the sync itself don't cause another one.
    seenClock = world->changeClock();
    seenLive = world->liveVersion();
    seenBodies = bodiesVersion;
}

// The order matters: bodies take their settings and pose first, because colliders attach to them
// and are placed relative to them; mass comes last, because it can depend on the fixtures the
// colliders have just rebuilt.
void Physics2DWorld::Impl::syncAll() {
    for (Rigidbody2D* rb : bodies) {
        if (rb->settingsDirty_) rb->applySettings();
        rb->pullTransform();
    }
    for (Collider2D* c : colliders) c->sync();
    for (Rigidbody2D* rb : bodies)
        if (rb->massDirty_) rb->applyMass();
    syncPending = false;
}

// `touching` still holds the pairs of the previous step while `scratch` is filled with the present
// ones, solid and trigger merged. diffPairs() needs both and then swaps them.
void Physics2DWorld::Impl::collectPairs() {
    scratch.clear();
    collectSolidPairs();
    collectTriggerPairs();
    diffPairs();
}

// The touching solid pairs as Box2D's contact events left them, with their contact data as
// of the end of the step.
void Physics2DWorld::Impl::collectSolidPairs() {
    touchingSolid.clear();
    // `solid` is sorted, so touchingSolid comes out sorted as well, as the merge in
    // collectTriggerPairs() requires. A pair with several contacts reports the data of the stored
    // one only.
    for (const Solid& s : solid) {
        b2Contact* c = s.contact;
        b2Fixture* fa = c->GetFixtureA();
        b2Fixture* fb = c->GetFixtureB();
        Pair p;
        p.a = colliderOf(fa);
        p.b = colliderOf(fb);
        b2WorldManifold wm;
        c->GetWorldManifold(&wm);
        int n = std::max(1, c->GetManifold()->pointCount);
        // Adds up the mean: points at x = 1 and x = 3 give 0.5 + 1.5 = 2.
        for (int i = 0; i < n; ++i) p.point += fromB2(wm.points[i]) / float(n);
        p.normal = fromB2(wm.normal);
        p.relativeVelocity = pointVelocity(fa->GetBody(), p.point) - pointVelocity(fb->GetBody(), p.point);
        // Box2D's fixture order need not follow creation order. When it is reversed, the normal
        // and velocity flip with the colliders, so that the normal points from a to b and the
        // velocity is a's minus b's.
        if (p.a != s.a) {
            std::swap(p.a, p.b);
            p.normal = -p.normal;
            p.relativeVelocity = -p.relativeVelocity;
        }
        touchingSolid.push_back(p);
    }
}

// Box2D reports sensors only against dynamic bodies, and by their overlap before the step;
// triggers here meet kinematic bodies and static colliders too (as long as one side has a
// non-static body), by their overlap after the step. Pairs with a dynamic body come from
// Box2D's contacts of each sensor fixture, which exist for every fixture whose bounds overlap
// it; the others have a kinematic side and are found by querying its bounds, again only
// when a kinematic body moved or the fixtures changed.
void Physics2DWorld::Impl::collectTriggerPairs() {
    triggers.clear();
    // Outcomes are keyed by fixture pointers, which mean nothing once fixtures have been replaced.
    if (memoEpoch != fixturesEpoch) memo.clear();
    memoEpoch = fixturesEpoch;
    memoCursor = 0;
    memoNext.clear();
    for (Collider2D* c : sensors)
        for (b2Fixture* f : c->fixtures_)
            for (b2ContactEdge* e = f->GetBody()->GetContactList(); e; e = e->next) {
                b2Fixture* fa = e->contact->GetFixtureA();
                b2Fixture* fb = e->contact->GetFixtureB();
                // The list has the contacts of all the body's fixtures; only those of this sensor
                // matter here.
                if (fa == f || fb == f) considerTriggerPair(fa, fb, triggers);
            }
    queryKinematicTriggers();
    // Has to wait until the kinematic query is done, since its overlap tests also read `memo` and
    // write `memoNext`.
    memo.swap(memoNext);
    triggers.insert(triggers.end(), kinematicTriggers.begin(), kinematicTriggers.end());
    // Two triggers find each other from both sides, and colliders with several fixtures overlap
    // more than once; sorting and unique leave one entry per pair.
    std::sort(triggers.begin(), triggers.end(), pairLess);
    triggers.erase(std::unique(triggers.begin(), triggers.end(), samePair), triggers.end());
    std::merge(touchingSolid.begin(), touchingSolid.end(), triggers.begin(), triggers.end(),
               std::back_inserter(scratch), pairLess);
}

void Physics2DWorld::Impl::queryKinematicTriggers() {
    bool moved = queriedEpoch != fixturesEpoch;
    for (Rigidbody2D* rb : bodies) {
        b2Body* body = rb->body_;
        if (body->GetType() != b2_kinematicBody || !body->IsEnabled()) continue;
        const b2Transform& x = body->GetTransform();
        std::array<float, 4> pose{x.p.x, x.p.y, x.q.s, x.q.c};
        // Compares the exact bits, so the slightest movement counts. The loop doesn't stop at the
        // first moved body, because each live kinematic body must have its pose recorded for the
        // next comparison.
        if (std::memcmp(pose.data(), rb->queriedPose_.data(), sizeof pose) != 0) moved = true;
        rb->queriedPose_ = pose;
    }
    // With nothing moved, kinematicTriggers keeps the result of the last query, and the caller
    // adds it again.
    if (!moved) return;
    queriedEpoch = fixturesEpoch;
    kinematicTriggers.clear();
    for (Rigidbody2D* rb : bodies) {
        b2Body* body = rb->body_;
        if (body->GetType() != b2_kinematicBody || !body->IsEnabled()) continue;
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            found.clear();
            queryBox(f->GetAABB(0));
            // Dynamic bodies are left out because the sensor contacts in collectTriggerPairs()
            // already cover them.
            for (b2Fixture* g : found)
                if (g->GetBody()->GetType() != b2_dynamicBody) considerTriggerPair(f, g, kinematicTriggers);
        }
    }
    // Two kinematic bodies find each other in turn, so their pair can be here twice.
    std::sort(kinematicTriggers.begin(), kinematicTriggers.end(), pairLess);
    kinematicTriggers.erase(std::unique(kinematicTriggers.begin(), kinematicTriggers.end(), samePair),
                            kinematicTriggers.end());
}

// Records the pair if one side is a trigger and their shapes overlap now. The overlap test
// starts from the trigger's side (either, when both are).
void Physics2DWorld::Impl::considerTriggerPair(b2Fixture* f, b2Fixture* g, std::vector<Pair>& out) {
    Collider2D* cf = colliderOf(f);
    Collider2D* cg = colliderOf(g);
    if (!cf || !cg || cf == cg || !(cf->trigger_ || cg->trigger_)) return;
    b2Body* bf = f->GetBody();
    b2Body* bg = g->GetBody();
    if (bf == bg || !bf->IsEnabled() || !bg->IsEnabled()) return;
    if (bf->GetType() == b2_staticBody && bg->GetType() == b2_staticBody) return;
    // The layer test comes first because it is far cheaper than the overlap test.
    if (!layersMeet(cf->builtLayer_, cg->builtLayer_) || !triggerShapesMeet(f, g, cf->trigger_, cg->trigger_))
        return;
    Pair p;
    p.a = cf->serial_ < cg->serial_ ? cf : cg;
    p.b = p.a == cf ? cg : cf;
    p.trigger = true;
    out.push_back(p);
}

// Whether the shapes overlap where their bodies are now, testing from the trigger's side
// (`testF`, `testG`). Every outcome is recorded for the next collection; one recorded for the
// same two fixtures at the same two poses, in the same fixtures epoch, is taken as it is.
bool Physics2DWorld::Impl::triggerShapesMeet(b2Fixture* f, b2Fixture* g, bool testF, bool testG) {
    const b2Transform& xf = f->GetBody()->GetTransform();
    const b2Transform& xg = g->GetBody()->GetTransform();
    OverlapMemo m{f, g, {xf.p.x, xf.p.y, xf.q.s, xf.q.c, xg.p.x, xg.p.y, xg.q.s, xg.q.c}, false};
    // The pair's last outcome: at the cursor while the contacts keep their order, searched for
    // only when they do not (a contact began or ended).
    auto samePair = [&](const OverlapMemo& o) { return o.f == f && o.g == g; };
    const OverlapMemo* last = nullptr;
    if (memoCursor < memo.size() && samePair(memo[memoCursor])) {
        last = &memo[memoCursor];
    } else {
        auto it = std::find_if(memo.begin(), memo.end(), samePair);
        if (it != memo.end()) last = &*it;
    }
    // Example: with P, Q, R recorded and P's contact gone, Q is found by searching at index 1, the
    // cursor goes to 2, and R matches at once. A pair without a record leaves the cursor alone.
    if (last) memoCursor = std::size_t(last - memo.data()) + 1;
    if (last && std::memcmp(last->poses.data(), m.poses.data(), sizeof m.poses) == 0) {
        m.overlap = last->overlap;
    } else {
        auto overlap = [](b2Fixture* t, b2Fixture* o) {
            return b2TestOverlap(t->GetShape(), 0, o->GetShape(), 0, t->GetBody()->GetTransform(),
                                 o->GetBody()->GetTransform());
        };
        m.overlap = boundsMeet(f, g) && ((testF && overlap(f, g)) || (testG && overlap(g, f)));
    }
    memoNext.push_back(m);
    return m.overlap;
}

// Walks both sorted lists side by side. Old (1,2), (1,4) against new (1,4), (2,3) gives exit for
// (1,2), stay for (1,4) and enter for (2,3).
void Physics2DWorld::Impl::diffPairs() {
    events.clear();
    // Gives a new pair the velocity from when its contact began, negated if it was recorded the
    // other way round. With several contacts the first record wins; without one the velocity from
    // the end of the step stays.
    auto impact = [&](Pair& p) {
        for (const Begun& b : begun) {
            if (b.a == p.a && b.b == p.b) p.relativeVelocity = b.relativeVelocity;
            else if (b.a == p.b && b.b == p.a) p.relativeVelocity = -b.relativeVelocity;
            else continue;
            return;
        }
    };
    std::size_t i = 0, j = 0;
    while (i < touching.size() || j < scratch.size()) {
        bool takeOld = j == scratch.size() || (i < touching.size() && pairLess(touching[i], scratch[j]));
        bool takeNew = i == touching.size() || (j < scratch.size() && pairLess(scratch[j], touching[i]));
        if (takeOld) {
            // A pair whose enter was never delivered ends silently, so hooks don't see an exit
            // without an enter.
            if (touching[i].announced) events.push_back({Phase::Exit, touching[i]});
            ++i;
        } else if (takeNew) {
            impact(scratch[j]);
            events.push_back({Phase::Enter, scratch[j]});
            ++j;
        } else {
            // The exit carries the old pair and the enter the new one, so each goes to the hooks
            // of its own kind.
            if (touching[i].trigger != scratch[j].trigger) {  // a collider switched kind
                if (touching[i].announced) events.push_back({Phase::Exit, touching[i]});
                events.push_back({Phase::Enter, scratch[j]});
            } else {
                // A pair that still touches but was not announced gets its enter now instead of a
                // stay.
                scratch[j].announced = touching[i].announced;
                events.push_back({scratch[j].announced ? Phase::Stay : Phase::Enter, scratch[j]});
            }
            ++i;
            ++j;
        }
    }
    touching.swap(scratch);
    scratch.clear();
    begun.clear();
}

// Takes the colliders in either order. The pointer holds only until `touching` changes.
const Physics2DWorld::Impl::Pair* Physics2DWorld::Impl::findTouching(const Collider2D& a,
                                                                     const Collider2D& b) const {
    for (const Pair& p : touching)
        if ((p.a == &a && p.b == &b) || (p.a == &b && p.b == &a)) return &p;
    return nullptr;
}

void Physics2DWorld::Impl::dispatch() {
    dispatching = true;
    // Hooks may disable colliders, which queues their exits at the end of this list.
    for (std::size_t i = 0; i < events.size(); ++i) {
        // A copy, because an exit queued by a hook can reallocate `events` during delivery.
        Event e = events[i];
        if (e.phase != Phase::Exit) {
            auto* live = const_cast<Pair*>(findTouching(*e.pair.a, *e.pair.b));
            if (!live || live->trigger != e.pair.trigger) continue;  // ended by an earlier hook
            // Set before the hooks run: if one of them disables a collider, purge() sees an
            // announced pair and queues its exit.
            if (e.phase == Phase::Enter) live->announced = true;
        }
        deliver(e);
    }
    events.clear();
    dispatching = false;
}

// Ends all pairs of a collider. They leave `touching` before any exit is delivered, so the hooks
// find them gone and dispatch() skips their remaining enter and stay events. Outside dispatch()
// the exits go out right here.
void Physics2DWorld::Impl::purge(Collider2D& c) {
    std::vector<Event> ended;
    auto gone = [&](const Pair& p) { return p.a == &c || p.b == &c; };
    for (const Pair& p : touching)
        if (gone(p) && p.announced) ended.push_back({Phase::Exit, p});
    touching.erase(std::remove_if(touching.begin(), touching.end(), gone), touching.end());
    for (Event& e : ended) {
        if (dispatching) events.push_back(e);
        else deliver(e);
    }
}

// The older collider's side hears of the event first.
void Physics2DWorld::Impl::deliver(const Event& e) {
    deliverSide(e.phase, e.pair, true);
    deliverSide(e.phase, e.pair, false);
}

void Physics2DWorld::Impl::deliverSide(Phase phase, const Pair& p, bool sideA) {
    Collider2D& self = sideA ? *p.a : *p.b;
    Collider2D& other = sideA ? *p.b : *p.a;
    Collision2D col;
    col.collider = &other;
    col.ownCollider = &self;
    if (phase != Phase::Exit) {
        col.point = p.point;
        // The stored normal points from a to b, while a receiver wants it pointing towards itself;
        // hence a gets it negated and b as it is.
        col.normal = sideA ? -p.normal : p.normal;
    }
    // If a moves at (3,0) and b rests, a is told (3,0) and b (-3,0). On exit this is the value
    // from the last step they touched.
    col.relativeVelocity = sideA ? p.relativeVelocity : -p.relativeVelocity;

    auto hook = [&](ContactHandler2D& h) {
        switch (phase) {
            case Phase::Enter:
                p.trigger ? h.onTriggerEnter2D(other) : h.onCollisionEnter2D(col);
                break;
            case Phase::Stay:
                p.trigger ? h.onTriggerStay2D(other) : h.onCollisionStay2D(col);
                break;
            case Phase::Exit:
                p.trigger ? h.onTriggerExit2D(other) : h.onCollisionExit2D(col);
                break;
        }
    };
    Rigidbody2D* rb = self.attachedRigidbody();
    self.handlers_.forEach(self.gameObject(), hook);
    // When the body is on the collider's own object, its handlers have just been called, and a
    // second round would deliver the event twice.
    if (rb && &rb->gameObject() != &self.gameObject()) rb->handlers_.forEach(rb->gameObject(), hook);
}

// Starts at the object itself and goes up to the root. A Rigidbody2D without a Box2D body is
// passed over and the search goes on above it.
Rigidbody2D* Physics2DWorld::Impl::bodyAbove(const GameObject& obj) {
    for (const GameObject* o = &obj; o; o = o->parent())
        for (std::size_t i = 0; i < o->componentCount(); ++i)
            if (auto* rb = dynamic_cast<Rigidbody2D*>(&o->componentAt(i)); rb && rb->body_) return rb;
    return nullptr;
}

// Appends to `found`, so callers clear it first.
void Physics2DWorld::Impl::queryBox(b2AABB box) {
    FixtureCollector collect;
    collect.out = &found;
    b2.QueryAABB(&collect, box);
}

void Physics2DWorld::Impl::gatherPoint(Vec2 p, LayerMask mask, std::vector<Collider2D*>& out) {
    out.clear();
    const float r = kEdgePointRadius;
    found.clear();
    // The box reaches kEdgePointRadius to each side, or edges near the point but not under it
    // would be missed. Other shapes still need the point itself inside.
    b2AABB box;
    box.lowerBound = toB2(p - Vec2{r, r});
    box.upperBound = toB2(p + Vec2{r, r});
    queryBox(box);
    for (b2Fixture* f : found) {
        Collider2D* c = colliderOf(f);
        // Queries go by the object's current layer. A collider that has left physics is skipped
        // even if its fixtures still await destruction.
        if (!c || !c->inPhysics_ || !(mask & layerBit(c->gameObject().layer()))) continue;
        if (!fixtureContains(f, p)) continue;
        if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    }
    sortTopmost(out);
}

// Higher world z comes first, and at equal z the newer collider. With z 2 for serial 5 and z 0 for
// serials 7 and 9, the order is 5, 9, 7.
void Physics2DWorld::Impl::sortTopmost(std::vector<Collider2D*>& list) const {
    std::sort(list.begin(), list.end(), [](Collider2D* x, Collider2D* y) {
        float zx = x->transform().position().z, zy = y->transform().position().z;
        if (zx != zy) return zx > zy;
        return x->serial_ > y->serial_;
    });
}

// ---------------------------------------------------------------------------------------
// Physics2DWorld

Physics2DWorld::Physics2DWorld(World* world)
    : impl_(std::make_unique<Impl>(world ? world : World::current())) {}

// Defined here because unique_ptr needs the complete Impl to destroy it.
Physics2DWorld::~Physics2DWorld() = default;

Vec2 Physics2DWorld::gravity() const { return fromB2(impl_->b2.GetGravity()); }
void Physics2DWorld::setGravity(Vec2 g) { impl_->b2.SetGravity(toB2(g)); }

// Keeps the matrix symmetric: ignoring 3 and 5 clears bit 5 in the mask of layer 3 and bit 3 in
// that of layer 5. Layers out of range change nothing. Existing contacts are filtered again at the
// next flush.
void Physics2DWorld::ignoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return;
    auto set = [&](int x, int y) {
        if (ignore) impl_->masks[std::size_t(x)] &= ~layerBit(y);
        else impl_->masks[std::size_t(x)] |= layerBit(y);
    };
    set(a, b);
    set(b, a);
    impl_->matrixDirty = true;
}

bool Physics2DWorld::getIgnoreLayerCollision(int a, int b) const {
    // An invalid layer counts as not ignored.
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return false;
    return !impl_->layersMeet(a, b);
}

LayerMask Physics2DWorld::layerCollisionMask(int layer) const {
    return layer >= 0 && layer < kLayerCount ? impl_->masks[std::size_t(layer)] : 0;
}

void Physics2DWorld::syncTransforms() { impl_->flush(); }

Collider2D* Physics2DWorld::overlapPoint(Vec2 point, LayerMask mask) {
    impl_->flush();
    impl_->gatherPoint(point, mask, impl_->hits);
    return impl_->hits.empty() ? nullptr : impl_->hits.front();
}

std::vector<Collider2D*> Physics2DWorld::overlapPointAll(Vec2 point, LayerMask mask) {
    std::vector<Collider2D*> out;
    overlapPointAll(point, out, mask);
    return out;
}

void Physics2DWorld::overlapPointAll(Vec2 point, std::vector<Collider2D*>& out, LayerMask mask) {
    impl_->flush();
    impl_->gatherPoint(point, mask, out);
}

Collider2D* Physics2DWorld::overlapCircle(Vec2 center, float radius, LayerMask mask) {
    impl_->flush();
    // Written so that NaN also ends up here, along with zero and negative radii; all are treated
    // as a point.
    if (!(radius > 0)) return overlapPoint(center, mask);
    b2CircleShape circle;
    circle.m_radius = radius;
    circle.m_p = toB2(center);
    // The circle is already in world coordinates, so its transform is the identity.
    b2Transform identity;
    identity.SetIdentity();
    b2AABB box;
    circle.ComputeAABB(&box, identity, 0);
    impl_->found.clear();
    impl_->queryBox(box);
    auto& out = impl_->hits;
    out.clear();
    for (b2Fixture* f : impl_->found) {
        Collider2D* c = colliderOf(f);
        if (!c || !c->inPhysics_ || !(mask & layerBit(c->gameObject().layer()))) continue;
        // The box is larger than the circle: with radius 1 at the origin, a tiny shape at
        // (0.9,0.9) lies in the box but about 1.27 away.
        if (!b2TestOverlap(&circle, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform())) continue;
        if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    }
    impl_->sortTopmost(out);
    return out.empty() ? nullptr : out.front();
}

std::optional<RaycastHit2D> Physics2DWorld::raycast(Vec2 origin, Vec2 direction, float distance,
                                                    LayerMask mask) {
    Vec2 dir = direction.normalized();
    // Box2D doesn't report a shape the ray starts in, so that case is answered first, at distance
    // 0 and with a normal facing back along the ray. overlapPoint() also does the flush the ray
    // cast below needs.
    if (Collider2D* inside = overlapPoint(origin, mask)) return RaycastHit2D{inside, origin, -dir, 0};
    if (dir == Vec2{} || !(distance > 0)) return std::nullopt;
    float length = std::min(distance, kMaxRayDistance);
    ClosestRay ray;
    ray.mask = mask;
    impl_->b2.RayCast(&ray, toB2(origin), toB2(origin + dir * length));
    if (!ray.best) return std::nullopt;
    // The fraction is of the clamped length: 0.25 on a ray of 8 is a distance of 2.
    return RaycastHit2D{colliderOf(ray.best), fromB2(ray.point), fromB2(ray.normal), ray.fraction * length};
}

std::optional<SceneHit> Physics2DWorld::raycastScreen(Vec2 screenPos) {
    World* w = impl_->world ? impl_->world : World::current();
    Camera* cam = w ? Camera::main(*w) : nullptr;
    if (!cam) return std::nullopt;
    Vec2 p = cam->screenToWorldPoint(screenPos).xy();
    Collider2D* top = overlapPoint(p);
    if (!top) return std::nullopt;
    float z = top->transform().position().z;
    SceneHit hit;
    hit.object = top->gameObject().handle();
    hit.worldPoint = {p.x, p.y, z};
    hit.distance = 0;
    // Turns z into an integer order in thousandths: 1.5 becomes 1500. The clamp keeps the value
    // within the range of a 32-bit int.
    hit.order = int(std::lround(std::clamp(z * 1000.0f, -1e9f, 1e9f)));
    return hit;
}

void Physics2DWorld::physicsStep(float dt) {
    Impl& m = *impl_;
    m.flush();
    for (Rigidbody2D* rb : m.bodies) rb->beginStep(dt);
    m.begun.clear();
    m.b2.Step(dt, kVelocityIterations, kPositionIterations);
    // Taken before the bodies write their transforms. If something else has changed the world
    // since the flush, seenClock stays behind and the next flush still picks that change up.
    const bool synced = m.world && m.seenClock == m.world->changeClock();
    for (Rigidbody2D* rb : m.bodies) {
        rb->endStep();
        rb->pushTransform();
    }
    // The bodies' own writes are no change for the next sync to look at.
    if (synced) m.seenClock = m.world->changeClock();
    m.collectPairs();
}

// Belongs after each physicsStep(), because the next one clears the events. An enter lost that way
// is raised again while the pair touches, since it was never marked announced.
void Physics2DWorld::afterPhysicsStep() { impl_->dispatch(); }

}  // namespace eng
