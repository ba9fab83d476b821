// Reads the game's shipped files (content, pictures) whole. On a desktop they are plain
// files; on a phone they sit inside the app package, which SDL's file streams reach, so
// every content read goes through here.
#pragma once

#include <optional>
#include <string>

namespace eng {

// The file's bytes, or nothing (with `error` set to "<path>: cannot be read") when it is
// missing or unreadable.
std::optional<std::string> readAssetFile(const std::string& path, std::string& error);

}  // namespace eng
