// libFuzzer target: the level catalogue (levels.json).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/flow/LevelCatalogue.h"

// Parses arbitrary bytes as a level catalogue and ignores the outcome, so only the parser's own
// behaviour is tested.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    game::parseLevelCatalogueText(text, "levels.json");
    return 0;
}
