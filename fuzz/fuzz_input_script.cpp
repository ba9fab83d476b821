// libFuzzer target: the scripted-input parser (--script FILE).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/input/InputScript.h"

// Runs the script parser over arbitrary bytes, bounded by size because the input has no
// terminating zero.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    eng::InputScript::parse(text, "script", error);
    return 0;
}
