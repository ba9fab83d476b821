// The local stand-ins of the analytics service and of the platform services' dependency
// check. Events and user properties go to "analytics.jsonl" in the data folder and to the
// log; with the throwOnCall setting every call throws ServiceError, as a broken service
// would. The dependency check answers after a delay, "unavailable" for the configured
// number of first checks.
#pragma once

#include <stdexcept>

#include "engine/sdk/Analytics.h"
#include "engine/sdk/EventJournal.h"
#include "engine/sdk/PlatformServices.h"

namespace eng::sdk {

struct SdkContext;

struct ServiceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class LocalAnalytics final : public Analytics {
public:
    explicit LocalAnalytics(SdkContext& ctx);
    void logEvent(const std::string& name, const std::vector<Parameter>& parameters) override;
    void setUserProperty(const std::string& name, const std::string& value) override;

private:
    void throwIfBroken() const;
    SdkContext& ctx_;
    EventJournal journal_;
};

class LocalPlatformServices final : public PlatformServices {
public:
    explicit LocalPlatformServices(SdkContext& ctx) : ctx_(ctx) {}
    void checkAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    int checksStarted() const { return checks_; }

private:
    SdkContext& ctx_;
    int checks_ = 0;
};

}  // namespace eng::sdk
