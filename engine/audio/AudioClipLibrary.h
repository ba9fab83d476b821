// The clips of one folder, loaded once by file name and kept for the life of the world (a
// voice may still be reading a clip on the mixing thread after its source let go of it).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

class AudioClip;

class AudioClipLibrary {
public:
    void setFolder(std::string folder) { folder_ = std::move(folder); }
    const std::string& folder() const { return folder_; }

    // The clip "<folder>/<name>", loaded on first use; null with `error` set when it
    // cannot be read or decoded (logged once: the failure is remembered, not retried).
    std::shared_ptr<const AudioClip> get(std::string_view name, std::string& error);
    // A clip made in code (tests, tools) under a name of its own.
    void add(std::string name, std::shared_ptr<const AudioClip> clip);

private:
    struct Entry {
        std::shared_ptr<const AudioClip> clip;
        std::string error;
    };
    std::string folder_;
    std::map<std::string, Entry, std::less<>> clips_;
};

}  // namespace eng
