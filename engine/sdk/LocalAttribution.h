// The local stand-in of the attribution service. Events and revenue reports go to
// "attribution.jsonl" in the data folder and to the log. After start() the conversion
// callback answers after a delay: organic install data, or a failure (settings). The
// device identifier is made once and kept in the preferences ("sdk.attribution.id").
#pragma once

#include "engine/sdk/Attribution.h"
#include "engine/sdk/EventJournal.h"

namespace eng::sdk {

struct SdkContext;

class LocalAttribution final : public Attribution {
public:
    static constexpr const char* kIdKey = "sdk.attribution.id";
    static constexpr const char* kLaunchedKey = "sdk.attribution.launched";

    explicit LocalAttribution(SdkContext& ctx);

    void initialize(const std::string& devKey, const std::string& appId, ConversionCallbacks callbacks) override;
    void start() override;
    std::string deviceId() const override;
    void sendEvent(const std::string& name, const TextValues& values) override;
    void logAdRevenue(const AdRevenueData& data, const TextValues& additional) override;
    void log(const std::string& method, const std::string& text) override;

    bool started() const { return started_; }

private:
    void deliverConversion();

    SdkContext& ctx_;
    EventJournal journal_;
    ConversionCallbacks callbacks_;
    bool initialized_ = false, started_ = false;
};

}  // namespace eng::sdk
