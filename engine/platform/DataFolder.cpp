/*
 * Picks the data folder's path from the environment and creates the folder on disk.
 */
#include "engine/platform/DataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/platform/Log.h"

namespace eng {

std::string DataFolder::defaultPath() {
    // A variable that is set but empty counts as unset.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/phonetales";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/phonetales";
    return "./phonetales-data";
}

bool DataFolder::ensure(const std::string& path) {
    std::error_code ec;
    // Makes missing parents too, and gives no error for a folder that already exists, so a
    // repeated call does no harm.
    std::filesystem::create_directories(path, ec);
    if (ec || !std::filesystem::is_directory(path)) {
        log::error("Data folder " + path + " could not be created: " + ec.message());
        return false;
    }
    return true;
}

}  // namespace eng
