/*
 * Reads a whole file through an SDL stream in chunks of 16384 bytes; the stream closes itself on
 * every return.
 */
#include "engine/platform/AssetFile.h"

#include <SDL.h>

#include <memory>

namespace eng {

std::optional<std::string> readAssetFile(const std::string& path, std::string& error) {
    std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> file(SDL_RWFromFile(path.c_str(), "rb"), SDL_RWclose);
    if (!file) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    std::string bytes;
    char buffer[16384];
    // The last chunk is usually short, so only the n bytes read are appended.
    for (std::size_t n; (n = SDL_RWread(file.get(), buffer, 1, sizeof buffer)) > 0;) bytes.append(buffer, n);
    return bytes;
}

}  // namespace eng
