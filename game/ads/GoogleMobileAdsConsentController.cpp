/*
 * Runs the consent requests and turns their answers into one completion with an optional error
 * text. GatherConsent() refreshes the information first and asks for the form only if ads may not
 * be requested yet. After each answer the privacy button status is recomputed before the
 * completion runs, so the caller sees the current value. The service's callbacks hold a handle to
 * this component and drop the answer if it has been destroyed.
 */
#include "game/ads/GoogleMobileAdsConsentController.h"

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/sdk/SdkServices.h"
#include "game/ads/GoogleMobileAdsController.h"

namespace game {

namespace {

// Converts the service's error to the form completions take, where an empty optional means
// success.
std::optional<std::string> messageOf(const std::optional<eng::sdk::FormError>& e) {
    if (!e) return std::nullopt;
    return e->message;
}

}  // namespace

// Looked up at each use and null when the vendor services are not installed, a case the public
// methods check for.
eng::sdk::ConsentService* GoogleMobileAdsConsentController::service() const {
    auto* sdk = eng::sdk::SdkServices::of(world());
    return sdk ? &sdk->consent() : nullptr;
}

bool GoogleMobileAdsConsentController::CanRequestAds() const {
    auto* consent = service();
    return consent && consent->canRequestAds();
}

// Wraps the caller's completion so that the same error also goes to UpdateErrorPopup(). The handle
// is tested after the caller's code has run, since that code may destroy this component.
GoogleMobileAdsConsentController::Completion GoogleMobileAdsConsentController::withErrorPopup(Completion onComplete) {
    auto self = handle<GoogleMobileAdsConsentController>();
    return [self, onComplete = std::move(onComplete)](const std::optional<std::string>& error) {
        if (onComplete) onComplete(error);
        if (self) self->UpdateErrorPopup(error);
    };
}

void GoogleMobileAdsConsentController::GatherConsent(Completion onComplete) {
    eng::log::info("Gathering consent.");
    auto* consent = service();
    Completion done = withErrorPopup(std::move(onComplete));
    // Here the completion runs before GatherConsent() returns, so the caller must have its own
    // state ready before calling.
    if (!consent) return done(std::string("No consent service"));
    eng::sdk::ConsentRequestParameters params;
    params.tagForUnderAgeOfConsent = false;
    params.debugGeography = eng::sdk::DebugGeography::Disabled;
    params.testDeviceHashedIds = GoogleMobileAdsController::TestDeviceIds(world());
    auto self = handle<GoogleMobileAdsConsentController>();
    consent->requestInfoUpdate(params, [self, done](const std::optional<eng::sdk::FormError>& error) {
        if (!self) return;
        // Done ahead of the error check, so the button follows the service's current answer even
        // when the refresh failed.
        self->UpdatePrivacyButton();
        if (error) return done(error->message);
        auto* consent = self->service();
        // Consent that already allows ads ends the request here, without a form.
        if (consent->canRequestAds()) return done(std::nullopt);
        consent->loadAndShowConsentFormIfRequired([self, done](const std::optional<eng::sdk::FormError>& formError) {
            if (!self) return;
            self->UpdatePrivacyButton();
            done(messageOf(formError));
        });
    });
}

void GoogleMobileAdsConsentController::ShowPrivacyOptionsForm(Completion onComplete) {
    eng::log::info("Showing privacy options form.");
    Completion done = withErrorPopup(std::move(onComplete));
    auto* consent = service();
    if (!consent) return done(std::string("No consent service"));
    auto self = handle<GoogleMobileAdsConsentController>();
    consent->showPrivacyOptionsForm([self, done](const std::optional<eng::sdk::FormError>& error) {
        if (!self) return;
        self->UpdatePrivacyButton();
        done(messageOf(error));
    });
}

// The status is recomputed after the reset, so the button does not keep showing the requirement
// from before it.
void GoogleMobileAdsConsentController::ResetConsentInformation() {
    if (auto* consent = service()) consent->reset();
    UpdatePrivacyButton();
}

// With no service the status is false. The notice is raised even when the value has not changed.
void GoogleMobileAdsConsentController::UpdatePrivacyButton() {
    auto* consent = service();
    PrivacyButtonStatus =
        consent && consent->privacyOptionsRequirement() == eng::sdk::PrivacyOptionsRequirement::Required;
    if (!OnChangePrivacyButtonStatus().empty()) OnChangePrivacyButtonStatus().raise();
}

}  // namespace game
