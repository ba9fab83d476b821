// The vendor services of the device, as one world system: the ad mediation service, the
// direct mobile-ads service, consent, analytics, the platform services' dependency check,
// attribution and remote configuration, with the overlay they draw on. Here they are the
// local stand-ins; the game sees only the interfaces, which a real SDK binding could
// implement instead.
//
//   auto& sdk = eng::sdk::SdkServices::install(world, {contentDir}); // once, at start-up
//   auto* sdk = eng::sdk::SdkServices::of(world());           // from any component
//   sdk->mediation().load(AdFormat::Interstitial, sdk->deploy().mediationUnits.interstitial);
//
// Frame point: the SdkScheduler (added just before) delivers every answer at the start of
// the frame; then this system runs the overlay's countdown on real time and, unless told
// not to, hands each new touch to the overlay first: a press the overlay takes, and every
// press while blocksInput(), is removed from the frame's input, so the game never sees it.
// While a full-screen advertisement is open the game clock is paused (GameClock::setPaused),
// from the frame after it opens to the frame it closes.
#pragma once

#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "engine/core/WorldSystem.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/Attribution.h"
#include "engine/sdk/ConsentService.h"
#include "engine/sdk/DeployConfig.h"
#include "engine/sdk/MobileAds.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/sdk/RemoteConfig.h"
#include "engine/sdk/SdkContext.h"
#include "engine/sdk/SdkOverlay.h"
#include "engine/sdk/SdkScheduler.h"
#include "engine/sdk/SdkSettings.h"
#include "engine/core/Fwd.h"

namespace eng::sdk {

class LocalAdMediation;
class LocalMobileAds;
class LocalConsent;
class LocalAnalytics;
class LocalPlatformServices;
class LocalAttribution;
class LocalRemoteConfig;

struct SdkInstallOptions {
    std::string contentDir;   // holds sdk-settings.json, deploy.json, remote-config.json
    bool headless = false;    // openUrl only records, whatever the settings say
    bool routeInput = true;   // give new touches to the overlay first (see above)
};

class SdkServices final : public WorldSystem {
public:
    // Adds the scheduler and the services to `world` (once; later calls return the same),
    // reading content/sdk-settings.json, then sdk-settings.json in the data folder, and
    // content/deploy.json. Also sets the platform's URL opener to launch or only record.
    static SdkServices& install(World& world, const SdkInstallOptions& options = {});
    static SdkServices* of(World& world);

    SdkServices(World& world, SdkScheduler& scheduler, SdkSettings settings, DeployConfig deploy,
                const SdkInstallOptions& options);
    ~SdkServices() override;

    AdMediation& mediation();
    MobileAds& mobileAds();
    ConsentService& consent();
    Analytics& analytics();
    PlatformServices& platformServices();
    Attribution& attribution();
    RemoteConfig& remoteConfig();

    const DeployConfig& deploy() const { return ctx_.deploy; }
    // Read by the stand-ins at each use, so a change applies from then on.
    SdkSettings& settings() { return ctx_.settings; }
    SdkOverlay& overlay() { return overlay_; }
    SdkScheduler& scheduler() { return scheduler_; }

    bool blocksInput() const { return overlay_.blocksInput(); }
    bool handlePress(Vec2 viewPixel) { return overlay_.handlePress(viewPixel); }

    void beginFrame() override;

private:
    void routeInput();

    World& world_;
    SdkScheduler& scheduler_;
    SdkOverlay overlay_;
    SdkContext ctx_;
    bool routeInput_;
    double lastNow_;
    std::unique_ptr<LocalAdMediation> mediation_;
    std::unique_ptr<LocalMobileAds> mobileAds_;
    std::unique_ptr<LocalConsent> consent_;
    std::unique_ptr<LocalAnalytics> analytics_;
    std::unique_ptr<LocalPlatformServices> platformServices_;
    std::unique_ptr<LocalAttribution> attribution_;
    std::unique_ptr<LocalRemoteConfig> remoteConfig_;
};

}  // namespace eng::sdk
