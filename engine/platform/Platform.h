// What the device gives the game besides the frame: the private data folder, the
// key-value preference store, the vibrator, opening a web page or the app's store page,
// the toast message and the app's package identifier (deployment data, set at start-up). A world starts with an in-memory
// platform with no data folder; the runner and the test world install one on disk.
#pragma once

#include <memory>
#include <string>

#include "engine/platform/Haptics.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Toast.h"
#include "engine/platform/UrlOpener.h"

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
    // Opens an http(s) page in the browser (only records it unless set to launch).
    bool openUrl(std::string_view url) { return urls_.open(url); }
    UrlOpener& urls() { return urls_; }
    Toast& toast() { return toast_; }
    const std::string& packageIdentifier() const { return packageId_; }
    void setPackageIdentifier(std::string id) { packageId_ = std::move(id); }
    // Dot-separated names of ASCII letters, digits and underscores, each starting with a
    // letter, at least two names ("com.example.game").
    static bool isPackageIdentifier(std::string_view id);
    Haptics& haptics() { return haptics_; }

private:
    std::string dataPath_;
    std::string packageId_;
    PreferenceStore prefs_;
    UrlOpener urls_;
    Toast toast_;
    Haptics haptics_;
};

}  // namespace eng
