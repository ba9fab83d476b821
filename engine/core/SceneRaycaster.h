// What the pointer event system asks when no UI element is under the pointer: the nearest
// scene object that takes pointer events at a screen point. The 2D and 3D physics systems
// implement it over their colliders; the event system asks every world system that does.
#pragma once

#include <optional>

#include "engine/base/Handle.h"
#include "engine/base/Math.h"

namespace eng {

class GameObject;

struct SceneHit {
    Handle<GameObject> object;
    Vec3 worldPoint;       // where the pointer meets the object
    float distance = 0;    // from the camera; 2D hits use 0 and sort by `order`
    int order = 0;         // higher wins among hits at the same distance
};

class SceneRaycaster {
public:
    virtual ~SceneRaycaster() = default;
    virtual std::optional<SceneHit> raycastScreen(Vec2 screenPos) = 0;
};

}  // namespace eng
