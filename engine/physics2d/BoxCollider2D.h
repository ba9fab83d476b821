// A rectangle collider: `size` in the object's own units, centred on the offset.
#pragma once

#include "engine/physics2d/Collider2D.h"

namespace eng {

class BoxCollider2D : public Collider2D {
public:
    Vec2 size() const { return size_; }
    void setSize(Vec2 s);

protected:
    void describe(ColliderShape2D& out) const override;

private:
    Vec2 size_{1, 1};
};

}  // namespace eng
