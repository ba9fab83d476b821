// libFuzzer target: the vendor stand-ins' settings (sdk-settings.json).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/data/JsonFile.h"
#include "engine/sdk/SdkSettings.h"

// Parses the bytes as JSON first and lets only well-formed documents reach the SdkSettings reader,
// whose third argument is left empty and whose error text is ignored.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    nlohmann::json json;
    std::string error;
    if (eng::parseJsonText(text, "sdk-settings.json", json, error))
        eng::sdk::SdkSettings::fromJson(json, "sdk-settings.json", {}, error);
    return 0;
}
