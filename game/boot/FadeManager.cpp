#include "game/boot/FadeManager.h"

#include "engine/core/World.h"

namespace game {

void FadeManager::onEnable() {
    if (_fadeChannelSO)
        connection_ = _fadeChannelSO->OnEventRaised.add(
            [this](bool fadeIn, float duration, eng::Color c) { InitiateFade(fadeIn, duration, c); });
}

void FadeManager::onDisable() { connection_.disconnect(); }

void FadeManager::InitiateFade(bool fadeIn, float duration, eng::Color /*desiredColor*/) {
    // The running fade stops where it stands and the new one starts from its own end.
    alpha_ = fadeIn ? 0.0f : 1.0f;
    target_ = fadeIn ? 1.0f : 0.0f;
    if (duration <= 0) {
        alpha_ = target_;
        speed_ = 0;
        return;
    }
    speed_ = 1.0f / duration;
}

void FadeManager::update() {
    if (alpha_ == target_) return;
    alpha_ = eng::moveTowards(alpha_, target_, speed_ * world().clock().deltaTime());
}

}  // namespace game
