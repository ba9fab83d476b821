// The game's wrapper of the consent service: refresh the consent information, show the
// consent form when it is required, show the privacy options form, and publish whether a
// privacy options entry point must be offered (PrivacyButtonStatus, with a notice each
// time it is recomputed). Completions receive an error message, or nothing on success.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/World.h"
#include "engine/core/Component.h"
#include "engine/base/Handle.h"
#include "engine/base/Multicast.h"

namespace eng::sdk {
class ConsentService;
}

namespace game {

class GoogleMobileAdsConsentController : public eng::Component {
public:
    using Completion = std::function<void(const std::optional<std::string>& error)>;

    static GoogleMobileAdsConsentController* Instance() { return eng::currentService<GoogleMobileAdsConsentController>(); }
    static eng::Multicast<>& OnChangePrivacyButtonStatus() { return eng::worldEvent<GoogleMobileAdsConsentController>(); }

    bool PrivacyButtonStatus = false;  // privacy options must be offered
    bool CanRequestAds() const;

    void GatherConsent(Completion onComplete);
    void ShowPrivacyOptionsForm(Completion onComplete);
    void ResetConsentInformation();
    void UpdatePrivacyButton();
    void UpdateErrorPopup(const std::optional<std::string>& message) { (void)message; }

protected:
    void onCreated() override { world().services().provide<GoogleMobileAdsConsentController>(*this); }
    void start() override { PrivacyButtonStatus = false; }
    void onDestroy() override {
        world().services().withdraw(this);
    }

private:
    eng::sdk::ConsentService* service() const;
    Completion withErrorPopup(Completion onComplete);

};

}  // namespace game
