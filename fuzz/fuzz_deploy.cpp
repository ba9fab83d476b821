// libFuzzer target: the deployment identifiers (deploy.json).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/data/JsonFile.h"
#include "engine/sdk/DeployConfig.h"

// Goes through two stages: text that parses as JSON is passed on to the DeployConfig reader, while
// malformed text ends at the first stage.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    nlohmann::json json;
    std::string error;
    if (eng::parseJsonText(text, "deploy.json", json, error)) eng::sdk::DeployConfig::fromJson(json, "deploy.json", error);
    return 0;
}
