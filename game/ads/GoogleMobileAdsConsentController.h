// The game's wrapper of the consent service: refresh the consent information, show the
// consent form when it is required, show the privacy options form, and publish whether a
// privacy options entry point must be offered (PrivacyButtonStatus, with a notice each
// time it is recomputed). Completions receive an error message, or nothing on success.
#pragma once

#include <functional>
#include <optional>
#include <string>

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

    static GoogleMobileAdsConsentController* Instance() { return instance_.get(); }
    static inline eng::Multicast<> OnChangePrivacyButtonStatus;

    bool PrivacyButtonStatus = false;  // privacy options must be offered
    bool CanRequestAds() const;

    void GatherConsent(Completion onComplete);
    void ShowPrivacyOptionsForm(Completion onComplete);
    void ResetConsentInformation();
    void UpdatePrivacyButton();
    void UpdateErrorPopup(const std::optional<std::string>& message) { (void)message; }

protected:
    void onCreated() override { instance_ = handle<GoogleMobileAdsConsentController>(); }
    void start() override { PrivacyButtonStatus = false; }
    void onDestroy() override {
        if (instance_.get() == this) instance_.reset();
    }

private:
    eng::sdk::ConsentService* service() const;
    Completion withErrorPopup(Completion onComplete);

    inline static eng::Handle<GoogleMobileAdsConsentController> instance_;
};

}  // namespace game
