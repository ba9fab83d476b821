// The local stand-in of the ad mediation service: answers after the configured delays,
// fills or not by the configured fill rates, can fail to load, to display or to start, and
// shows its advertisements on the SdkOverlay. One advertisement per ad unit at a time.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/sdk/AdMediation.h"

namespace eng::sdk {

struct FormatSettings;
struct SdkContext;

// Full-screen units and ad views are kept in separate maps, so an id in one is unknown to the
// calls that serve the other. Every format has its own set of events, shared by all units of that
// format.
class LocalAdMediation final : public AdMediation {
public:
    // ctx is kept by reference and must outlive this object, whose destructor still uses the
    // overlay.
    explicit LocalAdMediation(SdkContext& ctx);
    ~LocalAdMediation() override;

    void setUserId(const std::string& userId) override { userId_ = userId; }
    // Has to be called before initialize, which refuses to start with an empty key.
    void setSdkKey(const std::string& sdkKey) override { sdkKey_ = sdkKey; }
    void initialize() override;
    bool isInitialized() const override { return initialized_; }
    Multicast<>& initialized() override { return initializedSignal_; }
    // The format's numeric value is the index into events_, so it must stay below the array's size
    // of 5.
    MediationAdEvents& events(AdFormat format) override { return events_[std::size_t(format)]; }

    void load(AdFormat format, const std::string& adUnitId) override;
    bool isReady(AdFormat format, const std::string& adUnitId) const override;
    void show(AdFormat format, const std::string& adUnitId, const std::string& placement,
              const std::string& customData) override;

    void createAdView(AdFormat format, const std::string& adUnitId, AdViewPosition position) override;
    void setAdViewExtraParameter(const std::string& adUnitId, const std::string& key,
                                 const std::string& value) override;
    void setAdViewBackgroundColor(const std::string& adUnitId, Color color) override;
    void setAdViewWidth(const std::string& adUnitId, float widthPixels) override;
    void showAdView(const std::string& adUnitId) override;
    void hideAdView(const std::string& adUnitId) override;
    void destroyAdView(const std::string& adUnitId) override;

    // One line per unit, for the ad inspector.
    std::vector<std::string> describe() const;

private:
    // loading and ready are not true together: a load sets the first, and its answer clears it
    // before setting the second.
    struct FullScreenUnit {
        AdFormat format;
        bool loading = false, ready = false;
    };
    // overlayId is the handle returned by the overlay, needed for every later change to the view.
    // visible records what the caller asked for, even while nothing is loaded.
    struct ViewUnit {
        AdFormat format;
        int overlayId = 0;
        bool loading = false, loaded = false, visible = false, impressionPaid = false;
        std::map<std::string, std::string> extras;
    };

    const FormatSettings& settingsFor(AdFormat format) const;
    AdInfo info(AdFormat format, const std::string& adUnitId, const std::string& placement = {}) const;
    void answerLoad(AdFormat format, const std::string& adUnitId);
    void loadView(const std::string& adUnitId);
    void payViewImpression(const std::string& adUnitId);
    bool isFullScreenFormat(AdFormat format, const char* call) const;
    // The pointer stays valid until the unit is erased, as other insertions do not move map
    // entries.
    ViewUnit* findView(const std::string& adUnitId, const char* call);

    SdkContext& ctx_;
    std::string userId_, sdkKey_;
    // Both can be true at once, when initialize is called again after a completed start.
    bool initialized_ = false, initializing_ = false;
    Multicast<> initializedSignal_;
    std::array<MediationAdEvents, 5> events_;
    std::map<std::string, FullScreenUnit> units_;
    std::map<std::string, ViewUnit> views_;
};

}  // namespace eng::sdk
