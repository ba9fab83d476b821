// libFuzzer target: the pin puzzles (minigames/pullpin.json).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <cmath>

#include "game/minigames/pullpin/PinPuzzles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto puzzles = game::PinPuzzles::Parse(text, "pullpin.json", error);
    // Whatever loads reaches the physics: every number must be finite.
    if (puzzles)
        for (auto& p : puzzles->puzzles)
            for (auto& pin : p.pins)
                if (!std::isfinite(pin.x + pin.y + pin.length + pin.angle + pin.pull)) __builtin_trap();
    return 0;
}
