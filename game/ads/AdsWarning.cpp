/*
 * Moves the notice by tweening its own rectangle, while a routine rewrites the text once a second
 * and finally slides it out. It hears AdsManager only while enabled.
 */
#include "game/ads/AdsWarning.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/UiTweens.h"
#include "game/ads/AdsManager.h"

namespace game {

void AdsWarning::onCreated() { _rect = gameObject().getComponent<eng::RectTransform>(); }

void AdsWarning::onEnable() {
    subscription_ = AdsManager::OnPrepareShowLoopIntersAds().add([this](bool b) { OnPrepareShowLoopIntersAds(b); });
}

void AdsWarning::OnPrepareShowLoopIntersAds(bool show) {
    if (show) Show();
    else slideTo(_posHide);
}

void AdsWarning::slideTo(eng::Vec3 anchored) {
    if (_rect) eng::tween::anchorPos3D(*_rect, anchored, _time);
}

void AdsWarning::Show() {
    slideTo(_posShow);
    // A new announcement restarts the count at 3. Otherwise the older routine would keep writing
    // its own numbers and slide the notice out too early.
    stopAllRoutines();
    startRoutine(IE_CountDown());
}

void AdsWarning::Hide() { slideTo(_posHide); }

eng::Routine AdsWarning::IE_CountDown() {
    // The steps 3, 2, 1 and 0 last a second each, so the slide out begins about four seconds after
    // Show().
    for (int i = 3; i >= 0; --i) {
        if (_tmpContent) _tmpContent->setText("Ads start after : " + std::to_string(i) + "s");
        co_await eng::WaitSeconds{1.0};
    }
    slideTo(_posHide);
}

}  // namespace game
