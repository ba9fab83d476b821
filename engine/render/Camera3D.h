// A perspective camera for the small 3D scenes: placed and turned by its object's
// transform, looking along its forward axis (+z rotated by the transform), y up, with a
// vertical field of view in degrees. Screen points are view pixels (bottom-left, y up).
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/base/Math.h"

namespace eng {

class World;

struct Ray {
    Vec3 origin;
    Vec3 direction;  // unit length
    Vec3 at(float t) const { return origin + direction * t; }
};

class Camera3D : public Component {
public:
    float fieldOfView = 60;   // vertical, degrees
    float nearPlane = 0.05f;  // world units
    Color backgroundColor = Color::rgb(0x1E2233);

    Vec2 viewportSize() const { return viewport_; }
    void setViewportSize(Vec2 px) { viewport_ = px; }

    // The ray from the eye through a view pixel.
    Ray screenRay(Vec2 screen) const;
    // The view pixel of a world point and its depth along the forward axis; nothing when
    // the point is behind the near plane.
    std::optional<Vec3> worldToScreen(Vec3 world) const;

    // The first active Camera3D of the world, or null.
    static Camera3D* main(const World& world);

private:
    Vec2 viewport_{540, 960};
};

}  // namespace eng
