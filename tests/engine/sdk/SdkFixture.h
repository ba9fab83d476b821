// A test world with the service stand-ins installed from the real content/ defaults and a
// sdk-settings.json written into the data folder, so each test states only the settings
// it depends on. Touches go through the world's input, as a player's would.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/sdk/SdkServices.h"
#include "tests/support/TestWorld.h"

namespace sdk_test {

class SdkFixture : public testing_world::TestWorld {
protected:
    // Settings every test starts from: everything fills, nothing fails, short fixed delays.
    static nlohmann::json baseSettings() {
        auto format = [](double seconds) {
            return nlohmann::json{{"fillRate", 1.0}, {"loadFailRate", 0.0}, {"displayFailRate", 0.0},
                                  {"loadDelaySeconds", 0.5}, {"adSeconds", seconds}};
        };
        return {
            {"mediation",
             {{"init", {{"delaySeconds", 1.0}, {"fails", false}}},
              {"interstitial", format(5)},
              {"rewarded", format(10)},
              {"banner", format(0)},
              {"mrec", format(0)}}},
            {"mobileAds",
             {{"init", {{"delaySeconds", 0.5}, {"fails", false}}},
              {"interstitial", format(5)},
              {"rewarded", format(10)},
              {"banner", format(0)},
              {"appOpen", format(5)}}},
            {"fullScreen", {{"duplicateReward", false}, {"duplicateClose", false}, {"autoCloseSeconds", -1},
                            {"displayDelaySeconds", 0.1}}},
            {"consent", {{"geography", "eea"}, {"updateDelaySeconds", 0.5}, {"autoAnswer", "none"}}},
            {"remoteConfig", {{"mode", "success"}, {"fetchDelaySeconds", 0.5}, {"activateDelaySeconds", 0.0}}},
        };
    }

    void writeDataFile(const std::string& name, const std::string& text) {
        std::ofstream(dataPath() + "/" + name) << text;
    }

    // Installs the services with baseSettings() patched by `patch` (a JSON merge patch).
    eng::sdk::SdkServices& install(const nlohmann::json& patch = nlohmann::json::object()) {
        nlohmann::json s = baseSettings();
        s.merge_patch(patch);
        writeDataFile("sdk-settings.json", s.dump(2));
        eng::sdk::SdkInstallOptions options;
        options.contentDir = GAME_SOURCE_DIR "/content";
        options.headless = true;
        sdk_ = &eng::sdk::SdkServices::install(world(), options);
        return *sdk_;
    }

    eng::sdk::SdkServices& sdk() { return *sdk_; }

    // A press and release at `p` in view pixels, delivered over two frames.
    void tap(eng::Vec2 p) {
        touchDown(p);
        frame();
        touchUp(p);
        frame();
    }

    std::vector<nlohmann::json> jsonLines(const std::string& name) {
        std::vector<nlohmann::json> out;
        std::ifstream in(dataPath() + "/" + name);
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
        return out;
    }

private:
    eng::sdk::SdkServices* sdk_ = nullptr;
};

}  // namespace sdk_test
