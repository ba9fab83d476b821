// libFuzzer target: the lock patterns (minigames/lock.json).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/minigames/lock/LockPatterns.h"

// Gives the lock pattern parser arbitrary bytes; an error message is an expected result and is
// thrown away with the rest.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    game::LockPatterns::Parse(text, "lock.json", error);
    return 0;
}
