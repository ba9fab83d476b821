// The app's private data folder: the save file, the preferences, the log and the service
// stand-ins' files live here. A per-user folder by default; the command line may name
// another.
#pragma once

#include <string>

namespace eng {

class DataFolder {
public:
    // $XDG_DATA_HOME/phonetales, or ~/.local/share/phonetales.
    static std::string defaultPath();
    // Makes sure the folder exists; false (and an error line) when it cannot be made.
    static bool ensure(const std::string& path);
};

}  // namespace eng
