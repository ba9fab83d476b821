// libFuzzer target: the save file's reader.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/save/SaveFileFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto read = game::ReadSaveText(text);
    // A record read back must write and read again.
    if (read.record && !game::ReadSaveText(game::WriteSaveText(*read.record)).record) __builtin_trap();
    return 0;
}
