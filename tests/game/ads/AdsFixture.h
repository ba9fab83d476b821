// A test world with the vendor service stand-ins and the game's real ads wiring
// (buildAdsManagers), on frames of 1/8 s so that every delay and clock reading is exact.
// By default consent is not required, so the services start by themselves within about
// two seconds; each test states the settings it depends on as a patch.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/sdk/SdkServices.h"
#include "game/ads/AdmobAOAManager.h"
#include "game/ads/AdmobManager.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AdsSetup.h"
#include "game/ads/GoogleMobileAdsConsentController.h"
#include "game/ads/GoogleMobileAdsController.h"
#include "game/services/RemoteConfigControl.h"
#include "tests/engine/sdk/SdkFixture.h"

namespace ads_test {

class AdsFixture : public sdk_test::SdkFixture {
protected:
    static constexpr double kStep = 0.125;

    AdsFixture() { setFrameSeconds(kStep); }

    static nlohmann::json quickStart() {
        return {{"consent", {{"geography", "not_required"}}},
                {"mediation", {{"init", {{"delaySeconds", 0.5}}}}}};
    }

    // Services installed with quickStart() patched by `patch`, the managers built, and
    // `settle` seconds run so that they have started and loaded.
    void start(const nlohmann::json& patch = nlohmann::json::object(), double settle = 3.0) {
        makeScene();
        nlohmann::json p = quickStart();
        if (!patch.is_null()) p.merge_patch(patch);  // `{}` arrives as null, which would erase all
        install(p);
        game::buildAdsManagers(world());
        seconds(settle);
    }

    game::AdsManager& ads() { return *game::AdsManager::Instance(); }
    game::RemoteConfigControl& remote() { return *game::RemoteConfigControl::Instance(); }
    double now() { return world().clock().realtimeSinceStartup(); }
    // One frame that ends exactly at real time `t` (later than now).
    void advanceTo(double t) { world().tick(t - now()); }

    bool fullScreenOpen(eng::sdk::AdFormat f) {
        const auto& fs = sdk().overlay().fullScreen();
        return fs && fs->format == f;
    }
    // Presses the close button of the full-screen ad; its notices arrive at the next frame.
    void closeAd() {
        sdk().overlay().closeFullScreen();
        frame();
    }
    // Lets a full-screen ad run to its end, then closes it.
    void watchAndClose() {
        seconds(sdk().overlay().fullScreen()->secondsLeft + kStep);
        closeAd();
    }

    // Each line of a JSON-lines file with its keys in written order.
    std::vector<nlohmann::ordered_json> orderedLines(const std::string& name) {
        std::vector<nlohmann::ordered_json> out;
        std::ifstream in(dataPath() + "/" + name);
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::ordered_json::parse(line));
        return out;
    }
    std::vector<nlohmann::ordered_json> eventsNamed(const std::string& file, const std::string& event) {
        std::vector<nlohmann::ordered_json> out;
        for (auto& l : orderedLines(file))
            if (l.value("event", "") == event) out.push_back(l);
        return out;
    }
};

}  // namespace ads_test
