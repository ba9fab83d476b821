// What the device gives the game besides the frame: the private data folder and the
// key-value preference store, the vibrator. (URLs, toasts and the package identifier join
// it as the game needs them.) A world starts with an in-memory platform with no data folder;
// the runner and the test world install one on disk.
#pragma once

#include <memory>
#include <string>

#include "engine/platform/Haptics.h"
#include "engine/platform/PreferenceStore.h"

namespace eng {

class Platform {
public:
    Platform() = default;  // no data folder, preferences in memory
    explicit Platform(std::string dataPath);
    virtual ~Platform() = default;
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    const std::string& dataPath() const { return dataPath_; }
    // A path inside the data folder.
    std::string pathFor(const std::string& fileName) const;
    PreferenceStore& preferences() { return prefs_; }
    Haptics& haptics() { return haptics_; }

private:
    std::string dataPath_;
    PreferenceStore prefs_;
    Haptics haptics_;
};

}  // namespace eng
