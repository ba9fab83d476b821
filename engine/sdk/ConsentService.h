// The consent service as the game uses it: refresh the consent information (at every
// launch), tell whether advertisements may be requested, show the consent form when the
// user's region requires it, show the privacy options form and tell whether an entry
// point to it must be offered. Completions arrive later on the main thread with an error
// or nothing. The answer and status are kept on the device between launches, so
// canRequestAds() can be true before the refresh when consent was given in an earlier run.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng::sdk {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
enum class PrivacyOptionsRequirement { Unknown, NotRequired, Required };
std::string_view toString(ConsentStatus s);  // "UNKNOWN", "NOT_REQUIRED", "REQUIRED", "OBTAINED"
std::string_view toString(PrivacyOptionsRequirement s);

// Region the service pretends the device is in, for testing.
enum class DebugGeography { Disabled, Eea, Other, NotRequired };

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    DebugGeography debugGeography = DebugGeography::Disabled;  // Disabled: the configured one
    std::vector<std::string> testDeviceHashedIds;
};

struct FormError {
    int code = 0;
    std::string message;
};

class ConsentService {
public:
    using Completion = std::function<void(const std::optional<FormError>&)>;
    virtual ~ConsentService() = default;

    virtual void requestInfoUpdate(const ConsentRequestParameters& params, Completion done) = 0;
    virtual bool canRequestAds() const = 0;
    virtual ConsentStatus consentStatus() const = 0;
    virtual PrivacyOptionsRequirement privacyOptionsRequirement() const = 0;
    virtual void loadAndShowConsentFormIfRequired(Completion done) = 0;
    virtual void showPrivacyOptionsForm(Completion done) = 0;
    // Forgets the stored answer and status.
    virtual void reset() = 0;
};

}  // namespace eng::sdk
