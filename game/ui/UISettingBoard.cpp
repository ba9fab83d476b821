/*
 * Each tap slides the mask's bottom padding between the area's height and zero, using the mask and
 * height read once at creation. The pop-up's class has no animation: it toggles its whole object.
 */
#include "game/ui/UISettingBoard.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/PanelFeedback.h"

namespace game {

void UISettingBoard::onCreated() {
    if (auto* mask = gameObject().getComponent<eng::RectMask2D>()) _rectMask2D = mask->handle<eng::RectMask2D>();
    if (auto* rt = gameObject().getComponent<eng::RectTransform>()) _height = rt->sizeDelta().y;
}

void UISettingBoard::Setting_OnClick() {
    if (_rectMask2D) {
        float from = _isShow ? 0 : _height, to = _isShow ? _height : 0;
        eng::Padding kept = _rectMask2D->padding();
        auto mask = _rectMask2D;
        slide_.kill();
        // The slide holds a handle and tests it at each step, since the mask may be destroyed
        // first; the other three paddings keep their values from the tap.
        slide_ = world().tweens().tweenVirtual(from, to, kSlideSeconds, [mask, kept](float v) {
            if (mask) mask->setPadding({kept.left, v, kept.right, kept.top});
        });
        slide_.setOwner(gameObject());
    }
    _isShow = !_isShow;
    ui::clickSound();
}

void SettingBoard::Setting_OnClick() {
    gameObject().setActive(!gameObject().activeSelf());
    ui::clickSound();
    ui::clickHaptic();
}

}  // namespace game
