// The ad mediation service as the game uses it: start it with a user identifier and an SDK
// key, then load and show interstitial and rewarded advertisements and create, show, hide
// and destroy banners and medium rectangles ("ad views"), all keyed by ad unit identifier.
// Every answer comes later, on the main thread, through the notifications of events(format).
//
// Full-screen notices for one show, in order: displayed and revenuePaid when it opens (or
// displayFailed instead), rewardReceived when a rewarded one has been watched to the end,
// hidden when it is closed. A real service may report a reward or a close twice; so can
// the stand-in (settings), and managers must cope.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/sdk/AdTypes.h"
#include "engine/sdk/Signal.h"

namespace eng::sdk {

struct MediationAdEvents {
    Signal<AdInfo> loaded;
    Signal<std::string, AdError> loadFailed;  // ad unit identifier, error
    Signal<AdInfo> displayed;
    Signal<AdInfo, AdError> displayFailed;
    Signal<AdInfo> clicked;
    Signal<AdInfo> hidden;
    Signal<AdInfo, Reward> rewardReceived;  // rewarded only
    Signal<AdInfo> revenuePaid;
    Signal<AdInfo> expanded, collapsed;     // ad views only
};

class AdMediation {
public:
    virtual ~AdMediation() = default;

    virtual void setUserId(const std::string& userId) = 0;
    virtual void setSdkKey(const std::string& sdkKey) = 0;
    // Starts the service (again, if called again); initialized is raised when it is ready.
    virtual void initialize() = 0;
    virtual bool isInitialized() const = 0;
    virtual Signal<>& initialized() = 0;

    virtual MediationAdEvents& events(AdFormat format) = 0;

    // Interstitial and rewarded.
    virtual void load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool isReady(AdFormat format, const std::string& adUnitId) const = 0;
    virtual void show(AdFormat format, const std::string& adUnitId, const std::string& placement = {},
                      const std::string& customData = {}) = 0;

    // Banners and medium rectangles. A created view loads by itself and appears once shown.
    virtual void createAdView(AdFormat format, const std::string& adUnitId, AdViewPosition position) = 0;
    virtual void setAdViewExtraParameter(const std::string& adUnitId, const std::string& key,
                                         const std::string& value) = 0;
    virtual void setAdViewBackgroundColor(const std::string& adUnitId, Color color) = 0;
    virtual void setAdViewWidth(const std::string& adUnitId, float widthPixels) = 0;
    virtual void showAdView(const std::string& adUnitId) = 0;
    virtual void hideAdView(const std::string& adUnitId) = 0;
    virtual void destroyAdView(const std::string& adUnitId) = 0;
};

}  // namespace eng::sdk
