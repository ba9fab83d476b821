/*
 * Ties the Button on the same object to the privacy options form, looking the controller up at
 * each press, so the button may be created before the controller exists.
 */
#include "game/ads/ButtonPrivacyOption.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "game/ads/GoogleMobileAdsController.h"

namespace game {

void ButtonPrivacyOption::onCreated() {
    _btn = eng::Handle<eng::Button>::from(gameObject().getComponent<eng::Button>());
    if (!_btn) {
        eng::log::error("ButtonPrivacyOption: no Button on \"" + gameObject().name() + "\"");
        return;
    }
    _btn->addListener([] {
        if (auto* controller = GoogleMobileAdsController::Instance()) controller->OpenPrivacyOptions();
    });
}

}  // namespace game
