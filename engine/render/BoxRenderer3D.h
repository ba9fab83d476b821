// A coloured box of `size` (world units, scaled by the transform) centred on its object,
// turned by its rotation, drawn by the RenderSystem through the main Camera3D with a simple
// light per face. raycastBoxes finds the nearest box a ray hits.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "engine/render/Camera3D.h"

namespace eng {

class GameObject;
class World;

class BoxRenderer3D : public Component {
public:
    Vec3 size{1, 1, 1};
    Color color = Color::white();
};

struct BoxHit {
    Handle<GameObject> object;
    Vec3 point;          // world point where the ray enters the box
    float distance = 0;  // along the ray
};

// The nearest active box the ray enters (a ray starting inside a box hits it at its origin).
std::optional<BoxHit> raycastBoxes(const World& world, const Ray& ray);

}  // namespace eng
