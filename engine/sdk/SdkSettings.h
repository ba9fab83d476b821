// How the local service stand-ins behave: fill rates, delays and failures per format,
// consent geography, duplicate reports, remote-configuration outcome. Read from
// "sdk-settings.json" in the data folder over the defaults in content/sdk-settings.json;
// a key left out keeps its default. A file with bad data is rejected whole with one error
// line (file, key, what is wrong) and the defaults stay in force.
#pragma once

#include <map>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace eng::sdk {

struct FormatSettings {
    float fillRate = 1;          // chance that a load finds an advertisement (else "no fill")
    float loadFailRate = 0;      // chance that a load fails with a network error
    float displayFailRate = 0;   // chance that a show fails to open
    double loadDelaySeconds = 1; // real seconds until a load answers
    double adSeconds = 5;        // countdown of a full-screen advertisement
    double revenue = 0.002;      // US dollars paid per impression
    std::string network = "LocalTestNetwork";  // network name of paid impressions
};

struct StartSettings {
    double delaySeconds = 0.5;  // real seconds until initialisation answers
    bool fails = false;         // initialisation never succeeds
};

struct MediationSettings {
    StartSettings init;
    FormatSettings interstitial, rewarded, banner, mrec;
};

struct MobileAdsSettings {
    StartSettings init;
    std::map<std::string, std::string> adapters = {{"LocalTestAdapter", "ready"}};  // name -> "ready" / "not_ready"
    FormatSettings interstitial, rewarded, banner, appOpen;
    bool testDevice = true;  // the ad inspector opens only on test devices
};

struct FullScreenSettings {
    bool duplicateReward = false;     // report the reward twice for one show
    bool duplicateClose = false;      // report the close (hidden) twice for one show
    double autoCloseSeconds = -1;     // close by itself this long after opening; < 0: wait for a press
    double displayDelaySeconds = 0.1; // from show to the displayed notice
};

enum class ConsentGeography {
    Eea,          // consent form required; privacy options offered
    Other,        // a regulated region outside the EEA: no form, privacy options offered
    NotRequired,  // no regulation: neither
};
enum class FormAnswer { None, Consent, Decline };  // None: the form waits for a press

struct ConsentSettings {
    ConsentGeography geography = ConsentGeography::Eea;
    double updateDelaySeconds = 0.5;
    bool updateFails = false;
    bool formFails = false;
    FormAnswer autoAnswer = FormAnswer::None;
    double autoAnswerSeconds = 1;
};

struct AnalyticsSettings {
    bool throwOnCall = false;  // every call throws, as a broken service would
};

struct PlatformServicesSettings {
    double checkDelaySeconds = 0.2;
    int unavailableChecks = 0;  // checks that report "unavailable" first; -1: never available
};

struct AttributionSettings {
    double conversionDelaySeconds = 1;
    bool conversionFails = false;
};

struct SocialPlatformSettings {
    double initDelaySeconds = 0.3;   // real seconds until initialisation answers
    bool initFails = false;          // the SDK reports itself not initialised
    double coverAfterSeconds = -1;   // its screens cover the game this long after start; < 0: never
    double coverSeconds = 2;         // how long they stay
};

struct InAppReviewSettings {
    double requestDelaySeconds = 0.3;  // the request step's answer
    bool requestFails = false;
    bool launchFails = false;          // the launch step fails instead of showing the prompt
    double autoCloseSeconds = -1;      // the prompt closes by itself after this; < 0: waits for a press
};

struct NotificationSettings {
    bool openedFromNotification = false;  // this launch came from a tap on a reminder
};

enum class FetchMode { Success, Failure, Throttled, Pending };

struct RemoteConfigSettings {
    FetchMode mode = FetchMode::Success;
    double fetchDelaySeconds = 0.5;
    double activateDelaySeconds = 0.05;
    double throttleSeconds = 3600;  // how long a throttled fetch stays blocked
};

struct SdkSettings {
    MediationSettings mediation;
    MobileAdsSettings mobileAds;
    FullScreenSettings fullScreen;
    ConsentSettings consent;
    AnalyticsSettings analytics;
    PlatformServicesSettings platformServices;
    AttributionSettings attribution;
    RemoteConfigSettings remoteConfig;
    SocialPlatformSettings socialPlatform;
    InAppReviewSettings inAppReview;
    NotificationSettings notifications;
    bool launchUrls = true;  // false: openUrl only records (always so in headless runs)
    int randomSeed = 1;      // the stand-ins' own generator, apart from the game's

    // Applies the fields of `json` (read from `fileName`) over `base`. On bad data returns
    // nothing and sets `error` to the one message.
    static std::optional<SdkSettings> fromJson(const nlohmann::json& json, const std::string& fileName,
                                               const SdkSettings& base, std::string& error);
    // Built-in defaults, then `contentFile`, then `dataFile` (each optional on disk).
    // Every rejected file writes one error line; the last good layer stays.
    static SdkSettings load(const std::string& contentFile, const std::string& dataFile);
};

}  // namespace eng::sdk
