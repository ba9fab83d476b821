// A circle collider. Its radius, scaled by the larger of the object's x and y scale, may be
// changed at any time.
#pragma once

#include "engine/physics2d/Collider2D.h"

namespace eng {

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void setRadius(float r);

protected:
    void describe(ColliderShape2D& out) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace eng
