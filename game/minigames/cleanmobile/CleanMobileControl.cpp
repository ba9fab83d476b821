/*
 * Turns a held pointer into cleaning marks and decides when the level is won. Init must run first,
 * because update ignores input until Init has set the active flag. While the pointer rubs, update
 * stamps marks and on even frames asks IsDone about the shown checkpoints. Clean then clears that
 * same flag before reporting, so a win is reported once per Init.
 */
#include "game/minigames/cleanmobile/CleanMobileControl.h"

#include "engine/base/Math.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleBurst.h"
#include "game/minigames/cleanmobile/Checkpoint.h"

namespace game {

void CleanMobileControl::onCreated() { _camera = eng::Camera::main(world()); }

void CleanMobileControl::Init(int level, LevelResult result) {
    _result = std::move(result);
    gameObject().setActive(true);
    _isActive = true;
    int count = int(_allLevels.size());
    if (count == 0) return;
    shown_ = _allLevels[eng::wrapIndex(level, count)];
    shownCheckPoints_.clear();
    if (auto* o = shown_.get()) {
        o->setActive(true);
        for (auto& c : _checkPoints)
            if (c && c->gameObject().isChildOf(*o)) shownCheckPoints_.push_back(c);
    }
}

bool CleanMobileControl::IsDone() const {
    for (auto& c : shownCheckPoints_)
        if (c && !c->IsDone()) return false;
    return true;
}

void CleanMobileControl::update() {
    eng::Input& input = world().input();
    if (!_isActive || !input.getMouseButton(0)) return;
    // No camera may have been found at creation, so the lookup is repeated until one turns up.
    if (!_camera) _camera = eng::Camera::main(world());
    auto* physics = world().system<eng::Physics2DWorld>();
    if (!_camera || !physics) return;
    eng::Vec3 p = _camera->screenToWorldPoint(input.mousePosition());
    if (auto hit = physics->raycast(p.xy(), {0, 0}, 0, _layerMobile)) {
        eng::Vec3 h{hit->point.x, hit->point.y, 0};
        if (eng::Vec3::distance(_lastPoint, h) >= kMinMarkSpacing) Stamp(h);
    }
    if (world().clock().frameCount() % 2 == 0 && IsDone()) Clean();
}

void CleanMobileControl::Stamp(eng::Vec3 at) {
    _lastPoint = at;
    if (!_maskSample) return;
    _maskSample(world(), gameObject()).transform().setPosition(at);
    ++marks_;
}

void CleanMobileControl::Clean() {
    _isActive = false;
    // Init does not reset fxPlayed_, so a later win on the same component reports its result
    // without the burst.
    if (auto* fx = _fxDone.get(); fx && !fxPlayed_) {
        fxPlayed_ = true;
        // Activation comes before play because the burst sits on an inactive object; it also sets
        // off DirtFade there.
        fx->gameObject().setActive(true);
        fx->play();
    }
    _result.win();
}

}  // namespace game
