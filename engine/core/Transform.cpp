/*
 * Stores local values and works out world values on demand by recursing up the parent chain, so a
 * read costs one step per ancestor. Each setter that changes something stamps the whole subtree
 * through changed(), because a parent's change alters the world values of everything below it.
 */
#include "engine/core/Transform.h"

#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace eng {

namespace {

// Bits, not values: -0 and 0 compose into different world values.
template <class T>
bool sameBits(const T& a, const T& b) {
    // A NaN with unchanged bits also counts as equal here, whereas == would stamp it on every set.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

void Transform::changed() { stampTree(*owner_, owner_->world().nextChangeStamp()); }

void Transform::stampTree(GameObject& o, std::uint64_t stamp) {
    o.transform().version_ = stamp;
    for (std::size_t i = 0; i < o.childCount(); ++i) stampTree(o.child(i), stamp);
}

void Transform::setLocalPosition(Vec3 p) {
    if (sameBits(p, localPosition_)) return;
    localPosition_ = p;
    changed();
}

void Transform::setLocalRotation(Quat q) {
    if (sameBits(q, localRotation_)) return;
    localRotation_ = q;
    changed();
}

void Transform::setLocalScale(Vec3 s) {
    if (sameBits(s, localScale_)) return;
    localScale_ = s;
    changed();
}

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

Vec3 Transform::position() const {
    Transform* p = parent();
    return p ? p->transformPoint(localPosition_) : localPosition_;
}

Vec3 Transform::localFromWorld(Vec3 world) const {
    Transform* p = parent();
    return p ? p->inverseTransformPoint(world) : world;
}

Quat Transform::rotation() const {
    Transform* p = parent();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(Quat q) {
    Transform* p = parent();
    // World rotation is parent * local, so the parent's inverse goes on the left.
    setLocalRotation(p ? p->rotation().inverse() * q : q);
}

Vec3 Transform::lossyScale() const {
    Transform* p = parent();
    // Multiplies axis by axis and ignores rotation, so it is inexact for a rotated child under an
    // unevenly scaled parent.
    return p ? Vec3::scale(p->lossyScale(), localScale_) : localScale_;
}

Vec3 Transform::transformPoint(Vec3 local) const {
    // Scale, then rotate, then move: (1,0,0) with scale 2, a half turn about z and position
    // (5,0,0) gives (2,0,0), (-2,0,0), (3,0,0).
    Vec3 inParent = localRotation_.rotate(Vec3::scale(local, localScale_)) + localPosition_;
    Transform* p = parent();
    return p ? p->transformPoint(inParent) : inParent;
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    Transform* p = parent();
    Vec3 inParent = p ? p->inverseTransformPoint(world) : world;
    Vec3 v = localRotation_.inverse().rotate(inParent - localPosition_);
    // An axis scaled to zero cannot be inverted; it yields 0 instead of infinity or NaN.
    auto safeDiv = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {safeDiv(v.x, localScale_.x), safeDiv(v.y, localScale_.y), safeDiv(v.z, localScale_.z)};
}

}  // namespace eng
