/*
 * Keeps the coin label in step with COIN: the change event leads to an animated update, the first
 * start to a plain one. The last total is remembered as the start of the next count.
 */
#include "game/ui/UIMoneyBoard.h"

#include <string>

#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/flow/EventManager.h"
#include "game/flow/GamePlayManager.h"

namespace game::ui {

namespace {

std::int64_t coins() {
    GamePlayManager* m = GamePlayManager::I();
    return m ? m->COIN() : 0;
}

}  // namespace

void UIMoneyBoard::onEnable() {
    onChange_ = EventManager::OnChangeCoin().add([this] { OnUpdateCoin(); });
}

void UIMoneyBoard::UpdateText(bool isAnim) {
    const std::int64_t coin = coins();
    if (!isAnim) {
        if (_tmp) _tmp->setText(std::to_string(coin));
        _oldCoin = std::int32_t(coin);
        return;
    }
    pulse();
    const std::int32_t from = _oldCoin, to = std::int32_t(coin);
    auto text = _tmp;
    world().tweens().tweenInt(
        eng::TweenTarget(this, gameObject()), [from] { return from; },
        [text](int v) {
            if (text) text->setText(std::to_string(v));
        },
        to, kCountSeconds);
    // Compared before _oldCoin is overwritten below; going from 100 to 150 activates the effect,
    // 150 to 100 does not.
    if (_oldCoin < coin && _effect) _effect->setActive(true);
    _oldCoin = to;
}

// A new pulse starts from the unit scale, so pulses that overlap never leave it grown.
void UIMoneyBoard::pulse() {
    if (!_coinObject) return;
    eng::Transform& t = _coinObject->transform();
    // An older pulse left running would overwrite the scale reset on the next line.
    world().tweens().killTweensOf(t);
    t.setLocalScale({1, 1, 1});
    // Two yoyo loops grow to 1.15 and return to 1, 0.3 seconds in all.
    eng::tween::scale(t, kPulseScale, kPulseSeconds).setLoops(2, eng::LoopType::Yoyo);
}

}  // namespace game::ui
