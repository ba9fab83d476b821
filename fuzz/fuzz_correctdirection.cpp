// libFuzzer target: the card templates (minigames/correctdirection.json).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/minigames/correctdirection/IconTemplate.h"

// Hands arbitrary bytes to the card template parser and drops the result, since a rejected text is
// as good an outcome as an accepted one.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    game::CorrectDirectionContent::Parse(text, "correctdirection.json", error);
    return 0;
}
