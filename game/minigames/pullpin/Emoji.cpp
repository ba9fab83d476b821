/*
 * Handles one ball's contacts: solid ones may whiten it, trigger ones are told apart by tag and
 * passed to the Level above it. The colour is read from the sprite once in start(); after that
 * isLight_ is what counts.
 */
#include "game/minigames/pullpin/Emoji.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/HapticManager.h"
#include "game/audio/SoundManager.h"
#include "game/minigames/pullpin/Level.h"

namespace game {

namespace {

bool isWhite(eng::Color c) {
    // Alpha counts too. The limit is a distance of 0.00001, far less than one step of an 8-bit
    // channel (about 0.004), so only true white passes.
    float dr = c.r - 1, dg = c.g - 1, db = c.b - 1, da = c.a - 1;
    return dr * dr + dg * dg + db * db + da * da < Emoji::kWhiteTolerance;
}

}  // namespace

void Emoji::start() {
    _level = gameObject().getComponentInParent<Level>();
    _render = gameObject().getComponent<eng::SpriteRenderer>();
    isLight_ = _render && isWhite(_render->color);
}

void Emoji::TurnWhite() {
    if (_render) _render->color = eng::Color::white();
    isLight_ = true;
}

// Runs while contact lasts, not just at first touch, so white spreads through a resting pile: a
// dark ball changes once a neighbour it already touches has turned.
void Emoji::onCollisionStay2D(const eng::Collision2D& collision) {
    if (IsLight()) return;  // a white ball has nothing to take on; only dark ones change
    eng::GameObject& other = collision.gameObject();
    if (!other.compareTag(kTag)) return;
    if (auto* ball = other.getComponent<Emoji>(); ball && ball->IsLight() != IsLight()) TurnWhite();
}

void Emoji::onTriggerEnter2D(eng::Collider2D& other) {
    eng::GameObject& zone = other.gameObject();
    if (zone.compareTag(kFinishTag)) {
        if (_level) _level->CountDone();
        if (auto* haptics = HapticManager::I()) haptics->PlayHaptic(HapticPreset::LightImpact);
        if (auto* sounds = SoundManager::I()) sounds->PlaySFX(TypeSound::SFX_Pop);
    } else if (zone.compareTag(kFailTag)) {
        if (_level) _level->Fail();
    }
}

}  // namespace game
