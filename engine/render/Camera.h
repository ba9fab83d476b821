// The world camera: orthographic, looking down -z at its object's x/y position, showing
// `orthographicSize` world units above and below its centre (5 by default) on the game's
// portrait view. Converts between view pixels (origin bottom left, y up, as Input reports
// them) and world points.
#pragma once

#include "engine/core/Component.h"
#include "engine/base/Math.h"

namespace eng {

class World;

class Camera : public Component {
public:
    static constexpr float kDefaultHalfHeight = 5.0f;

    float orthographicSize = kDefaultHalfHeight;
    Color backgroundColor = Color::rgb(0x1E2233);

    // The view the camera renders into, in pixels; the display keeps it current.
    Vec2 viewportSize() const { return viewport_; }
    void setViewportSize(Vec2 px) { viewport_ = px; }

    float halfWidth() const { return orthographicSize * viewport_.x / viewport_.y; }
    float pixelsPerUnit() const { return viewport_.y / (2 * orthographicSize); }

    Vec3 screenToWorldPoint(Vec2 screen) const;  // z of the result is 0
    Vec2 worldToScreenPoint(Vec3 world) const;

    // The first active camera of the world (tagged "MainCamera" preferred), or null.
    static Camera* main(const World& world);

private:
    Vec2 viewport_{540, 960};
};

}  // namespace eng
