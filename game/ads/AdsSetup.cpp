/*
 * Installs the advertising services in two stages. The service slots come first and need no vendor
 * services; the "Ads" object and the countdown notice follow only when SdkServices is present.
 * Both the "Ads" object and the notice are built inactive, given their fields and then activated,
 * so start() and onEnable() run on complete data. From there the managers drive themselves, and
 * the notice listens for the event AdsManager raises.
 */
#include "game/ads/AdsSetup.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "engine/sdk/SdkServices.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdmobAOAManager.h"
#include "game/ads/AdmobManager.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AdsManagerService.h"
#include "game/ads/AdsMediationService.h"
#include "game/ads/AdsWarning.h"
#include "game/ads/GoogleMobileAdsConsentController.h"
#include "game/ads/GoogleMobileAdsController.h"
#include "game/flow/Services.h"
#include "game/services/AppsFlyerAttribution.h"
#include "game/services/AppsFlyerManager.h"
#include "game/services/RemoteConfigControl.h"

namespace game {

namespace {

constexpr int kWarningCanvasOrder = 800;  // above the game and its panels, below loading and fade
constexpr eng::Vec3 kWarningShown{0, -150, 0};  // from the top edge
constexpr eng::Vec3 kWarningHidden{0, 150, 0};  // just above it

// Leaves a service that is already installed in place, so a scene or test can put in its own
// before buildAdsManagers() runs.
template <class Interface, class Service>
void fillSlot(eng::World& w) {
    if (!findService<Interface>(w)) installService<Interface>(w, std::make_shared<Service>());
}

void buildAdsWarning(eng::World& w) {
    auto& root = w.createObject("AdsWarningCanvas");
    root.addComponent<eng::Canvas>().sortingOrder = kWarningCanvasOrder;
    auto& notice = w.createObject("AdsWarning", &root);
    notice.setActive(false);  // wire the fields before it subscribes
    auto& rt = notice.addComponent<eng::RectTransform>();
    // Anchored to the middle of the top edge. The hidden offset of 150 is more than the height of
    // 110, so no part of the notice shows before its first slide.
    rt.place({0.5f, 1.0f}, {640, 110}, kWarningHidden.xy());
    auto& pill = notice.addComponent<eng::Image>();
    // The sprite has the proportions of the 640 by 110 rectangle, and its radius of 0.55 is half
    // the height of 1.1, which makes both ends half circles.
    pill.sprite = eng::Sprite::roundedRect({6.4f, 1.1f}, 0.55f);
    pill.setColor(eng::Color::rgb(0x222222).withAlpha(0.85f));
    // The canvas sorts above the panels, so a picture that took touches here would block the
    // controls beneath it. The text is excluded for the same reason.
    pill.raycastTarget = false;
    auto& textRt = w.createObject("Text", &notice).addComponent<eng::RectTransform>();
    textRt.stretch();
    auto& text = textRt.gameObject().addComponent<eng::Text>();
    text.fontSize = 44;
    text.setColor(eng::Color::white());
    text.hAlign = eng::HAlign::Center;
    text.vAlign = eng::VAlign::Middle;
    text.raycastTarget = false;
    auto& warning = notice.addComponent<AdsWarning>();
    warning._tmpContent = text.handle<eng::Text>();
    warning._posShow = kWarningShown;
    warning._posHide = kWarningHidden;
    warning._time = 0.3f;
    notice.setActive(true);
}

}  // namespace

// The slots are filled before the vendor check because callers look them up even when advertising
// is off.
void buildAdsManagers(eng::World& w) {
    fillSlot<IAdsMediation, AdsMediationService>(w);
    fillSlot<IAdsManager, AdsManagerService>(w);
    fillSlot<IAttribution, AppsFlyerAttribution>(w);
    auto* sdk = eng::sdk::SdkServices::of(w);
    if (!sdk) {
        eng::log::info("Ads: no vendor services installed; advertising is off");
        return;
    }
    auto& obj = w.createObject("Ads");
    obj.setActive(false);  // wire the fields before the managers start
    obj.addComponent<RemoteConfigControl>();
    auto& appsFlyer = obj.addComponent<AppsFlyerManager>();
    appsFlyer.devKey = sdk->deploy().attributionDevKey;
    appsFlyer.appID = sdk->deploy().attributionAppId;
    obj.addComponent<AdsManager>()._startLoopOnGameReady = true;
    obj.addComponent<AdmobManager>();
    obj.addComponent<AdmobAOAManager>();
    auto& consent = obj.addComponent<GoogleMobileAdsConsentController>();
    // Without this handle the controller would log an error and start the ads without asking for
    // consent, so the consent component is added first.
    obj.addComponent<GoogleMobileAdsController>()._consentController =
        consent.handle<GoogleMobileAdsConsentController>();
    // The controller's start() can run from here on; it freezes the game clock and begins
    // gathering consent.
    obj.setActive(true);
    buildAdsWarning(w);
}

}  // namespace game
