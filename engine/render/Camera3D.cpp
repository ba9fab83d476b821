/*
 * Projects between the screen and the world in perspective, with one focal length in pixels
 * serving both directions, and picks the main camera.
 */
#include "engine/render/Camera3D.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace eng {

namespace {
// The distance at which the view height spans the vertical field of view: 60 degrees and 960
// pixels give about 831.
float focalPixels(float fovDegrees, float viewHeight) {
    return viewHeight * 0.5f / std::tan(fovDegrees * 0.5f * kDegToRad);
}
}  // namespace

Ray Camera3D::screenRay(Vec2 screen) const {
    Quat q = transform().rotation();
    float f = focalPixels(fieldOfView, viewport_.y);
    Vec3 local{screen.x - viewport_.x * 0.5f, screen.y - viewport_.y * 0.5f, f};
    return {transform().position(), q.rotate(local).normalized()};
}

std::optional<Vec3> Camera3D::worldToScreen(Vec3 world) const {
    Vec3 local = transform().rotation().inverse().rotate(world - transform().position());
    // Tested before the divisions by local.z; with a positive nearPlane, points behind the camera
    // end here too.
    if (local.z < nearPlane) return std::nullopt;
    float f = focalPixels(fieldOfView, viewport_.y);
    // z carries the depth in front of the camera in world units, not pixels.
    return Vec3{viewport_.x * 0.5f + local.x * f / local.z, viewport_.y * 0.5f + local.y * f / local.z, local.z};
}

Camera3D* Camera3D::main(const World& world) {
    for (Camera3D* cam : world.findObjectsOfType<Camera3D>())
        if (cam->isActiveAndEnabled()) return cam;
    return nullptr;
}

}  // namespace eng
