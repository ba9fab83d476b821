// Position, rotation and scale of an object relative to its parent, and the same values
// in world space. Every object has exactly one; it is reached as object.transform().
#pragma once

#include <cstdint>

#include "engine/base/Math.h"

namespace eng {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Transform* parent() const;

    // Local values, relative to the parent.
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p);
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(Quat q);
    Vec3 localEulerAngles() const { return localRotation_.toEuler(); }
    void setLocalEulerAngles(Vec3 deg) { setLocalRotation(Quat::euler(deg)); }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s);

    // World values, composed through the parent chain.
    Vec3 position() const;
    void setPosition(Vec3 p) { setLocalPosition(localFromWorld(p)); }
    Quat rotation() const;
    void setRotation(Quat q);
    Vec3 eulerAngles() const { return rotation().toEuler(); }
    void setEulerAngles(Vec3 deg) { setRotation(Quat::euler(deg)); }
    Vec3 lossyScale() const;

    // Turns about the screen normal by `degrees`, relative to the current rotation.
    void rotateZ(float degrees) { setLocalRotation(localRotation_ * Quat::axisAngle({0, 0, 1}, degrees)); }
    void translate(Vec3 d) { setPosition(position() + d); }

    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;

    // The world's change stamp (World::changeClock) of the last change to this transform or
    // to one of its ancestors, or of the last move to another parent: while it reads the
    // same, every world value here is the same, bit for bit. A set that writes the values
    // already held changes nothing, and stamps nothing.
    std::uint64_t version() const { return version_; }

    Vec3 up() const { return rotation().rotate({0, 1, 0}); }
    Vec3 right() const { return rotation().rotate({1, 0, 0}); }

private:
    friend class GameObject;
    Vec3 localFromWorld(Vec3 world) const;
    void changed();  // stamps this transform and every one below it
    static void stampTree(GameObject& o, std::uint64_t stamp);

    GameObject* owner_;  // the transform lives inside its owner
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
    std::uint64_t version_ = 0;
};

}  // namespace eng
