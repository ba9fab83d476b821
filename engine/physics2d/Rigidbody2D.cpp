/*
 * Keeps one Box2D body in step with its object's transform, in both directions. onCreated makes
 * the body disabled, and applySettings copies the stored settings into it, or only flags the work
 * while Box2D is locked. pullTransform carries moves by game code into the body and pushTransform
 * writes simulated poses back; both record the pose and version they synced, so a pushed pose is
 * not taken for a new move. beginStep turns a requested kinematic move into a temporary velocity,
 * which endStep takes back.
 */
#include "engine/physics2d/Rigidbody2D.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/physics2d/Physics2DWorldImpl.h"

namespace eng {

namespace {

b2BodyType bodyTypeOf(BodyType2D t) {
    switch (t) {
        case BodyType2D::Kinematic: return b2_kinematicBody;
        case BodyType2D::Static: return b2_staticBody;
        case BodyType2D::Dynamic: break;
    }
    return b2_dynamicBody;
}

}  // namespace

void Rigidbody2D::onCreated() {
    physics_ = world().system<Physics2DWorld>();
    if (!physics_) {
        log::warn("Rigidbody2D on '" + gameObject().name() +
                  "': the world has no Physics2DWorld; add one with world.addSystem<Physics2DWorld>()");
        return;
    }
    b2BodyDef def;
    def.type = bodyTypeOf(type_);
    Vec3 p = transform().position();
    def.position.Set(p.x, p.y);
    def.angle = transform().eulerAngles().z * kDegToRad;
    def.enabled = false;  // switched on by onEnable
    def.linearVelocity = toB2(velocity_);
    def.angularVelocity = angularVelocity_ * kDegToRad;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = physics_->impl_->b2.CreateBody(&def);
    syncedPos_ = p.xy();
    syncedAngle_ = transform().eulerAngles().z;
    physics_->impl_->bodies.push_back(this);
    ++physics_->impl_->bodiesVersion;
    // The definition above carries only type, pose and velocities. Gravity scale, damping, fixed
    // rotation and mass still wait for applySettings.
    settingsDirty_ = true;
    physics_->impl_->syncPending = true;
}

void Rigidbody2D::onEnable() { applySettings(); }
void Rigidbody2D::onDisable() { applySettings(); }

void Rigidbody2D::onDestroy() {
    if (!physics_ || !body_) return;
    auto& m = *physics_->impl_;
    // DestroyBody also destroys the fixtures attached to the body, so the colliders have to let go
    // of it first.
    for (Collider2D* c : m.colliders)
        if (c->body_ == this) c->detachFromBody();
    m.b2.DestroyBody(body_);
    body_ = nullptr;
    m.bodies.erase(std::remove(m.bodies.begin(), m.bodies.end(), this), m.bodies.end());
    // Colliders cache which body they belong to; the new version makes them look again.
    ++m.bodiesVersion;
}

void Rigidbody2D::applySettings() {
    if (!body_ || physics_->impl_->locked()) {
        settingsDirty_ = true;
        if (physics_) physics_->impl_->syncPending = true;
        return;
    }
    settingsDirty_ = false;
    ++physics_->impl_->fixturesEpoch;  // its type or its presence may change what it meets
    if (body_->GetType() != bodyTypeOf(type_)) body_->SetType(bodyTypeOf(type_));
    bool on = isActiveAndEnabled() && simulated_;
    if (body_->IsEnabled() != on) body_->SetEnabled(on);
    body_->SetGravityScale(gravityScale_);
    body_->SetFixedRotation(freezeRotation_);
    body_->SetLinearDamping(drag_);
    body_->SetAngularDamping(angularDrag_);
    // Mass comes last because Box2D recomputes it when the type or the fixed rotation changes,
    // which would overwrite a mass set by hand.
    applyMass();
}

void Rigidbody2D::applyMass() {
    massDirty_ = false;
    if (!body_ || physics_->impl_->locked()) {
        massDirty_ = true;
        if (physics_) physics_->impl_->syncPending = true;
        return;
    }
    // Starts from the mass and inertia Box2D derives from the fixtures. A mass set by hand then
    // scales the inertia by the same factor: with a derived mass of 2 and inertia of 0.5, a mass_
    // of 6 gives scale 3 and inertia 1.5. Without a derived mass the inertia stays as it is.
    body_->ResetMassData();
    if (autoMass_ || body_->GetType() != b2_dynamicBody) return;
    b2MassData md;
    body_->GetMassData(&md);
    float scale = md.mass > 0 ? mass_ / md.mass : 1.0f;
    md.mass = mass_;
    md.I *= scale;
    body_->SetMassData(&md);
}

void Rigidbody2D::pullTransform() {
    if (!body_ || transform().version() == syncedVersion_) return;
    syncedVersion_ = transform().version();
    Transform& t = transform();
    Vec2 p = t.position().xy();
    float a = t.eulerAngles().z;
    // The version also changes for edits that leave x, y and the z angle alone, such as a move in
    // depth. Stopping here keeps those from waking a sleeping body. The exact comparison works
    // because the synced values were read from the transform itself.
    if (p == syncedPos_ && a == syncedAngle_) return;
    body_->SetTransform(toB2(p), a * kDegToRad);
    body_->SetAwake(true);
    ++physics_->impl_->fixturesEpoch;
    syncedPos_ = p;
    syncedAngle_ = a;
}

namespace {

// Whether every ancestor of `t` holds the identity rotation, bit for bit. The parent's world
// rotation is then exactly Quat{} (the product of identities), so the world rotation below it
// can be composed without walking the chain and gives the same bits as Transform's own.
bool flatAbove(const Transform& t) {
    const Quat identity{};
    for (const Transform* p = t.parent(); p; p = p->parent()) {
        Quat q = p->localRotation();
        // Comparing bytes is stricter than comparing floats: a negative zero fails here, and the
        // caller then takes the general path.
        if (std::memcmp(&q, &identity, sizeof q) != 0) return false;
    }
    return true;
}

// Transform::rotation() of `t`, knowing whether flatAbove(t) holds.
Quat worldRotation(const Transform& t, bool flat) {
    if (!t.parent()) return t.localRotation();
    return flat ? Quat{} * t.localRotation() : t.rotation();
}

// Transform::setEulerAngles on `t`, knowing whether flatAbove(t) holds. A turn about z alone
// (x and y zero, of either sign) is Quat{} * axisAngle(z) in Quat::euler, as the first two
// factors multiply out to Quat{} bit for bit.
void setWorldEuler(Transform& t, bool flat, Vec3 e) {
    if (!t.parent() || !flat) {
        t.setEulerAngles(e);
        return;
    }
    const bool aboutZ = e.x == 0 && e.y == 0;
    Quat q = aboutZ ? Quat{} * Quat::axisAngle({0, 0, 1}, e.z) : Quat::euler(e);
    t.setLocalRotation(Quat{}.inverse() * q);
}

}  // namespace

void Rigidbody2D::pushTransform() {
    // A sleeping body has not been moved by the simulation, so there is nothing to write back.
    if (!body_ || !body_->IsEnabled() || body_->GetType() == b2_staticBody || !body_->IsAwake()) return;
    Transform& t = transform();
    const b2Transform& x = body_->GetTransform();
    const std::array<float, 4> pose{x.p.x, x.p.y, x.q.s, x.q.c};
    // While the transform still holds what the last push wrote, what was read from it then
    // holds too; with the body where it was, this push would write the same values again.
    const bool untouched = t.version() == pushedVersion_;
    if (untouched && std::memcmp(pose.data(), pushedPose_.data(), sizeof pose) == 0) return;
    if (!untouched) pushedFlat_ = flatAbove(t);
    const bool flat = pushedFlat_;
    Vec3 e = untouched ? pushedEuler_ : worldRotation(t, flat).toEuler();
    float z = untouched ? pushedZ_ : t.position().z;
    t.setPosition({x.p.x, x.p.y, z});
    float deg = body_->GetAngle() * kRadToDeg;
    // The body's angle keeps growing over full turns while the Euler angle need not, so only the
    // shortest difference counts. A body at 725 degrees and a transform at 3 differ by 722, which
    // leaves a turn of 2.
    float diff = std::remainder(deg - e.z, 360.0f);
    bool turned = std::fabs(diff) > 1e-4f;  // a move alone leaves the rotation be
    if (turned) {
        setWorldEuler(t, flat, {e.x, e.y, e.z + diff});
        // Reads the angle back, since the conversion through a quaternion may wrap or round it,
        // and pullTransform compares with what the transform returns.
        e = worldRotation(t, flat).toEuler();
    }
    Vec3 p = t.position();
    syncedPos_ = p.xy();
    syncedAngle_ = e.z;
    // Taken after both writes. An earlier version would make the next pullTransform examine this
    // push as if game code had moved the object.
    syncedVersion_ = t.version();
    pushedVersion_ = syncedVersion_;
    pushedPose_ = pose;
    pushedEuler_ = e;
    pushedZ_ = p.z;
}

void Rigidbody2D::beginStep(float dt) {
    if (!body_ || (!movePos_ && !moveAngle_)) return;
    // Bodies that are not kinematic jump straight to the target, as does a kinematic one when
    // there is no time to divide by. Clearing both requests here means endStep finds nothing to
    // restore.
    if (type_ != BodyType2D::Kinematic || dt <= 0) {
        body_->SetTransform(movePos_ ? toB2(*movePos_) : body_->GetPosition(),
                            moveAngle_ ? *moveAngle_ * kDegToRad : body_->GetAngle());
        body_->SetAwake(true);
        movePos_.reset();
        moveAngle_.reset();
        return;
    }
    velocityBeforeMove_ = fromB2(body_->GetLinearVelocity());
    angularBeforeMove_ = body_->GetAngularVelocity();
    // Picks the velocity that covers the distance in one step: from x = 1 to x = 1.5 with dt =
    // 0.02 it is 25 units per second. The turn below goes the short way round, so 350 to 10
    // degrees is +20, not -340.
    if (movePos_) body_->SetLinearVelocity(toB2((*movePos_ - fromB2(body_->GetPosition())) / dt));
    if (moveAngle_) body_->SetAngularVelocity(std::remainder(*moveAngle_ * kDegToRad - body_->GetAngle(), 2 * kPi) / dt);
    body_->SetAwake(true);
}

void Rigidbody2D::endStep() {
    if (!body_ || (!movePos_ && !moveAngle_)) return;
    // The requests are still set only if beginStep replaced the matching velocity, so they tell
    // which one to put back. Without this the body would go on drifting at the speed of the move.
    if (movePos_) body_->SetLinearVelocity(toB2(velocityBeforeMove_));
    if (moveAngle_) body_->SetAngularVelocity(angularBeforeMove_);
    movePos_.reset();
    moveAngle_.reset();
}

void Rigidbody2D::setBodyType(BodyType2D type) {
    if (type_ == type) return;
    type_ = type;
    applySettings();
}

void Rigidbody2D::setSimulated(bool on) {
    if (simulated_ == on) return;
    simulated_ = on;
    applySettings();
}

Vec2 Rigidbody2D::velocity() const { return body_ ? fromB2(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::setVelocity(Vec2 v) {
    // The stored value seeds the body in onCreated; once a body exists, velocity() reads Box2D's
    // own.
    velocity_ = v;
    if (!body_) return;
    body_->SetLinearVelocity(toB2(v));
    if (v != Vec2{}) body_->SetAwake(true);
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kRadToDeg : angularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float dps) {
    angularVelocity_ = dps;
    if (!body_) return;
    body_->SetAngularVelocity(dps * kDegToRad);
    if (dps != 0) body_->SetAwake(true);
}

void Rigidbody2D::setGravityScale(float s) {
    gravityScale_ = s;
    applySettings();
    // Box2D does not apply gravity to a sleeping body, so without waking it a resting body would
    // ignore the new scale.
    if (body_) body_->SetAwake(true);
}

float Rigidbody2D::mass() const {
    if (autoMass_) return body_ ? body_->GetMass() : 0.0f;
    return mass_;
}

void Rigidbody2D::setMass(float m) {
    // Written as a negation so that NaN is refused too; m <= 0 would be false for it.
    if (!(m > 0) || !std::isfinite(m)) {
        log::warn("Rigidbody2D on '" + gameObject().name() + "': mass must be positive; kept " +
                  std::to_string(mass_));
        return;
    }
    mass_ = m;
    applyMass();
}

void Rigidbody2D::setUseAutoMass(bool on) {
    autoMass_ = on;
    applyMass();
}

void Rigidbody2D::setFreezeRotation(bool on) {
    freezeRotation_ = on;
    applySettings();
}

void Rigidbody2D::setDrag(float d) {
    // Negative values become 0, and so does NaN, because std::max returns its first argument when
    // the comparison fails.
    drag_ = std::max(0.0f, d);
    applySettings();
}

void Rigidbody2D::setAngularDrag(float d) {
    angularDrag_ = std::max(0.0f, d);
    applySettings();
}

Vec2 Rigidbody2D::position() const {
    // Reads the body, so a transform moved by game code shows here only after pullTransform has
    // run.
    return body_ ? fromB2(body_->GetPosition()) : transform().position().xy();
}

float Rigidbody2D::rotation() const {
    return body_ ? body_->GetAngle() * kRadToDeg : transform().eulerAngles().z;
}

void Rigidbody2D::addForce(Vec2 force, ForceMode2D mode) {
    if (!body_ || type_ != BodyType2D::Dynamic) return;
    // An impulse changes the velocity at once, by 2 for an impulse of 4 on a mass of 2, while a
    // force acts over the time of the step.
    if (mode == ForceMode2D::Impulse) body_->ApplyLinearImpulseToCenter(toB2(force), true);
    else body_->ApplyForceToCenter(toB2(force), true);
}

void Rigidbody2D::addTorque(float torque, ForceMode2D mode) {
    if (!body_ || type_ != BodyType2D::Dynamic) return;
    if (mode == ForceMode2D::Impulse) body_->ApplyAngularImpulse(torque, true);
    else body_->ApplyTorque(torque, true);
}

// Only records the target for beginStep; a second call before then replaces the first.
void Rigidbody2D::movePosition(Vec2 p) { movePos_ = p; }
void Rigidbody2D::moveRotation(float degrees) { moveAngle_ = degrees; }

bool Rigidbody2D::isAwake() const { return body_ && body_->IsAwake(); }
void Rigidbody2D::wakeUp() {
    if (body_) body_->SetAwake(true);
}

bool Rigidbody2D::isTouching(const Collider2D& other) const {
    if (!physics_) return false;
    // Pairs are ordered by creation, so this body's collider may be on either side. Trigger pairs
    // count as well as solid ones.
    for (const auto& p : physics_->impl_->touching)
        if ((p.a == &other && p.b->body_ == this) || (p.b == &other && p.a->body_ == this)) return true;
    return false;
}

}  // namespace eng
