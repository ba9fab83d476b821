/*
 * Builds one SdkSettings value from JSON settings files, laying each accepted file over what was
 * there before. load starts from the built-in member defaults and passes its running result to
 * fromJson as the base for the next file. fromJson copies that base, reads each section through a
 * child reader and overwrites the fields in place. The helpers return nothing, so problems are
 * kept by the reader and looked at once, after the last field. Until then the copy may be half
 * updated, which is why it is handed back only when the reader is ok.
 */
#include "engine/sdk/SdkSettings.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/data/FieldReader.h"
#include "engine/data/JsonFile.h"

namespace eng::sdk {

namespace {

constexpr double kLongest = 3600;  // no stand-in delay is longer than an hour

// Shared by the formats of both advertising sections, so a key or range changed here changes for
// all of them. The key list and the reads below it must be kept in step: a new field needs an
// entry in both. The three rates are fractions, so a one-in-four chance is written 0.25, not 25.
void readFormat(FieldReader r, FormatSettings& f) {
    r.onlyKeys({"fillRate", "loadFailRate", "displayFailRate", "loadDelaySeconds", "adSeconds", "revenue",
                "network"});
    r.number("fillRate", f.fillRate, 0.0f, 1.0f);
    r.number("loadFailRate", f.loadFailRate, 0.0f, 1.0f);
    r.number("displayFailRate", f.displayFailRate, 0.0f, 1.0f);
    r.number("loadDelaySeconds", f.loadDelaySeconds, 0, kLongest);
    r.number("adSeconds", f.adSeconds, 0, kLongest);
    r.number("revenue", f.revenue, 0, 1000);
    r.text("network", f.network, false);
}

void readStart(FieldReader r, StartSettings& s) {
    r.onlyKeys({"delaySeconds", "fails"});
    r.number("delaySeconds", s.delaySeconds, 0, kLongest);
    r.boolean("fails", s.fails);
}

void readMediation(FieldReader r, MediationSettings& m) {
    r.onlyKeys({"init", "interstitial", "rewarded", "banner", "mrec"});
    readStart(r.child("init"), m.init);
    readFormat(r.child("interstitial"), m.interstitial);
    readFormat(r.child("rewarded"), m.rewarded);
    readFormat(r.child("banner"), m.banner);
    readFormat(r.child("mrec"), m.mrec);
}

void readMobileAds(FieldReader r, MobileAdsSettings& m) {
    r.onlyKeys({"init", "adapters", "interstitial", "rewarded", "banner", "appOpen", "testDevice"});
    readStart(r.child("init"), m.init);
    r.textMap("adapters", m.adapters);
    // This walks the map as it stands after the read, so adapters that came from the base are
    // checked too. The comparison is exact: "Ready" with a capital fails, and the message names
    // the entry, as in adapters.LocalTestAdapter.
    for (auto& [name, state] : m.adapters)
        if (state != "ready" && state != "not_ready")
            r.fail("adapters." + name, "must be \"ready\" or \"not_ready\" (got \"" + state + "\")");
    readFormat(r.child("interstitial"), m.interstitial);
    readFormat(r.child("rewarded"), m.rewarded);
    readFormat(r.child("banner"), m.banner);
    readFormat(r.child("appOpen"), m.appOpen);
    r.boolean("testDevice", m.testDevice);
}

void readFullScreen(FieldReader r, FullScreenSettings& f) {
    r.onlyKeys({"duplicateReward", "duplicateClose", "autoCloseSeconds", "displayDelaySeconds"});
    r.boolean("duplicateReward", f.duplicateReward);
    r.boolean("duplicateClose", f.duplicateClose);
    // The lower bound is -1 rather than 0 so that a file can ask for the negative "wait for a
    // press" setting and so undo a delay set by an earlier layer.
    r.number("autoCloseSeconds", f.autoCloseSeconds, -1, kLongest);
    r.number("displayDelaySeconds", f.displayDelaySeconds, 0, kLongest);
}

void readConsent(FieldReader r, ConsentSettings& c) {
    r.onlyKeys({"geography", "updateDelaySeconds", "updateFails", "formFails", "autoAnswer", "autoAnswerSeconds"});
    // These pairs are the whole vocabulary a file can use here. A new enumerator cannot be
    // selected from a file until it gets a pair of its own.
    r.choice("geography", c.geography,
             {{"eea", ConsentGeography::Eea}, {"other", ConsentGeography::Other},
              {"not_required", ConsentGeography::NotRequired}});
    r.number("updateDelaySeconds", c.updateDelaySeconds, 0, kLongest);
    r.boolean("updateFails", c.updateFails);
    r.boolean("formFails", c.formFails);
    r.choice("autoAnswer", c.autoAnswer,
             {{"none", FormAnswer::None}, {"consent", FormAnswer::Consent}, {"decline", FormAnswer::Decline}});
    r.number("autoAnswerSeconds", c.autoAnswerSeconds, 0, kLongest);
}

void readRemoteConfig(FieldReader r, RemoteConfigSettings& c) {
    r.onlyKeys({"mode", "fetchDelaySeconds", "activateDelaySeconds", "throttleSeconds"});
    r.choice("mode", c.mode,
             {{"success", FetchMode::Success}, {"failure", FetchMode::Failure},
              {"throttled", FetchMode::Throttled}, {"pending", FetchMode::Pending}});
    r.number("fetchDelaySeconds", c.fetchDelaySeconds, 0, kLongest);
    r.number("activateDelaySeconds", c.activateDelaySeconds, 0, kLongest);
    // The one duration allowed past the hour limit: 7 * 24 * 3600 gives 604800 seconds, a full
    // week.
    r.number("throttleSeconds", c.throttleSeconds, 0, 7 * 24 * kLongest);
}

void readSocialPlatform(FieldReader r, SocialPlatformSettings& s) {
    r.onlyKeys({"initDelaySeconds", "initFails", "coverAfterSeconds", "coverSeconds"});
    r.number("initDelaySeconds", s.initDelaySeconds, 0, kLongest);
    r.boolean("initFails", s.initFails);
    // Negative means the screens never cover the game, so -1 has to be within the range;
    // coverSeconds is a plain length and starts at 0.
    r.number("coverAfterSeconds", s.coverAfterSeconds, -1, kLongest);
    r.number("coverSeconds", s.coverSeconds, 0, kLongest);
}

void readInAppReview(FieldReader r, InAppReviewSettings& s) {
    r.onlyKeys({"requestDelaySeconds", "requestFails", "launchFails", "autoCloseSeconds"});
    r.number("requestDelaySeconds", s.requestDelaySeconds, 0, kLongest);
    r.boolean("requestFails", s.requestFails);
    r.boolean("launchFails", s.launchFails);
    r.number("autoCloseSeconds", s.autoCloseSeconds, -1, kLongest);
}

}  // namespace

std::optional<SdkSettings> SdkSettings::fromJson(const nlohmann::json& json, const std::string& fileName,
                                                 const SdkSettings& base, std::string& error) {
    // All reads go into this copy. The caller's base stays untouched, so a file that fails halfway
    // leaves no trace in it.
    SdkSettings s = base;
    FieldReader r(json, fileName);
    r.onlyKeys({"mediation", "mobileAds", "fullScreen", "consent", "analytics", "platformServices",
                "attribution", "remoteConfig", "socialPlatform", "inAppReview", "notifications", "launchUrls",
                "randomSeed"});
    readMediation(r.child("mediation"), s.mediation);
    readMobileAds(r.child("mobileAds"), s.mobileAds);
    readFullScreen(r.child("fullScreen"), s.fullScreen);
    readConsent(r.child("consent"), s.consent);
    {
        FieldReader a = r.child("analytics");
        a.onlyKeys({"throwOnCall"});
        a.boolean("throwOnCall", s.analytics.throwOnCall);
    }
    {
        FieldReader p = r.child("platformServices");
        p.onlyKeys({"checkDelaySeconds", "unavailableChecks"});
        p.number("checkDelaySeconds", s.platformServices.checkDelaySeconds, 0, kLongest);
        // A count of checks, except that -1 stands for "never available"; hence the lower bound
        // below zero.
        p.integer("unavailableChecks", s.platformServices.unavailableChecks, -1, 1000000);
    }
    {
        FieldReader a = r.child("attribution");
        a.onlyKeys({"conversionDelaySeconds", "conversionFails"});
        a.number("conversionDelaySeconds", s.attribution.conversionDelaySeconds, 0, kLongest);
        a.boolean("conversionFails", s.attribution.conversionFails);
    }
    readRemoteConfig(r.child("remoteConfig"), s.remoteConfig);
    readSocialPlatform(r.child("socialPlatform"), s.socialPlatform);
    readInAppReview(r.child("inAppReview"), s.inAppReview);
    {
        FieldReader n = r.child("notifications");
        n.onlyKeys({"openedFromNotification"});
        n.boolean("openedFromNotification", s.notifications.openedFromNotification);
    }
    r.boolean("launchUrls", s.launchUrls);
    // The upper bound is the largest value a 32-bit signed int can hold, so an accepted seed fits
    // the int field.
    r.integer("randomSeed", s.randomSeed, 0, 2147483647);
    // The single check for the whole file. It asks only the root reader, so it relies on failures
    // found by the child readers, and by the adapter check, showing up there. It has to stay after
    // the last read, or later fields would go unchecked.
    if (!r.ok()) {
        error = r.error();
        return std::nullopt;
    }
    return s;
}

// Later files win key by key. If the content file sets a rewarded fillRate of 0.5 and the data
// file sets only its loadDelaySeconds to 2, the result has both. With neither file on disk the
// result is the plain member defaults, and nothing is logged.
SdkSettings SdkSettings::load(const std::string& contentFile, const std::string& dataFile) {
    SdkSettings s;
    for (const std::string& file : {contentFile, dataFile}) {
        nlohmann::json json;
        std::string error;
        // Inside this switch, continue moves on to the next file, while break only leaves the
        // switch and falls through to the error line below. A missing file is therefore silent,
        // and both unreadable JSON and rejected fields are logged.
        switch (readJsonFile(file, json, error)) {
            case JsonFileStatus::Missing: continue;
            case JsonFileStatus::Invalid: break;
            case JsonFileStatus::Ok:
                // The current result is passed as the base and replaced only on success, so a
                // rejected data file still leaves the content file's values in force.
                if (auto layered = fromJson(json, file, s, error)) {
                    s = *layered;
                    continue;
                }
                break;
        }
        log::error(error + "; using the defaults instead");
    }
    return s;
}

}  // namespace eng::sdk
