// One drawn line of the match-them game: a line renderer, an edge collider (two-sided) whose
// points follow the drawn points, and a rigid body that is not simulated while the finger
// draws, so neither queries nor balls see the line until it is let go.
//
// A point closer than kMinPointSpacing to the last one kept is dropped (the last point
// starts at the origin, so a first point near the origin is dropped too). The collider is
// switched on only once the line has two points: an edge needs two ends, and a tap or a
// short stroke near the origin leaves fewer.
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/physics2d/Fwd.h"
#include "engine/render/Fwd.h"

namespace game {

class Line : public eng::Component {
public:
    static constexpr float kMinPointSpacing = 0.15f;

    void Init();
    void AddPoint(eng::Vec3 point);  // a world point
    // From now on the line is a physical body.
    void Release();

    const std::vector<eng::Vec2>& Points() const { return _pointColliders; }
    bool HasCollider() const;

protected:
    void onCreated() override;

private:
    eng::LineRenderer* _lineRender = nullptr;
    eng::EdgeCollider2D* _collider2d = nullptr;
    eng::Rigidbody2D* _rigidbody = nullptr;
    eng::Vec3 _lastPoint;
    std::vector<eng::Vec2> _pointColliders;
};

}  // namespace game
