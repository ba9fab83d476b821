/*
 * Plays a pattern, then records the dots the player drags across as a string of digits and
 * compares it with that pattern. Init picks the level and starts the routine, which raises
 * _isActive at its end and so opens the input. _curLockDot is the open end of the path, and
 * _curDrawPass grows by one number with each dot selected.
 */
#include "game/minigames/lock/LockControl.h"

#include "engine/base/Math.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/minigames/lock/LockDot.h"

namespace game {

void LockControl::onCreated() { _camera = eng::Camera::main(world()); }

void LockControl::Init(int level, LevelResult result) {
    _result = std::move(result);
    gameObject().setActive(true);
    int count = int(_levels.size());
    // A level past the last pattern starts over: with 3 patterns, level 4 shows pattern 1.
    _levelID = count > 0 ? int(eng::wrapIndex(level, count)) : 0;
    _curDrawPass.clear();
    startRoutine(IE_ShowLevel());
}

eng::Routine LockControl::IE_ShowLevel() {
    if (!_levels.empty()) {
        const std::string pattern = _levels[std::size_t(_levelID)];
        for (char ch : pattern) {
            // A character below '0' wraps to a huge index, so the one bounds test covers both
            // ends.
            std::size_t i = std::size_t(ch - '0');
            if (i < _lockDots.size() && _lockDots[i]) _lockDots[i]->Show();
            // A pulse takes 1 s there and back, so the next dot starts while this one is still
            // returning. Five dots take 2.5 s before input opens.
            co_await eng::WaitSeconds{kShowInterval};
        }
    }
    _isActive = true;
    if (_tmpTittle) _tmpTittle->setText(kRepeatTitle);
}

void LockControl::update() {
    if (_isActive) Draw();
}

LockDot* LockControl::dotAt(eng::Vec2 point) const {
    auto* physics = world().system<eng::Physics2DWorld>();
    if (!physics) return nullptr;
    auto hit = physics->raycast(point, {0, 0}, 0, _dotLayer);
    if (!hit || !hit->collider) return nullptr;
    return hit->collider->gameObject().getComponent<LockDot>();
}

void LockControl::Draw() {
    eng::Input& input = world().input();
    if (input.getMouseButton(0)) {
        if (!_camera) _camera = eng::Camera::main(world());
        if (!_camera) return;
        eng::Vec3 p = _camera->screenToWorldPoint(input.mousePosition());
        if (LockDot* d = dotAt(p.xy())) {
            if (!_curLockDot) {
                SelectDot(*d);
            } else if (d != _curLockDot && !_curLockDot->IsConnected()) {
                // Each dot owns one segment, so only an unconnected end can take the next dot,
                // which then becomes the open end.
                _curLockDot->Connect(*d);
                SelectDot(*d);
                CheckWin();
            }
        }
        if (_curLockDot && !_curLockDot->IsConnected()) _curLockDot->DrawLine(p);
    } else if (_held && _curLockDot) {
        // Let go, or cancelled (no release comes then): the open end snaps back either way.
        _curLockDot->ResetLine();
    }
    _held = input.getMouseButton(0);
}

void LockControl::SelectDot(LockDot& d) {
    _curLockDot = &d;
    d.Select();
    _curDrawPass += std::to_string(d.DotNumber());
}

void LockControl::CheckWin() {
    // The whole text must match: for "03678" the path "0367" is not yet a win.
    if (_levels.empty() || _curDrawPass != _levels[std::size_t(_levelID)]) return;
    _isActive = false;
    if (_imgLock) {
        _imgLock->color = kUnlockedColor;
        _imgLock->sprite = _spUnlock;
        _imgLock->size.reset();  // the open padlock at its native size
    }
    _result.win();
}

}  // namespace game
