/*
 * Follows the held pointer from the press and starts the slide once the swipe points along the
 * pin.
 */
#include "game/minigames/pullpin/Pin.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "game/audio/HapticManager.h"

namespace game {

void Pin::onPointerDown(eng::PointerEventData& e) {
    over_ = true;
    if (world().input().getMouseButton(0)) _pointMouse = e.position;
}

void Pin::onPointerEnter(eng::PointerEventData&) { over_ = true; }
void Pin::onPointerExit(eng::PointerEventData&) { over_ = false; }

void Pin::update() {
    eng::Input& input = world().input();
    if (!over_ || _isPull || !input.getMouseButton(0)) return;
    eng::Vec2 swipe = input.mousePosition() - _pointMouse.xy();
    // Normalizing makes only the direction matter. For a pin at angle 0, (30, 10) gives 0.95 and
    // pulls, (30, 20) gives 0.83 and does not; a still pointer gives 0.
    eng::Vec2 dir = swipe.length() > kStillLength ? swipe.normalized() : eng::Vec2{};
    if (eng::Vec2::dot(dir, transform().right().xy()) >= kPullDot) Pull();
}

void Pin::Pull() {
    if (_isPull) return;
    // Set before the slide ends, so IsPull() is true from its first frame.
    _isPull = true;
    eng::tween::localMove(transform(), _posOut, kPullSeconds);
    if (auto* haptics = HapticManager::I()) haptics->PlayHaptic(HapticPreset::LightImpact);
}

}  // namespace game
