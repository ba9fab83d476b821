// The local stand-in of the remote configuration service. A fetch reads "remote-config.json"
// from the data folder (or, when there is none, from content/): one flat JSON object of
// keys to booleans, numbers or texts. The remoteConfig settings decide how a fetch ends:
//   success    completes; last status Success, the values wait for activate()
//   failure    faults; last status Failure, reason Error
//   throttled  faults; last status Failure, reason Throttled, blocked for throttleSeconds
//   pending    completes, but the last status stays Pending and nothing is fetched
// A values file with bad data makes the fetch fail, with one error line naming the key.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/sdk/RemoteConfig.h"

namespace eng::sdk {

struct SdkContext;

class LocalRemoteConfig final : public RemoteConfig {
public:
    static constexpr const char* kFileName = "remote-config.json";

    explicit LocalRemoteConfig(SdkContext& ctx);

    void setDefaults(const std::map<std::string, ConfigDefault>& defaults, std::function<void()> done) override;
    void fetch(double cacheExpirySeconds, std::function<void(TaskOutcome)> done) override;
    void activate(std::function<void(bool)> done) override;
    ConfigValue value(const std::string& key) const override;
    ConfigInfo info() const override { return info_; }

private:
    using Values = std::map<std::string, std::string, std::less<>>;
    std::optional<Values> readValues() const;

public:
    // The values of one remote-config file: nothing (and `error` set) when it is bad;
    // empty values when it is missing.
    static std::optional<Values> readValuesFile(const std::string& file, std::string& error);

private:
    TaskOutcome finishFetch();

    SdkContext& ctx_;
    Values defaults_, active_;
    std::optional<Values> fetched_;
    ConfigInfo info_;
    double lastSuccess_ = -1;  // real seconds of the last successful fetch
};

}  // namespace eng::sdk
