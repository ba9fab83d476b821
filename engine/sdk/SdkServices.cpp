#include "engine/sdk/SdkServices.h"

#include "engine/core/World.h"
#include "engine/sdk/LocalAdMediation.h"
#include "engine/sdk/LocalAnalytics.h"
#include "engine/sdk/LocalAttribution.h"
#include "engine/sdk/LocalConsent.h"
#include "engine/sdk/LocalInAppReview.h"
#include "engine/sdk/LocalSocialPlatform.h"
#include "engine/sdk/LocalMobileAds.h"
#include "engine/sdk/LocalRemoteConfig.h"

namespace eng::sdk {

SdkServices& SdkServices::install(World& world, const SdkInstallOptions& options) {
    // A second call returns the first installation and ignores its own options.
    if (auto* existing = of(world)) return *existing;
    std::string dataSettings =
        world.platform().dataPath().empty() ? std::string() : world.platform().pathFor("sdk-settings.json");
    SdkSettings settings = SdkSettings::load(options.contentDir + "/sdk-settings.json", dataSettings);
    DeployConfig deploy = DeployConfig::load(options.contentDir + "/deploy.json");
    if (!deploy.packageId.empty()) world.platform().setPackageIdentifier(deploy.packageId);
    bool launch = settings.launchUrls && !options.headless;
    world.platform().urls().setMode(launch ? UrlOpener::Mode::Launch : UrlOpener::Mode::RecordOnly);
    auto& scheduler = world.addSystem<SdkScheduler>(world.clock());
    return world.addSystem<SdkServices>(world, scheduler, std::move(settings), std::move(deploy), options);
}

SdkServices* SdkServices::of(World& world) { return world.system<SdkServices>(); }

SdkServices::SdkServices(World& world, SdkScheduler& scheduler, SdkSettings settings, DeployConfig deploy,
                         const SdkInstallOptions& options)
    : world_(world),
      scheduler_(scheduler),
      ctx_{world, scheduler, overlay_, std::move(settings), std::move(deploy), options.contentDir, Random()},
      routeInput_(options.routeInput),
      lastNow_(scheduler.now()) {
    // Seeded before the services are built, so a draw made in one of their constructors would
    // already follow the configured seed.
    ctx_.random.seed(std::uint64_t(ctx_.settings.randomSeed));
    mediation_ = std::make_unique<LocalAdMediation>(ctx_);
    mobileAds_ = std::make_unique<LocalMobileAds>(ctx_);
    mobileAds_->setInspectorExtra([this] { return mediation_->describe(); });
    consent_ = std::make_unique<LocalConsent>(ctx_);
    analytics_ = std::make_unique<LocalAnalytics>(ctx_);
    platformServices_ = std::make_unique<LocalPlatformServices>(ctx_);
    attribution_ = std::make_unique<LocalAttribution>(ctx_);
    remoteConfig_ = std::make_unique<LocalRemoteConfig>(ctx_);
    social_ = std::make_unique<LocalSocialPlatform>(ctx_);
    review_ = std::make_unique<LocalInAppReview>(ctx_);
    notifications_ = std::make_unique<LocalNotifications>(ctx_);
}

// Defined here, where the local service types are complete: unique_ptr needs that to delete them,
// and the header only declares them.
SdkServices::~SdkServices() = default;

AdMediation& SdkServices::mediation() { return *mediation_; }
MobileAds& SdkServices::mobileAds() { return *mobileAds_; }
ConsentService& SdkServices::consent() { return *consent_; }
Analytics& SdkServices::analytics() { return *analytics_; }
PlatformServices& SdkServices::platformServices() { return *platformServices_; }
Attribution& SdkServices::attribution() { return *attribution_; }
RemoteConfig& SdkServices::remoteConfig() { return *remoteConfig_; }
SocialPlatform& SdkServices::socialPlatform() { return *social_; }
InAppReviewService& SdkServices::inAppReview() { return *review_; }
LocalNotifications& SdkServices::notifications() { return *notifications_; }

void SdkServices::beginFrame() {
    double now = scheduler_.now();
    overlay_.advance(now - lastNow_);
    lastNow_ = now;
    // A phone pauses the game while a full-screen advertisement covers it.
    world_.clock().setPaused(overlay_.fullScreen().has_value());
    if (routeInput_) routeInput();
}

void SdkServices::routeInput() {
    Input& input = world_.input();
    bool taken = false;
    for (const Touch& t : input.touches())
        if (t.phase == TouchPhase::Began && overlay_.handlePress(t.position)) taken = true;
    // `taken` is needed besides blocksInput(): a press on the close button can leave nothing open,
    // and a press on a banner need not open anything, yet neither may reach the game.
    if (taken || overlay_.blocksInput()) input.cancelAll();
}

}  // namespace eng::sdk
