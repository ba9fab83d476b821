// The attribution service as the game uses it: initialise with a developer key, an app
// identifier and conversion callbacks, start, read the device identifier, send in-app
// events with optional text values, report advertising revenue, and write to its log.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace eng::sdk {

using TextValues = std::map<std::string, std::string>;

// Called by the service after start with its conversion data (JSON text) or an error.
struct ConversionCallbacks {
    std::function<void(const std::string&)> onConversionDataSuccess;
    std::function<void(const std::string&)> onConversionDataFail;
    std::function<void(const std::string&)> onAppOpenAttribution;
    std::function<void(const std::string&)> onAppOpenAttributionFailure;
};

enum class MediationNetwork { ApplovinMax, GoogleAdMob, Custom };
std::string_view toString(MediationNetwork n);

struct AdRevenueData {
    std::string monetizationNetwork;
    MediationNetwork mediationNetwork = MediationNetwork::ApplovinMax;
    std::string currency = "USD";
    double revenue = 0;
};

class Attribution {
public:
    virtual ~Attribution() = default;
    virtual void initialize(const std::string& devKey, const std::string& appId, ConversionCallbacks callbacks) = 0;
    virtual void start() = 0;
    virtual std::string deviceId() const = 0;
    virtual void sendEvent(const std::string& name, const TextValues& values = {}) = 0;
    virtual void logAdRevenue(const AdRevenueData& data, const TextValues& additional = {}) = 0;
    virtual void log(const std::string& method, const std::string& text) = 0;
    // The service's helper that turns callback text (a flat JSON object) into text values;
    // empty for text that is not one.
    static TextValues callbackTextToValues(const std::string& text);
};

}  // namespace eng::sdk
