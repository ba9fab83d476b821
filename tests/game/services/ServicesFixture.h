// A test world with the vendor service stand-ins (SdkFixture) and helpers to read what
// reached the analytics service, in the order written, parameters in their order.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/engine/sdk/SdkFixture.h"

namespace services_test {

class ServicesFixture : public sdk_test::SdkFixture {
protected:
    // Installs the stand-ins with `patch` and makes an active scene.
    void startServices(const nlohmann::json& patch = nlohmann::json::object()) {
        makeScene();
        install(patch.is_null() ? nlohmann::json::object() : patch);
    }

    // The analytics events sent so far: name, then the parameters in order.
    std::vector<nlohmann::ordered_json> events() {
        std::vector<nlohmann::ordered_json> out;
        std::ifstream in(dataPath() + "/analytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            auto l = nlohmann::ordered_json::parse(line);
            if (l.contains("event")) out.push_back(l);
        }
        return out;
    }
    std::vector<nlohmann::ordered_json> eventsNamed(const std::string& name) {
        std::vector<nlohmann::ordered_json> out;
        for (auto& e : events())
            if (e["event"] == name) out.push_back(e);
        return out;
    }
};

}  // namespace services_test
