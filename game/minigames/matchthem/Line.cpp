#include "game/minigames/matchthem/Line.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"

namespace game {

void Line::onCreated() {
    _lineRender = gameObject().getComponent<eng::LineRenderer>();
    _collider2d = gameObject().getComponent<eng::EdgeCollider2D>();
    _rigidbody = gameObject().getComponent<eng::Rigidbody2D>();
}

void Line::Init() {
    if (!_lineRender) onCreated();  // the template may add this component before the others
    if (_lineRender) _lineRender->setPositionCount(0);
    if (_collider2d) {
        _collider2d->setPoints(_pointColliders);
        _collider2d->setEnabled(false);
    }
}

void Line::AddPoint(eng::Vec3 point) {
    if (eng::Vec3::distance(_lastPoint, point) < kMinPointSpacing) return;
    _lastPoint = point;
    // `point` is a world point; kept in the line's own space, so the picture and the collider move with its body.
    eng::Vec3 local = gameObject().transform().inverseTransformPoint(point);
    if (_lineRender) _lineRender->addPoint(local);
    _pointColliders.push_back(local.xy());
    if (!_collider2d) return;
    _collider2d->setPoints(_pointColliders);
    if (_pointColliders.size() >= 2) _collider2d->setEnabled(true);
}

void Line::Release() {
    if (_rigidbody) _rigidbody->setSimulated(true);
}

bool Line::HasCollider() const { return _collider2d && _collider2d->enabled(); }

}  // namespace game
