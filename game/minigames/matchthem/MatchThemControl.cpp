/*
 * Runs the drawing and the win of the match-them game. Each active frame, update() does one of
 * three things with the shared _curLine: extends it, releases it together with the balls, or
 * destroys it. Init comes first, since it shows a layout and collects the balls to release;
 * ShowWin, called from a ball's collision, ends the input.
 */
#include "game/minigames/matchthem/MatchThemControl.h"

#include "engine/base/Math.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "engine/render/Camera.h"
#include "game/minigames/matchthem/Line.h"
#include "game/minigames/matchthem/LoveBall.h"

namespace game {

void MatchThemControl::onCreated() { _camera = eng::Camera::main(world()); }

void MatchThemControl::Init(int level, LevelResult result) {
    _result = std::move(result);
    gameObject().setActive(true);
    _isActive = true;
    int count = int(_allLevels.size());
    if (count > 0) {
        shown_ = _allLevels[eng::wrapIndex(level, count)];
        if (auto* o = shown_.get()) o->setActive(true);
    }
    _loveBalls.clear();
    gameObject().getComponentsInChildren<LoveBall>(_loveBalls);
}

void MatchThemControl::update() {
    if (!_isActive) return;
    eng::Input& input = world().input();
    if (input.getMouseButton(0)) Draw(input.mousePosition());
    else if (input.getMouseButtonUp(0)) LetGo();
    else DropLine();
}

void MatchThemControl::Draw(eng::Vec2 screenPoint) {
    if (!_camera) _camera = eng::Camera::main(world());
    auto* physics = world().system<eng::Physics2DWorld>();
    if (!_camera || !physics) return;
    eng::Vec3 p = _camera->screenToWorldPoint(screenPoint);
    // A ray of zero length asks what lies at the point itself.
    if (auto hit = physics->raycast(p.xy(), {0, 0}, 0); hit && hit->collider) return;
    // The line is made at the first free point, so a press that stays over colliders leaves
    // nothing to release and the balls keep hanging.
    if (!_curLine) {
        if (!_lineSample) return;
        _curLine = &_lineSample(gameObject());
        _curLine->Init();
    }
    _curLine->AddPoint({p.x, p.y, 0});
}

void MatchThemControl::LetGo() {
    if (!_curLine) return;
    _curLine->Release();
    for (LoveBall* ball : _loveBalls) ball->ActivePhysic();
    _curLine = nullptr;
}

void MatchThemControl::DropLine() {
    if (!_curLine) return;
    _curLine->gameObject().destroy();
    _curLine = nullptr;
}

void MatchThemControl::ShowWin(eng::Vec3 point) {
    if (!_isActive) return;
    // Cleared before the callback, so a second contact cannot report another win.
    _isActive = false;
    if (_fxWin) _fxWin(gameObject(), point);
    _result.win();
}

}  // namespace game
