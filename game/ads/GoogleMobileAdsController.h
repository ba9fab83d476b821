// The start-up of the advertising services. On its first frame it freezes the game clock
// (no level runs behind the consent form), configures the direct mobile-ads service,
// gathers consent and then initialises that service and both ad managers. The clock is
// released at the first InitializeGoogleMobileAds() call or, at the latest, 30 seconds of
// real time after the freeze. A consent error still leads to the initialisation. Also
// opens the privacy options form and the ad inspector on request.
//
// Without the vendor services (tests that build the real scenes bare) it does nothing and
// never freezes the clock.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/core/Component.h"
#include "engine/base/Handle.h"
#include "engine/core/Fwd.h"

namespace game {

class GoogleMobileAdsConsentController;

class GoogleMobileAdsController : public eng::Component {
public:
    static constexpr float kSafetyReleaseSeconds = 30;

    static GoogleMobileAdsController* Instance() { return eng::currentService<GoogleMobileAdsController>(); }
    // The test devices of the ads and consent services (deployment data).
    static std::vector<std::string> TestDeviceIds(eng::World& world);

    eng::Handle<GoogleMobileAdsConsentController> _consentController;  // designer-set

    void InitializeGoogleMobileAds();
    void InitializeGoogleMobileAdsConsent();
    void OpenPrivacyOptions();
    void OpenAdInspector();

    // Unset: not started (or failed); false: started; true: completed.
    std::optional<bool> isInitialized() const { return _isInitialized; }
    bool isDidResumeGame() const { return _isDidResumeGame; }

protected:
    void onCreated() override { world().services().provide<GoogleMobileAdsController>(*this); }
    void start() override;
    void onDestroy() override {
        world().services().withdraw(this);
    }

private:

    // One controller runs per app run, so the start-up state is kept per instance (a
    // process-wide flag would leak from one world into the next).
    std::optional<bool> _isInitialized;
    bool _isDidResumeGame = false;
};

}  // namespace game
