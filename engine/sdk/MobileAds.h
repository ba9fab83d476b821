// The direct mobile-ads service as the game uses it: configure requests, start the service
// (a completion with the state of each adapter), load interstitial, rewarded and app-open
// advertisements into ad objects, create banner views, and open the ad inspector. Each
// completion and notification arrives later, on the main thread.
//
// A loaded full-screen advertisement can be shown once: after show() canShow() is false
// and the next one needs a new load, as with the real service. Ad objects are valid while
// the services live.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdk/AdTypes.h"
#include "engine/base/Multicast.h"

namespace eng::sdk {

struct AdRequest {
    std::map<std::string, std::string> extras;  // e.g. "collapsible" = "bottom"
};

struct RequestConfiguration {
    std::vector<std::string> testDeviceIds;
};

struct AdapterStatus {
    enum class State { NotReady, Ready };
    State state = State::NotReady;
    std::string description;
    double latencySeconds = 0;
};
// Adapter name -> its state. An absent status means the start failed.
using InitializationStatus = std::map<std::string, AdapterStatus>;
std::string_view toString(AdapterStatus::State state);  // "NotReady", "Ready"

struct FullScreenAdEvents {
    Multicast<AdValue> paid;
    Multicast<> impression, clicked, opened, closed;
    Multicast<AdError> failedToOpen;
};

class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;
    virtual AdFormat format() const = 0;
    virtual bool canShow() const = 0;
    virtual void show() = 0;
    // Rewarded advertisements: `onReward` runs when it has been watched to the end.
    virtual void show(std::function<void(const Reward&)> onReward) = 0;
    virtual void destroy() = 0;
    virtual std::string responseInfo() const = 0;
    virtual FullScreenAdEvents& events() = 0;
};

struct BannerViewEvents {
    Multicast<> loaded;
    Multicast<AdError> loadFailed;
    Multicast<AdValue> paid;
    Multicast<> impression, clicked, opened, closed;
};

class BannerView {
public:
    virtual ~BannerView() = default;
    virtual void load(const AdRequest& request) = 0;  // each call loads a new banner into the view
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void destroy() = 0;
    virtual std::string responseInfo() const = 0;
    virtual BannerViewEvents& events() = 0;
};

class MobileAds {
public:
    using InitCompletion = std::function<void(const std::optional<InitializationStatus>&)>;
    using LoadCompletion = std::function<void(std::shared_ptr<FullScreenAd>, std::optional<AdError>)>;
    using InspectorCompletion = std::function<void(std::optional<AdError>)>;

    virtual ~MobileAds() = default;

    virtual void setRequestConfiguration(const RequestConfiguration& config) = 0;
    virtual void setPauseOnBackground(bool on) = 0;
    virtual void setRaiseEventsOnMainThread(bool on) = 0;  // the stand-in always does
    virtual void initialize(InitCompletion done) = 0;
    virtual bool isInitialized() const = 0;

    // `format` is Interstitial, Rewarded or AppOpen. The completion receives the ad or an error.
    virtual void load(AdFormat format, const std::string& adUnitId, const AdRequest& request,
                      LoadCompletion done) = 0;
    // An adaptive banner as wide as the screen at `position`.
    virtual std::shared_ptr<BannerView> createBanner(const std::string& adUnitId, AdViewPosition position) = 0;

    // Lists the state of every format; opens only on test devices.
    virtual void openAdInspector(InspectorCompletion done) = 0;
};

}  // namespace eng::sdk
