// A 2D rigid body. Colliders on its object and on its children belong to it. The body and
// the object's transform follow each other: after each step the transform receives the
// body's position and z rotation; when game code (or a tween) moves the transform, the body
// is moved there before the next step.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/core/Component.h"
#include "engine/base/Math.h"
#include "engine/physics2d/ContactHandlerList.h"

class b2Body;

namespace eng {

class Collider2D;
class Physics2DWorld;

enum class BodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
public:
    BodyType2D bodyType() const { return type_; }
    void setBodyType(BodyType2D type);
    bool isKinematic() const { return type_ == BodyType2D::Kinematic; }

    // A body that is not simulated neither moves nor touches anything, and queries do not
    // see its colliders (a stroke being drawn, say, before it is let go).
    bool simulated() const { return simulated_; }
    void setSimulated(bool on);

    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    float angularVelocity() const;  // degrees per second, counter-clockwise
    void setAngularVelocity(float degreesPerSecond);

    float gravityScale() const { return gravityScale_; }  // default 1
    void setGravityScale(float s);
    // The body's mass (default 1). With auto mass, the colliders' density times area.
    float mass() const;
    void setMass(float m);
    bool useAutoMass() const { return autoMass_; }
    void setUseAutoMass(bool on);
    bool freezeRotation() const { return freezeRotation_; }
    void setFreezeRotation(bool on);
    float drag() const { return drag_; }  // linear damping, default 0
    void setDrag(float d);
    float angularDrag() const { return angularDrag_; }  // default 0.05
    void setAngularDrag(float d);

    Vec2 position() const;   // the body's world position
    float rotation() const;  // the body's angle in degrees

    void addForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void addImpulse(Vec2 impulse) { addForce(impulse, ForceMode2D::Impulse); }
    void addTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    // Kinematic bodies: arrive there (at that angle) during the next step, pushing what is
    // in the way. Other bodies are placed there before the next step.
    void movePosition(Vec2 worldPosition);
    void moveRotation(float degrees);

    bool isAwake() const;
    void wakeUp();
    // Whether one of this body's colliders touches `other` (as of the last step).
    bool isTouching(const Collider2D& other) const;

protected:
    void onCreated() final;
    void onEnable() final;
    void onDisable() final;
    void onDestroy() final;

private:
    friend class Physics2DWorld;
    friend class Collider2D;

    void applySettings();           // copies the settings above into the Box2D body
    void applyMass();
    void pullTransform();           // transform -> body when game code moved it
    void pushTransform();           // body -> transform after a step
    void beginStep(float dt);       // kinematic moves
    void endStep();

    Physics2DWorld* physics_ = nullptr;
    b2Body* body_ = nullptr;  // owned by the Box2D world; destroyed in onDestroy
    BodyType2D type_ = BodyType2D::Dynamic;
    bool simulated_ = true;
    float gravityScale_ = 1;
    float mass_ = 1;
    bool autoMass_ = false;
    bool freezeRotation_ = false;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool settingsDirty_ = false;
    bool massDirty_ = false;
    Vec2 syncedPos_{std::numeric_limits<float>::quiet_NaN(), 0};  // transform at last sync
    float syncedAngle_ = 0;                                          // degrees
    std::uint64_t syncedVersion_ = ~std::uint64_t(0);  // Transform::version() then
    // The transform's version and the body's pose (x, y, sin, cos) right after the last push:
    // colliders below that have not moved since sit in the body as they were built.
    std::uint64_t pushedVersion_ = ~std::uint64_t(0);
    std::array<float, 4> pushedPose_{};
    // What the last push read from the transform and its parents, valid while the transform's
    // version is still pushedVersion_: its Euler angles, its z, and whether no parent turns it.
    Vec3 pushedEuler_;
    float pushedZ_ = 0;
    bool pushedFlat_ = false;
    // A kinematic body's pose at its last trigger query (see Physics2DWorld's trigger pairs).
    std::array<float, 4> queriedPose_{std::numeric_limits<float>::quiet_NaN(), 0, 0, 0};
    std::optional<Vec2> movePos_;
    std::optional<float> moveAngle_;
    Vec2 velocity_;                // kept here until the Box2D body exists
    float angularVelocity_ = 0;
    Vec2 velocityBeforeMove_;
    float angularBeforeMove_ = 0;
    ContactHandlerList handlers_;  // of this body's object
};

}  // namespace eng
