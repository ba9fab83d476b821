/*
 * Reads deployment data from a JSON file into a plain struct and masks its confidential values in
 * text. load() hands the parsed JSON to fromJson(), which checks the keys and gives back either a
 * filled config or an error; a failure at either step ends in one logged line and an empty config.
 * redact() takes its list from secrets() on each call, so it follows the current field values.
 */
#include "engine/sdk/DeployConfig.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/data/FieldReader.h"
#include "engine/data/JsonFile.h"

namespace eng::sdk {

std::vector<std::string> DeployConfig::secrets() const {
    // The mediation appOpen and native units are left out because fromJson() never fills them, and
    // packageId because it is public. A new confidential field must be added here, or redact()
    // lets it through.
    std::vector<std::string> all = {mediationSdkKey,
                                    mediationUnits.interstitial,
                                    mediationUnits.rewarded,
                                    mediationUnits.banner,
                                    mediationUnits.mrec,
                                    mobileAdsUnits.interstitial,
                                    mobileAdsUnits.rewarded,
                                    mobileAdsUnits.banner,
                                    mobileAdsUnits.appOpen,
                                    mobileAdsUnits.native,
                                    attributionDevKey,
                                    attributionAppId,
                                    interactiveOfferHost};
    all.insert(all.end(), testDeviceIds.begin(), testDeviceIds.end());
    // An empty string is found at every position, so redact() would put marks throughout the text
    // if one stayed in the list.
    std::erase_if(all, [](const std::string& s) { return s.empty(); });
    // Longest first, so a secret that contains another is replaced whole.
    std::sort(all.begin(), all.end(), [](auto& a, auto& b) { return a.size() > b.size(); });
    return all;
}

std::string DeployConfig::redact(std::string text) const {
    static const std::string kMark = "<redacted>";
    // The search resumes behind the inserted mark, so the loop ends even if a secret occurs within
    // the mark itself. With the secrets "abcd" and "ab", taking "ab" first would leave "cd"
    // readable.
    for (const std::string& s : secrets())
        for (auto at = text.find(s); at != std::string::npos; at = text.find(s, at + kMark.size()))
            text.replace(at, s.size(), kMark);
    return text;
}

std::optional<DeployConfig> DeployConfig::fromJson(const nlohmann::json& json, const std::string& fileName,
                                                   std::string& error) {
    DeployConfig d;
    FieldReader r(json, fileName);
    r.onlyKeys({"mediation", "mobileAds", "attribution", "interactiveOffer", "app"});
    FieldReader m = r.child("mediation");
    m.onlyKeys({"sdkKey", "units"});
    m.text("sdkKey", d.mediationSdkKey, false);
    FieldReader mu = m.child("units");
    mu.onlyKeys({"interstitial", "rewarded", "banner", "mrec"});
    mu.text("interstitial", d.mediationUnits.interstitial, false);
    mu.text("rewarded", d.mediationUnits.rewarded, false);
    mu.text("banner", d.mediationUnits.banner, false);
    mu.text("mrec", d.mediationUnits.mrec, false);
    FieldReader a = r.child("mobileAds");
    a.onlyKeys({"units", "testDeviceIds"});
    FieldReader au = a.child("units");
    au.onlyKeys({"interstitial", "rewarded", "banner", "appOpen", "native"});
    au.text("interstitial", d.mobileAdsUnits.interstitial, false);
    au.text("rewarded", d.mobileAdsUnits.rewarded, false);
    au.text("banner", d.mobileAdsUnits.banner, false);
    au.text("appOpen", d.mobileAdsUnits.appOpen, false);
    au.text("native", d.mobileAdsUnits.native, false);
    a.textList("testDeviceIds", d.testDeviceIds);
    FieldReader t = r.child("attribution");
    t.onlyKeys({"devKey", "appId"});
    t.text("devKey", d.attributionDevKey, false);
    t.text("appId", d.attributionAppId);
    FieldReader o = r.child("interactiveOffer");
    o.onlyKeys({"host"});
    o.text("host", d.interactiveOfferHost, false);
    // An empty host passes, since the search finds nothing in it. The colon rules out a port as
    // well as a scheme, so "host:8080" is refused.
    if (r.ok() && d.interactiveOfferHost.find_first_of("/:?# ") != std::string::npos)
        o.fail("host", "must be a bare host name, without scheme or path");
    FieldReader app = r.child("app");
    app.onlyKeys({"packageId"});
    app.text("packageId", d.packageId, false);
    if (r.ok() && !d.packageId.empty() && !Platform::isPackageIdentifier(d.packageId))
        app.fail("packageId", "must be dot-separated names of letters, digits and underscores (like \"com.example.game\")");
    // Only the root reader is asked, so this relies on errors from the child readers reaching it.
    // A partly filled config is never returned.
    if (!r.ok()) {
        error = r.error();
        return std::nullopt;
    }
    return d;
}

DeployConfig DeployConfig::load(const std::string& file) {
    nlohmann::json json;
    std::string error;
    switch (readJsonFile(file, json, error)) {
        case JsonFileStatus::Missing: error = file + ": missing"; break;
        case JsonFileStatus::Invalid: break;
        case JsonFileStatus::Ok:
            // If the content is refused, error holds the reason and control goes on to the log
            // line below.
            if (auto d = fromJson(json, file, error)) return *d;
            break;
    }
    log::error(error + "; the services run without deployment data");
    return {};
}

}  // namespace eng::sdk
