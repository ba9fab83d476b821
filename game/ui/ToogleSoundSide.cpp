/*
 * Turns the on/off state into a knob position, set at once or by a tween.
 */
#include "game/ui/ToogleSoundSide.h"

#include "engine/ui/UiTweens.h"

namespace game {

void ToogleSoundSide::beforeRead() {
    if (_scrollRect) _initPos = _scrollRect->anchoredPosition3D();
}

void ToogleSoundSide::UpdateUI(float time) {
    if (!_scrollRect) return;
    float x = _isOn ? _initPos.x : _initPos.x - _deltaScroll;
    // A slide still running from an earlier tap would keep moving the knob against the new target.
    slide_.kill();
    if (time <= 0) {
        _scrollRect->setAnchoredPosition({x, _scrollRect->anchoredPosition().y});
        return;
    }
    slide_ = eng::tween::anchorPosX(*_scrollRect, x, time);
}

}  // namespace game
