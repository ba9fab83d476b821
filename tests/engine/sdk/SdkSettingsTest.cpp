// Loading the stand-ins' settings and the deployment data: layering over the defaults, and
// one clear message (file, key, what is wrong) with the defaults kept for bad data.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/sdk/DeployConfig.h"
#include "engine/sdk/SdkSettings.h"
#include "tests/engine/sdk/SdkFixture.h"

using namespace eng;
using namespace eng::sdk;

namespace {

// Loads settings and deployment files through the real loaders and checks both the values that
// come back and the exact errors logged. Settings come in two layers, the shipped file under the
// content folder and an optional file in the test's data folder, which each test writes before it
// loads. Rejected input must leave a whole set of defaults, or empty deployment values, together
// with one error that names file and key. The expected defaults are mostly read from the shipped
// file and not written out here, so tuning that file does not break the tests.
const std::string kContent = GAME_SOURCE_DIR "/content";

class SdkSettingsTest : public sdk_test::SdkFixture {};

TEST_F(SdkSettingsTest, ShippedDefaultsAndDeploymentDataLoadCleanly) {
    SdkSettings s = SdkSettings::load(kContent + "/sdk-settings.json", "");
    DeployConfig d = DeployConfig::load(kContent + "/deploy.json");
    // The streamed front() is evaluated only when the expectation fails, which means the list has
    // an entry by then.
    EXPECT_TRUE(log().texts(LogLevel::Error).empty()) << log().texts(LogLevel::Error).front();
    // Only presence is checked, so the deployment values can change without touching this test.
    EXPECT_FALSE(d.mediationSdkKey.empty());
    EXPECT_FALSE(d.mediationUnits.interstitial.empty());
    EXPECT_FALSE(d.mobileAdsUnits.appOpen.empty());
    EXPECT_FALSE(d.attributionDevKey.empty());
    EXPECT_FALSE(d.interactiveOfferHost.empty());
    EXPECT_EQ(s.consent.geography, ConsentGeography::Eea);
}

TEST_F(SdkSettingsTest, DataFolderFileOverridesOnlyTheKeysItNames) {
    // Names one leaf in each of two sections. If a section were replaced as a whole instead of
    // merged, the other keys beside the named leaf would lose their shipped values.
    writeDataFile("sdk-settings.json", R"({"mediation": {"rewarded": {"fillRate": 0.25}},
                                          "consent": {"geography": "not_required"}})");
    SdkSettings defaults = SdkSettings::load(kContent + "/sdk-settings.json", "");
    SdkSettings s = SdkSettings::load(kContent + "/sdk-settings.json", dataPath() + "/sdk-settings.json");
    EXPECT_FLOAT_EQ(s.mediation.rewarded.fillRate, 0.25f);
    EXPECT_EQ(s.consent.geography, ConsentGeography::NotRequired);
    // adSeconds sits in the same "rewarded" object as the overridden fillRate, so this shows that
    // merging goes down to single keys.
    EXPECT_EQ(s.mediation.rewarded.adSeconds, defaults.mediation.rewarded.adSeconds);
    EXPECT_FLOAT_EQ(s.mediation.interstitial.fillRate, defaults.mediation.interstitial.fillRate);
}

struct BadSettings {
    // The whole text of the data folder file, not just a fragment of it.
    const char* json;
    const char* message;  // the part after "<path>: "
};

// WithParamInterface adds GetParam() to a fixture that already is a test class; TestWithParam
// would bring in a second Test base.
class BadSettingsTest : public sdk_test::SdkFixture, public ::testing::WithParamInterface<BadSettings> {};

TEST_P(BadSettingsTest, RejectedWholeWithOneMessageAndDefaultsKept) {
    writeDataFile("sdk-settings.json", GetParam().json);
    std::string file = dataPath() + "/sdk-settings.json";
    SdkSettings defaults = SdkSettings::load(kContent + "/sdk-settings.json", "");
    SdkSettings s = SdkSettings::load(kContent + "/sdk-settings.json", file);

    auto errors = log().texts(LogLevel::Error);
    // Both loads above write to the same log, so a count of one also shows that the shipped file
    // alone reports nothing. It is an ASSERT because errors[0] is read next.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], file + ": " + GetParam().message + "; using the defaults instead");
    // Nothing of the rejected file applies, not even its valid part.
    EXPECT_FLOAT_EQ(s.mediation.interstitial.fillRate, defaults.mediation.interstitial.fillRate);
    EXPECT_EQ(s.consent.geography, defaults.consent.geography);
}

