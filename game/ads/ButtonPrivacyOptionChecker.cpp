/*
 * Copies the consent controller's PrivacyButtonStatus to the button's object, once at creation and
 * then at each notice received while enabled.
 */
#include "game/ads/ButtonPrivacyOptionChecker.h"

#include "engine/core/GameObject.h"
#include "game/ads/GoogleMobileAdsConsentController.h"

namespace game {

void ButtonPrivacyOptionChecker::onEnable() {
    subscription_ = GoogleMobileAdsConsentController::OnChangePrivacyButtonStatus().add([this] { UpdateStatusButton(); });
}

// A missing consent controller counts as "off": the button is hidden and the "off" actions run.
void ButtonPrivacyOptionChecker::UpdateStatusButton() {
    auto* consent = GoogleMobileAdsConsentController::Instance();
    bool on = consent && consent->PrivacyButtonStatus;
    if (_buttonPrivacyOption) _buttonPrivacyOption->gameObject().setActive(on);
    for (auto& action : on ? _onButtonStatusOn : _onButtonStatusOff)
        if (action) action();
}

}  // namespace game
