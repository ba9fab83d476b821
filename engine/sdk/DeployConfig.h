// Deployment data of the vendor services: the mediation SDK key, every ad unit
// identifier, the test devices, the attribution developer key and app identifier, and the
// interactive-offer host. It lives in content/deploy.json and nowhere in code. None of it
// is ever written to the log: the stand-ins pass what they log through redact().
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace eng::sdk {

struct AdUnits {
    std::string interstitial, rewarded, banner, mrec, appOpen, native;
};

struct DeployConfig {
    std::string mediationSdkKey;
    AdUnits mediationUnits;  // interstitial, rewarded, banner, mrec
    AdUnits mobileAdsUnits;  // interstitial, rewarded, banner, appOpen, native
    std::vector<std::string> testDeviceIds;
    std::string attributionDevKey;
    std::string attributionAppId;
    std::string interactiveOfferHost;
    std::string packageId;  // the app's package identifier (not secret: it names the store page)

    // Every non-empty value above, the ones never to be logged.
    std::vector<std::string> secrets() const;
    // `text` with each secret replaced by "<redacted>".
    std::string redact(std::string text) const;

    static std::optional<DeployConfig> fromJson(const nlohmann::json& json, const std::string& fileName,
                                                std::string& error);
    // A missing or bad file writes one error line and gives empty values, with which the
    // stand-ins still run.
    static DeployConfig load(const std::string& file);
};

}  // namespace eng::sdk
