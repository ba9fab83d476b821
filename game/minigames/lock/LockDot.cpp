/*
 * Shows the state of one dot through its ring and its line. LockControl calls Select when the path
 * reaches the dot, DrawLine while the pointer is held, and then either ResetLine at the release or
 * Connect, after which ResetLine leaves the segment alone.
 */
#include "game/minigames/lock/LockDot.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/audio/HapticManager.h"

namespace game {

void LockDot::onCreated() {
    _lineRenderer = gameObject().getComponent<eng::LineRenderer>();
    _spriteRenderer = gameObject().getComponent<eng::SpriteRenderer>();
}

void LockDot::Show() {
    if (_spriteRenderer) {
        eng::SpriteRenderer* r = _spriteRenderer;
        world()
            .tweens()
            .tweenColor(*r, [r] { return r->color; }, [r](eng::Color c) { r->color = c; }, kRed, kPulseSeconds)
            .setLoops(2, eng::LoopType::Yoyo);
    }
    // The second yoyo loop runs the first backwards, so colour and scale end where they began: 0.1
    // to 0.15 and back for the pad's dots.
    eng::tween::scale(transform(), kPulseScale, kPulseSeconds).setLoops(2, eng::LoopType::Yoyo);
}

void LockDot::Select() {
    if (_spriteRenderer) _spriteRenderer->color = kRed;
    if (_lineRenderer) _lineRenderer->setPosition(0, transform().position());
    if (auto* haptics = HapticManager::I()) haptics->PlayHaptic(HapticPreset::LightImpact);
}

void LockDot::Connect(const LockDot& lockDot) {
    if (_lineRenderer) _lineRenderer->setPosition(1, lockDot.transform().position());
    _isConnected = true;
}

void LockDot::DrawLine(eng::Vec3 point) {
    // Puts the segment's end in the z = 0 plane, whatever depth the caller's point has.
    point.z = 0;
    if (_lineRenderer) _lineRenderer->setPosition(1, point);
}

void LockDot::ResetLine() {
    if (_isConnected || !_lineRenderer) return;
    _lineRenderer->setPosition(1, transform().position());
}

}  // namespace game
