#include "game/boot/FadeManager.h"

#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

namespace game {

void FadeManager::onEnable() {
    if (_fadeChannelSO)
        connection_ = _fadeChannelSO->OnEventRaised.add(
            [this](bool fadeIn, float duration, eng::Color c) { InitiateFade(fadeIn, duration, c); });
}

void FadeManager::onDisable() { connection_.disconnect(); }

void FadeManager::InitiateFade(bool fadeIn, float duration, eng::Color /*desiredColor*/) {
    // The running fade stops where it stands and the new one starts from its own end.
    world().tweens().killTweensOf(eng::TweenTarget(*this));
    color_ = eng::Color::black().withAlpha(fadeIn ? 0.0f : 1.0f);
    target_ = fadeIn ? 1.0f : 0.0f;
    world().tweens().tweenColor(
        eng::TweenTarget(*this), [this] { return color_; }, [this](eng::Color c) { color_ = c; },
        eng::Color::black().withAlpha(target_), duration);
}

}  // namespace game
