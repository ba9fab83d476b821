// The vocabulary the advertising services share: formats, screen positions of ad views,
// load and display errors, the reward of a rewarded advertisement, and what a paid
// impression reports.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace eng::sdk {

enum class AdFormat { Interstitial, Rewarded, Banner, MRec, AppOpen };
// The format names the mediation service reports: "INTER", "REWARDED", "BANNER", "MREC",
// "APPOPEN".
std::string_view toString(AdFormat format);
bool isFullScreen(AdFormat format);

// Where a banner or medium rectangle stands on the screen.
enum class AdViewPosition { TopCenter, Centered, BottomCenter };
std::string_view toString(AdViewPosition position);

struct AdError {
    int code = 0;
    std::string message;

    static constexpr int kNoFill = 204;         // nothing to show for this request
    static constexpr int kNetwork = -1009;      // the request could not reach the service
    static constexpr int kDisplayFailed = -23;  // loaded, but could not open
    static constexpr int kNotReady = -24;       // shown before a load completed
    static constexpr int kNotInitialized = -5;  // used before the service started
    std::string text() const { return std::to_string(code) + " " + message; }
};

// One advertisement as the mediation service describes it in its notifications. Paid
// impressions fill every field.
struct AdInfo {
    std::string adUnitId;
    AdFormat format = AdFormat::Interstitial;
    std::string networkName;
    std::string placement;
    double revenue = 0;  // US dollars for this impression
};

struct Reward {
    std::string label;
    int amount = 0;
};

// What the direct ads service reports for a paid event.
struct AdValue {
    std::int64_t valueMicros = 0;  // revenue in millionths of the currency unit
    std::string currencyCode;
};

}  // namespace eng::sdk
