/*
 * Takes the app from a frozen clock to running advertisements. start() configures the service,
 * begins initialising at once if consent already allows it, and gathers consent in either case.
 * The answer leads back to InitializeGoogleMobileAds(), which may therefore be called several
 * times: its first call releases the clock, and _isInitialized lets one initialisation run at a
 * time. AdsManager is started before the mobile ads service is initialised, AdmobManager only
 * after that has succeeded.
 */
#include "game/ads/GoogleMobileAdsController.h"

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/sdk/SdkServices.h"
#include "engine/tween/TweenManager.h"
#include "game/ads/AdmobManager.h"
#include "game/ads/AdsManager.h"
#include "game/ads/GoogleMobileAdsConsentController.h"

namespace game {

std::vector<std::string> GoogleMobileAdsController::TestDeviceIds(eng::World& world) {
    auto* sdk = eng::sdk::SdkServices::of(world);
    return sdk ? sdk->deploy().testDeviceIds : std::vector<std::string>{};
}

void GoogleMobileAdsController::start() {
    auto* sdk = eng::sdk::SdkServices::of(world());
    if (!sdk) {
        eng::log::warn("GoogleMobileAdsController: no mobile ads service; advertisements stay off");
        return;
    }
    // The freeze comes after the service check, because the early return above sets up nothing
    // that would release the clock.
    world().clock().setTimeScale(0);
    auto self = handle<GoogleMobileAdsController>();
    // The delay runs on unscaled time, since a scaled one would never elapse at time scale 0. If
    // consent was answered after 5 seconds, the call at 30 finds _isDidResumeGame set and leaves
    // the clock alone, so a pause made in between is kept.
    world().tweens().delayedCall(kSafetyReleaseSeconds, [self] {
        if (self && !self->_isDidResumeGame) self->world().clock().setTimeScale(1);
    }, /*unscaled=*/true);

    auto& ads = sdk->mobileAds();
    ads.setPauseOnBackground(true);
    ads.setRaiseEventsOnMainThread(true);
    ads.setRequestConfiguration({TestDeviceIds(world())});

    // When consent is already sufficient, the clock is released in this same call and ads need not
    // wait for the refresh. The consent answer then calls the initialisation again, which returns
    // early.
    if (_consentController && _consentController->CanRequestAds()) InitializeGoogleMobileAds();
    InitializeGoogleMobileAdsConsent();
}

void GoogleMobileAdsController::InitializeGoogleMobileAds() {
    if (!_isDidResumeGame) {
        _isDidResumeGame = true;
        world().clock().setTimeScale(1);
    }
    // Both false (under way) and true (done) stop here; only the unset state goes on.
    if (_isInitialized.has_value()) return;
    auto* sdk = eng::sdk::SdkServices::of(world());
    if (!sdk) return;
    if (auto* ads = AdsManager::Instance()) ads->Init();
    // Set before the request, so an answer delivered during initialize() is not overwritten
    // afterwards.
    _isInitialized = false;
    eng::log::info("Google Mobile Ads Initializing.");
    auto self = handle<GoogleMobileAdsController>();
    sdk->mobileAds().initialize([self](const std::optional<eng::sdk::InitializationStatus>& status) {
        if (!self) return;
        if (!status) {
            eng::log::error("Google Mobile Ads initialization failed.");
            self->_isInitialized.reset();  // a later call may try again
            return;
        }
        for (auto& [adapter, state] : *status)
            eng::log::info("Adapter " + adapter + " is " + std::string(eng::sdk::toString(state.state)));
        eng::log::info("Google Mobile Ads initialization complete.");
        self->_isInitialized = true;
        // AdmobManager waits for this point because the service has only now reported that it is
        // ready.
        if (auto* admob = AdmobManager::Instance()) admob->Init();
    });
}

void GoogleMobileAdsController::InitializeGoogleMobileAdsConsent() {
    eng::log::info("Google Mobile Ads gathering consent.");
    if (!_consentController) {
        eng::log::error("GoogleMobileAdsController: no consent controller set; starting the ads without consent");
        return InitializeGoogleMobileAds();
    }
    auto self = handle<GoogleMobileAdsController>();
    _consentController->GatherConsent([self](const std::optional<std::string>& error) {
        if (!self) return;
        if (error) {
            eng::log::error("Failed to gather consent with error: " + *error);
        } else {
            auto* sdk = eng::sdk::SdkServices::of(self->world());
            std::string status = sdk ? std::string(eng::sdk::toString(sdk->consent().consentStatus())) : "UNKNOWN";
            eng::log::info("Google Mobile Ads consent updated: " + status);
        }
        // Reached with or without an error; skipping it on an error would leave the ads off and
        // the clock frozen until the delayed release.
        self->InitializeGoogleMobileAds();
    });
}

// The callback only logs and captures nothing, so it does not depend on this controller still
// existing.
void GoogleMobileAdsController::OpenPrivacyOptions() {
    if (!_consentController) return;
    _consentController->ShowPrivacyOptionsForm([](const std::optional<std::string>& error) {
        if (error) eng::log::error("Failed to show consent privacy form with error: " + *error);
        else eng::log::info("Privacy form opened successfully.");
    });
}

void GoogleMobileAdsController::OpenAdInspector() {
    eng::log::info("Opening ad Inspector.");
    auto* sdk = eng::sdk::SdkServices::of(world());
    if (!sdk) return;
    sdk->mobileAds().openAdInspector([](std::optional<eng::sdk::AdError> error) {
        if (error) eng::log::error("Ad Inspector failed to open with error: " + error->text());
        else eng::log::info("Ad Inspector opened successfully.");
    });
}

}  // namespace game
