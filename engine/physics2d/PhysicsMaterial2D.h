// Surface response of a 2D collider: how much it grips and how much it bounces.
#pragma once

namespace eng {

struct PhysicsMaterial2D {
    float friction = 0.4f;    // 0 = ice; Box2D mixes two surfaces with sqrt(a * b)
    float bounciness = 0.0f;  // 0 = no bounce, 1 = keeps all speed; the larger of two wins
};

}  // namespace eng
