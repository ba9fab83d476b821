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

#include "engine/base/Math.h"
#include "engine/sdk/AdTypes.h"
#include "engine/base/Multicast.h"

namespace eng::sdk {

struct MediationAdEvents {
    Multicast<AdInfo> loaded;
    Multicast<std::string, AdError> loadFailed;  // ad unit identifier, error
    Multicast<AdInfo> displayed;
    Multicast<AdInfo, AdError> displayFailed;
    Multicast<AdInfo> clicked;
    Multicast<AdInfo> hidden;
    Multicast<AdInfo, Reward> rewardReceived;  // rewarded only
    Multicast<AdInfo> revenuePaid;
    Multicast<AdInfo> expanded, collapsed;     // ad views only
};

class AdMediation {
public:
    virtual ~AdMediation() = default;

    virtual void setUserId(const std::string& userId) = 0;
    virtual void setSdkKey(const std::string& sdkKey) = 0;
    // Starts the service (again, if called again); initialized is raised when it is ready.
    virtual void initialize() = 0;
    virtual bool isInitialized() const = 0;
    virtual Multicast<>& initialized() = 0;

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
