// libFuzzer target: the preference store's reader.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/platform/PreferenceStore.h"

// Builds a preference store from arbitrary bytes in memory, with the file name passed only as an
// argument.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    eng::PreferenceStore::fromText(text, "prefs.json");
    return 0;
}
