/*
 * Runs one icon's drag from press to drop or return. A press arms _isCanDrag, each move asks
 * UIAppPlace for a free spot near the icon, and a hit docks it at once through dropOn. Docking
 * clears the flag, so further moves and the release of that press do nothing; only an undocked
 * release starts the slide back.
 */
#include "game/puzzles/appplace/App.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "game/puzzles/Feedback.h"
#include "game/puzzles/appplace/Spot.h"
#include "game/puzzles/appplace/UIAppPlace.h"

namespace game::puzzles {

void App::Init(Spot& spot, const eng::Sprite& sprite, int picture, UIAppPlace& appPlace) {
    _spot = &spot;
    _appPlace = &appPlace;
    picture_ = picture;
    _img = gameObject().getComponent<eng::Image>();
    if (_img) _img->sprite = sprite;
}

void App::OnPointerDown(eng::PointerEventData&) {
    _isCanDrag = true;
    world().tweens().killTweensOf(&transform());  // a press during the way back starts from here
    _initPoint = transform().position();
    if (gameObject().parent()) gameObject().setSiblingIndex(gameObject().parent()->childCount() - 1);
    if (_img) _img->setColor(kLifted);
}

void App::OnDrag(eng::PointerEventData& e) {
    if (!_isCanDrag || !_appPlace) return;
    transform().setPosition({e.worldPosition.x, e.worldPosition.y, transform().position().z});
    if (Spot* spot = _appPlace->CheckNearSpot(transform().position())) dropOn(*spot);
}

void App::dropOn(Spot& spot) {
    // Cleared first so that the finger lifting later finds no drag to end and cannot slide the
    // icon off its new spot.
    _isCanDrag = false;
    if (_img) _img->setColor(eng::Color::white());
    transform().setPosition(spot.transform().position());
    if (_spot) {
        _appPlace->RemoveAppInFolder(*this, _spot->FolderID());
        _spot->IsHaveApp = false;
    }
    _spot = &spot;
    spot.IsHaveApp = true;
    _appPlace->AddAppInFolder(*this, spot.FolderID());
    // Must follow both list updates: checked between them, the app would be counted in no folder
    // at all.
    _appPlace->CheckWin();
    haptic(HapticPreset::LightImpact);
}

void App::OnPointerUp(eng::PointerEventData&) {
    if (!_isCanDrag) return;
    _isCanDrag = false;
    // The tween finishes later, when this app may be gone, so the callback holds a handle and
    // tests it instead of capturing this.
    auto self = handle<App>();
    eng::tween::move(transform(), _initPoint, kReturnSeconds).onComplete([self] {
        if (self && self->_img) self->_img->setColor(eng::Color::white());
    });
}

}  // namespace game::puzzles
