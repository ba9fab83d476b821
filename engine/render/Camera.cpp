/*
 * Maps between view pixels and world points by offsetting from the view centre and scaling by
 * pixels per unit, and picks the world's main camera.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace eng {

Vec3 Camera::screenToWorldPoint(Vec2 screen) const {
    Vec3 c = transform().position();
    float ppu = pixelsPerUnit();
    return {c.x + (screen.x - viewport_.x * 0.5f) / ppu, c.y + (screen.y - viewport_.y * 0.5f) / ppu, 0};
}

Vec2 Camera::worldToScreenPoint(Vec3 world) const {
    Vec3 c = transform().position();
    float ppu = pixelsPerUnit();
    return {(world.x - c.x) * ppu + viewport_.x * 0.5f, (world.y - c.y) * ppu + viewport_.y * 0.5f};
}

Camera* Camera::main(const World& world) {
    Camera* first = nullptr;
    for (Camera* cam : world.findObjectsOfType<Camera>()) {
        if (!cam->isActiveAndEnabled()) continue;
        if (cam->gameObject().compareTag("MainCamera")) return cam;
        if (!first) first = cam;
    }
    return first;
}

}  // namespace eng