// The first case joins a valid fillRate of 0.5 to a bad geography, and so covers rejection of the
// valid part. The others cover a value out of range, a wrong type, a misspelled key (the message
// lists the known ones), a bad entry under a free name such as "Local", and an array where an
// object belongs. The expected text must match word for word, including the offending value as
// JSON.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadSettingsTest,
    ::testing::Values(
        BadSettings{R"({"mediation": {"interstitial": {"fillRate": 0.5}}, "consent": {"geography": "mars"}})",
                    "consent.geography: must be one of eea, other, not_required (got \"mars\")"},
        BadSettings{R"({"mediation": {"interstitial": {"fillRate": 1.5}}})",
                    "mediation.interstitial.fillRate: must be between 0 and 1 (got 1.5)"},
        BadSettings{R"({"mediation": {"interstitial": {"fillRate": "high"}}})",
                    "mediation.interstitial.fillRate: must be a number (got \"high\")"},
        BadSettings{R"({"fullScreen": {"duplicateRewards": true}})",
                    "fullScreen.duplicateRewards: unknown key (known: duplicateReward, duplicateClose, "
                    "autoCloseSeconds, displayDelaySeconds)"},
        BadSettings{R"({"remoteConfig": {"mode": "sometimes"}})",
                    "remoteConfig.mode: must be one of success, failure, throttled, pending (got \"sometimes\")"},
        BadSettings{R"({"mediation": {"init": {"delaySeconds": -1}}})",
                    "mediation.init.delaySeconds: must be between 0 and 3600 (got -1)"},
        BadSettings{R"({"mobileAds": {"adapters": {"Local": "maybe"}}})",
                    "mobileAds.adapters.Local: must be \"ready\" or \"not_ready\" (got \"maybe\")"},
        BadSettings{R"({"consent": []})", "consent: must be a JSON object (got [])"},
        BadSettings{R"([1, 2])", "top level: must be a JSON object"}));

TEST_F(SdkSettingsTest, UnparsableFileNamesItselfAndKeepsDefaults) {
    writeDataFile("sdk-settings.json", "{ \"mediation\": ");
    SdkSettings s = SdkSettings::load(kContent + "/sdk-settings.json", dataPath() + "/sdk-settings.json");
    auto errors = log().texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    // The text is 15 characters long, so column 16 is the position just past its end, where a
    // value was expected. rfind with start 0 tests for a prefix only, which leaves the rest of the
    // parser's wording open.
    EXPECT_EQ(errors[0].rfind(dataPath() + "/sdk-settings.json: line 1, column 16: not valid JSON", 0), 0u) << errors[0];
    EXPECT_EQ(s.consent.geography, ConsentGeography::Eea);
}

TEST_F(SdkSettingsTest, BadDeploymentDataIsReportedWithoutItsValuesAndLeavesEmptyValues) {
    // The key is valid and only the interstitial unit is bad, so the test can tell whether a good
    // value survives beside a bad one.
    writeDataFile("deploy.json", R"({"mediation": {"sdkKey": "secret-key-123", "units": {"interstitial": ""}}})");
    DeployConfig d = DeployConfig::load(dataPath() + "/deploy.json");
    auto errors = log().texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], dataPath() + "/deploy.json: mediation.units.interstitial: must not be empty; "
                                      "the services run without deployment data");
    // The valid key is dropped as well: deployment data is taken whole or not at all.
    EXPECT_TRUE(d.mediationSdkKey.empty());
    // States the rule apart from the exact wording above, so it still holds if the message is
    // reworded.
    EXPECT_EQ(errors[0].find("secret-key-123"), std::string::npos);
}

TEST_F(SdkSettingsTest, OfferHostMustBeABareHostName) {
    writeDataFile("deploy.json", R"({"interactiveOffer": {"host": "https://offers.example/igr"}})");
    // The result is dropped on purpose, since only the logged message matters here.
    DeployConfig::load(dataPath() + "/deploy.json");
    EXPECT_TRUE(log().contains(LogLevel::Error, dataPath() + "/deploy.json: interactiveOffer.host: must be a bare "
                                                             "host name, without scheme or path; the services run "
                                                             "without deployment data"));
}

TEST(DeployRedaction, ReplacesEverySecretAndKeepsTheRest) {
    DeployConfig d;
    d.mediationSdkKey = "KEY-1";
    d.mediationUnits.interstitial = "unit-abc";
    d.testDeviceIds = {"dev-9"};
    // "unit-abc" occurs twice and both must go, while the number 3 stays. The fields left unset in
    // d must cause no replacements of their own.
    EXPECT_EQ(d.redact("key KEY-1 unit unit-abc twice unit-abc on dev-9, level 3"),
              "key <redacted> unit <redacted> twice <redacted> on <redacted>, level 3");
}

}  // namespace
