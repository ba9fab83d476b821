/*
 * Keeps one collider's Box2D fixtures in step with its object's transform, layer and settings.
 * Most setters only mark the shape dirty; sync later picks the host, either the Rigidbody2D found
 * above the object or a static body of its own, and rebuild turns the outline from describe into
 * fixtures there. Outlines are stored in the host's frame, so an object moving together with its
 * body needs no rebuild, and sync uses versions and poses to notice that cheaply. Changes to
 * fixtures, their layer or the own body's pose raise fixturesEpoch.
 */
#include "engine/physics2d/Collider2D.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Physics2DWorldImpl.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/platform/Log.h"

namespace eng {

namespace {

// How far a probe point may drift in the host's frame before the shape is rebuilt.
constexpr float kFrameTolerance = 1e-4f;
constexpr float kMinEdgeLength = 0.005f;

std::string describeOwner(const Collider2D& c, const char* what) {
    return std::string(what) + " on '" + c.gameObject().name() + "'";
}

}  // namespace

GameObject& Collision2D::gameObject() const { return collider->gameObject(); }
Rigidbody2D* Collision2D::rigidbody() const { return collider->attachedRigidbody(); }

// Without a physics world the collider stays inert: physics_ is null, so onEnable never registers
// it.
void Collider2D::onCreated() {
    physics_ = world().system<Physics2DWorld>();
    if (!physics_) {
        log::warn(describeOwner(*this, "Collider2D") +
                  ": the world has no Physics2DWorld; add one with world.addSystem<Physics2DWorld>()");
        return;
    }
    serial_ = physics_->impl_->nextSerial++;
}

// Only sets flags, so several changes before the next sync cost a single rebuild.
void Collider2D::markShapeDirty() {
    shapeDirty_ = true;
    if (physics_) physics_->impl_->syncPending = true;
}

void Collider2D::onEnable() {
    if (!physics_) return;
    inPhysics_ = true;
    markShapeDirty();
    linkedTree_ = ~std::uint64_t(0);  // look the body up again
    physics_->impl_->colliders.push_back(this);
}

void Collider2D::onDisable() {
    if (!inPhysics_) return;
    auto& m = *physics_->impl_;
    inPhysics_ = false;
    m.purge(*this);
    // Must come before the host is destroyed or forgotten, because dropFixtures finds it through
    // body_ and ownBody_.
    dropFixtures();
    if (ownBody_) {
        m.b2.DestroyBody(ownBody_);
        ownBody_ = nullptr;
    }
    body_ = nullptr;
    m.colliders.erase(std::remove(m.colliders.begin(), m.colliders.end(), this), m.colliders.end());
}

void Collider2D::onDestroy() {}

void Collider2D::setTrigger(bool on) {
    if (trigger_ == on) return;
    trigger_ = on;
    markShapeDirty();
}

void Collider2D::setOffset(Vec2 o) {
    if (offset_ == o) return;
    offset_ = o;
    markShapeDirty();
}

// Friction and bounciness are written straight to the fixtures, with no rebuild. Box2D contacts
// that already exist keep the values they were mixed with.
void Collider2D::setMaterial(PhysicsMaterial2D m) {
    material_ = m;
    for (b2Fixture* f : fixtures_) {
        f->SetFriction(m.friction);
        f->SetRestitution(m.bounciness);
    }
}

void Collider2D::setDensity(float d) {
    // Written as a negated test so that NaN is refused along with negative values.
    if (!(d >= 0) || density_ == d) return;
    density_ = d;
    markShapeDirty();
}

b2Body* Collider2D::hostBody() const { return body_ ? body_->body_ : ownBody_; }

void Collider2D::dropFixtures() {
    auto& m = *physics_->impl_;
    if (listedSensor_) {
        m.sensors.erase(std::remove(m.sensors.begin(), m.sensors.end(), this), m.sensors.end());
        listedSensor_ = false;
    }
    if (!fixtures_.empty()) ++m.fixturesEpoch;
    b2Body* host = hostBody();
    if (host) {
        if (m.locked()) m.forgetSolid(*this);  // their contacts end unheard when destroyed
        for (b2Fixture* f : fixtures_) {
            // Box2D does not allow a fixture to be destroyed while its world is stepping, so it is
            // queued in doomed instead.
            if (m.locked()) {
                f->GetUserData().pointer = 0;  // invisible until it is destroyed after the step
                physics_->impl_->doomed.push_back(f);
            } else {
                host->DestroyFixture(f);
            }
        }
        // Losing fixtures changes the mass of a Rigidbody2D, while the collider's own static body
        // has none to update.
        if (body_ && !fixtures_.empty()) {
            body_->massDirty_ = true;
            m.syncPending = true;
        }
    }
    fixtures_.clear();
}

void Collider2D::detachFromBody() {
    dropFixtures();
    body_ = nullptr;
    markShapeDirty();
}

// Only position and z rotation go to the body; scale is already worked into the fixture points by
// rebuild.
void Collider2D::syncOwnBody() {
    Transform& t = transform();
    Vec2 p = t.position().xy();
    float a = t.eulerAngles().z;
    if (p == ownSyncedPos_ && a == ownSyncedAngle_) return;
    ownBody_->SetTransform(toB2(p), a * kDegToRad);
    ++physics_->impl_->fixturesEpoch;
    ownSyncedPos_ = p;
    ownSyncedAngle_ = a;
}

// The origin and the two unit points pin down the whole 2D mapping from object to host: shift,
// rotation, scale and skew. If x scale goes from 1 to 2 on an unrotated object at its body's
// origin, probe (1, 0) lands on (2, 0), far beyond the tolerance.
bool Collider2D::frameChanged() {
    b2Body* host = hostBody();
    const Vec2 probes[3] = {{0, 0}, {1, 0}, {0, 1}};
    bool changed = false;
    for (std::size_t i = 0; i < 3; ++i) {
        Vec3 w = transform().transformPoint(Vec3(probes[i]));
        Vec2 local = fromB2(host->GetLocalPoint(b2Vec2(w.x, w.y)));
        if (Vec2::distance(local, builtFrame_[i]) > kFrameTolerance) changed = true;
    }
    return changed;
}

namespace {
std::array<float, 4> poseOf(const b2Body& b) {
    const b2Transform& x = b.GetTransform();
    return {x.p.x, x.p.y, x.q.s, x.q.c};
}
}  // namespace

bool Collider2D::hostUnmoved() const {
    std::array<float, 4> now = poseOf(*hostBody());
    // Compares bits, not values. A needless mismatch, such as 0 against -0, merely sends sync on
    // to the frameChanged test.
    return std::memcmp(now.data(), frameHost_.data(), sizeof now) == 0;
}

// The body wrote its new pose into its transform after the step, and that write is the last
// change to this collider's chain: the shape sits in the body where it was built.
bool Collider2D::movedWithBody(std::uint64_t version) const {
    if (!body_ || version != body_->pushedVersion_) return false;
    std::array<float, 4> now = poseOf(*body_->body_);
    return std::memcmp(now.data(), body_->pushedPose_.data(), sizeof now) == 0;
}

// Version and host pose are saved as a pair; the next sync may skip the probes only if both still
// match.
void Collider2D::noteFrameKept() {
    frameVersion_ = transform().version();
    frameHost_ = poseOf(*hostBody());
}

void Collider2D::sync() {
    if (!inPhysics_) return;
    auto& m = *physics_->impl_;
    // Walking up the hierarchy is repeated only after the object tree or the set of bodies has
    // changed.
    if (linkedTree_ != world().liveVersion() || linkedBodies_ != m.bodiesVersion) {
        linked_ = m.bodyAbove(gameObject());
        linkedTree_ = world().liveVersion();
        linkedBodies_ = m.bodiesVersion;
    }
    Rigidbody2D* rb = linked_;
    // A new host means the old fixtures sit on the wrong body, so they go first, while hostBody
    // still returns that body.
    if (rb != body_ || (rb && ownBody_)) {
        dropFixtures();
        if (ownBody_) {
            m.b2.DestroyBody(ownBody_);
            ownBody_ = nullptr;
        }
        body_ = rb;
        shapeDirty_ = true;
    }
    if (!body_ && !ownBody_) {
        b2BodyDef def;
        def.type = b2_staticBody;
        ownBody_ = m.b2.CreateBody(&def);
        // NaN equals nothing, so the first syncOwnBody cannot take its early return and places the
        // new body.
        ownSyncedPos_ = {std::numeric_limits<float>::quiet_NaN(), 0};
        frameVersion_ = ~std::uint64_t(0);
        shapeDirty_ = true;
    }
    // While the transform's version is the one of the last sync, the own body is where it
    // belongs, and with the host unmoved too the frame is as it was.
    const std::uint64_t version = transform().version();
    const bool unmoved = version == frameVersion_;
    if (ownBody_ && !unmoved) syncOwnBody();
    const bool kept = (unmoved && hostUnmoved()) || movedWithBody(version);
    // The probes are measured against the host, so this runs after syncOwnBody has moved it, and
    // only when neither shortcut proves the frame unchanged.
    if (!shapeDirty_ && !kept && frameChanged()) shapeDirty_ = true;
    if (shapeDirty_) {
        rebuild();
    } else if (builtLayer_ != gameObject().layer()) {
        builtLayer_ = gameObject().layer();
        for (b2Fixture* f : fixtures_) f->Refilter();
        ++m.fixturesEpoch;
    }
    if (!kept || !unmoved) noteFrameKept();
}

void Collider2D::rebuild() {
    dropFixtures();
    shapeDirty_ = false;
    builtLayer_ = gameObject().layer();
    b2Body* host = hostBody();
    Transform& t = transform();
    // Goes through world space into the host's frame, because Box2D bodies know no scale: it has
    // to be in the points themselves.
    auto toBody = [&](Vec2 local) {
        Vec3 w = t.transformPoint(Vec3(local));
        return host->GetLocalPoint(b2Vec2(w.x, w.y));
    };
    const Vec2 probes[3] = {{0, 0}, {1, 0}, {0, 1}};
    for (std::size_t i = 0; i < 3; ++i) builtFrame_[i] = fromB2(toBody(probes[i]));

    // Cleared first because shape_ is reused: a describe that sets nothing then leaves no shape
    // instead of the previous one.
    shape_.kind = ColliderShape2D::Kind::None;
    shape_.points.clear();
    describe(shape_);

    b2FixtureDef def;
    def.density = density_;
    def.friction = material_.friction;
    def.restitution = material_.bounciness;
    def.isSensor = trigger_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    auto add = [&](const b2Shape& s) {
        def.shape = &s;
        fixtures_.push_back(host->CreateFixture(&def));
    };

    switch (shape_.kind) {
        case ColliderShape2D::Kind::None: break;
        case ColliderShape2D::Kind::Circle: {
            Vec3 s = t.lossyScale();
            // A circle cannot become an ellipse, so the larger scale wins: radius 0.5 with scale
            // (2, -3) gives 1.5. Zero, NaN and infinite results make no fixture.
            float r = shape_.radius * std::max(std::fabs(s.x), std::fabs(s.y));
            if (!(r > 0) || !std::isfinite(r)) break;
            b2CircleShape c;
            c.m_p = toBody(shape_.center);
            c.m_radius = r;
            add(c);
            break;
        }
        case ColliderShape2D::Kind::Polygon: {
            std::vector<Vec2> pts;
            pts.reserve(shape_.points.size());
            for (Vec2 p : shape_.points) pts.push_back(fromB2(toBody(p)));
            // Checked after scaling, since a sound outline can collapse, for instance when one
            // scale is zero. The copy into v has no count check of its own and depends on this
            // one.
            if (auto why = PolygonCollider2D::whyInvalid(pts)) {
                log::error(describeOwner(*this, "Collider") + ": " + *why + " after scaling; it has no shape");
                break;
            }
            b2Vec2 v[b2_maxPolygonVertices];
            for (std::size_t i = 0; i < pts.size(); ++i) v[i] = toB2(pts[i]);
            b2PolygonShape poly;
            poly.Set(v, int32(pts.size()));
            add(poly);
            break;
        }
        case ColliderShape2D::Kind::Edges: {
            if (shape_.points.size() < 2) break;
            b2Vec2 prev = toBody(shape_.points[0]);
            for (std::size_t i = 1; i < shape_.points.size(); ++i) {
                b2Vec2 cur = toBody(shape_.points[i]);
                // prev stays put on a skip, so tiny steps add up: points at 0, 0.003 and 0.006
                // give one edge from 0 to 0.006.
                if (b2Distance(prev, cur) < kMinEdgeLength) continue;
                b2EdgeShape e;
                e.SetTwoSided(prev, cur);
                add(e);
                prev = cur;
            }
            break;
        }
    }
    if (body_) body_->massDirty_ = true;
    auto& m = *physics_->impl_;
    if (!fixtures_.empty()) ++m.fixturesEpoch;
    if (trigger_ && !fixtures_.empty() && !listedSensor_) {
        m.sensors.push_back(this);
        listedSensor_ = true;
    }
}

bool Collider2D::overlapPoint(Vec2 p) const {
    if (!inPhysics_) return false;
    // Brings fixtures up to date first, so a transform changed earlier in the frame counts.
    physics_->syncTransforms();
    for (b2Fixture* f : fixtures_) {
        // Box2D's TestPoint is false for edges, which have no inside, so a point counts when it is
        // near enough to the segment.
        if (f->GetType() == b2Shape::e_edge) {
            const auto* e = static_cast<const b2EdgeShape*>(f->GetShape());
            Vec2 a = fromB2(f->GetBody()->GetWorldPoint(e->m_vertex1));
            Vec2 b = fromB2(f->GetBody()->GetWorldPoint(e->m_vertex2));
            Vec2 ab = b - a;
            float len2 = ab.sqrLength();
            // Clamping keeps the nearest point on the segment: for a (0, 0), b (4, 0) and p (5,
            // 1), 20 / 16 = 1.25 becomes 1, which is b. A zero-length edge uses a.
            float u = len2 > 0 ? std::clamp(Vec2::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
            if (Vec2::distance(p, a + ab * u) <= Physics2DWorld::kEdgePointRadius) return true;
        } else if (f->TestPoint(toB2(p))) {
            return true;
        }
    }
    return false;
}

bool Collider2D::isTouching(const Collider2D& other) const {
    return physics_ && physics_->impl_->findTouching(*this, other) != nullptr;
}

}  // namespace eng
