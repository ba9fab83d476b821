// The local stand-in of the direct mobile-ads service: starts after the configured delay
// (or fails to), loads advertisements by the configured fill and failure rates, shows
// full-screen ones and banners on the SdkOverlay, and opens an ad inspector that logs the
// state of every format of both ads services.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/sdk/MobileAds.h"

namespace eng::sdk {

struct FormatSettings;
struct SdkContext;
class LocalFullScreenAd;
class LocalBannerView;

class LocalMobileAds final : public MobileAds {
public:
    explicit LocalMobileAds(SdkContext& ctx);
    ~LocalMobileAds() override;

    void setRequestConfiguration(const RequestConfiguration& config) override { config_ = config; }
    void setPauseOnBackground(bool on) override { pauseOnBackground_ = on; }
    void setRaiseEventsOnMainThread(bool) override {}
    void initialize(InitCompletion done) override;
    bool isInitialized() const override { return initialized_; }
    void load(AdFormat format, const std::string& adUnitId, const AdRequest& request, LoadCompletion done) override;
    std::shared_ptr<BannerView> createBanner(const std::string& adUnitId, AdViewPosition position) override;
    void openAdInspector(InspectorCompletion done) override;

    const RequestConfiguration& requestConfiguration() const { return config_; }
    // Lines the inspector adds after this service's own (the mediation service's).
    void setInspectorExtra(std::function<std::vector<std::string>()> lines) { inspectorExtra_ = std::move(lines); }
    std::vector<std::string> describe() const;

    const FormatSettings& settingsFor(AdFormat format) const;
    SdkContext& context() const { return ctx_; }

private:
    SdkContext& ctx_;
    RequestConfiguration config_;
    bool pauseOnBackground_ = false;
    bool initialized_ = false;
    std::vector<std::weak_ptr<LocalFullScreenAd>> ads_;
    std::vector<std::weak_ptr<LocalBannerView>> banners_;
    std::function<std::vector<std::string>()> inspectorExtra_;
};

}  // namespace eng::sdk
