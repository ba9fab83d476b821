/*
 * Plays one round, driven by polling the pointer each frame. Init picks the layout, stores the
 * result callbacks and arms the game, so _allLevels must be filled before it. From then on update
 * turns the pointer into a world point, asks the physics world what lies there and calls PickUp or
 * End. _isActive decides whether update runs at all, and _plug whether it looks for the plug or
 * for walls and socket.
 */
#include "game/minigames/chargethephone/ChargeThePhoneControl.h"

#include "engine/base/Math.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "game/audio/HapticManager.h"

namespace game {

void ChargeThePhoneControl::onCreated() { _camera = eng::Camera::main(world()); }

void ChargeThePhoneControl::Init(int level, LevelResult result) {
    _result = std::move(result);
    gameObject().setActive(true);
    int count = int(_allLevels.size());
    if (count == 0) return;
    // The counter may exceed the number of layouts: with 3 of them, level 4 shows index 1.
    shown_ = _allLevels[eng::wrapIndex(level, count)];
    if (auto* o = shown_.get()) {
        o->setActive(true);
        // Each layout brings its own cable, laid up to its plug.
        if (!_lineRender) _lineRender = o->getComponentInChildren<eng::LineRenderer>();
    }
    _isActive = true;
}

void ChargeThePhoneControl::update() {
    eng::Input& input = world().input();
    if (!_isActive || !input.getMouseButton(0)) return;
    if (!_camera) _camera = eng::Camera::main(world());
    auto* physics = world().system<eng::Physics2DWorld>();
    if (!_camera || !physics) return;
    eng::Vec3 p = _camera->screenToWorldPoint(input.mousePosition());
    // A ray of zero length asks only about the point under the finger.
    if (auto hit = physics->raycast(p.xy(), {0, 0}, 0); hit && hit->collider) {
        eng::GameObject& o = hit->collider->gameObject();
        if (!_plug) {
            if (o.compareTag(kPlugTag)) PickUp(o);
        } else if (o.compareTag(kWallTag)) {
            End(false);
        } else if (o.compareTag(kSocketTag)) {
            End(true);
        }
    }
    if (_plug) {
        _plug->setPosition({p.x, p.y - kPlugBelowFinger, 0});
        AddPoint({p.x, p.y, 0});  // also on the frame that ended the game
    }
}

void ChargeThePhoneControl::PickUp(eng::GameObject& plug) {
    _plug = &plug.transform();
    // The plug's box reaches 0.35 above its centre but hangs only 0.3 below the finger, so left on
    // it would still be under the finger.
    if (auto* box = plug.getComponent<eng::BoxCollider2D>()) box->setEnabled(false);
}

void ChargeThePhoneControl::End(bool won) {
    // Cleared before the result is reported, so a callback that calls Init again leaves the new
    // round active.
    _isActive = false;
    if (won) _result.win();
    else _result.lose();
    if (auto* haptics = HapticManager::I()) haptics->PlayHaptic(won ? HapticPreset::Success : HapticPreset::Failure);
}

void ChargeThePhoneControl::AddPoint(eng::Vec3 newPoint) {
    // Measured from the last stored point, so slow moves add up: after 0.1 nothing is stored, at
    // 0.2 a point is.
    if (!_lineRender || eng::Vec3::distance(_lastPointDraw, newPoint) < kMinPointSpacing) return;
    _lastPointDraw = newPoint;
    _lineRender->addPoint(newPoint);
}

}  // namespace game
