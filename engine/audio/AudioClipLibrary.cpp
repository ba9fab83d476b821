/*
 * Looks clips up by name and loads a missing one from the folder, storing the outcome whether it
 * worked or not.
 */
#include "engine/audio/AudioClipLibrary.h"

#include "engine/audio/AudioClip.h"
#include "engine/platform/Log.h"

namespace eng {

std::shared_ptr<const AudioClip> AudioClipLibrary::get(std::string_view name, std::string& error) {
    // The key is the name alone, so changing the folder later does not reload names already
    // stored.
    auto it = clips_.find(name);
    if (it == clips_.end()) {
        Entry e;
        if (name.empty() || name.find("..") != std::string_view::npos || name.front() == '/')
            e.error = "audio clip \"" + std::string(name.substr(0, 64)) + "\": not a file name inside the audio folder";
        else
            e.clip = AudioClip::loadWav(folder_ + "/" + std::string(name), e.error);
        if (!e.clip) log::error(e.error);
        it = clips_.emplace(std::string(name), std::move(e)).first;
    }
    if (!it->second.clip) error = it->second.error;
    return it->second.clip;
}

void AudioClipLibrary::add(std::string name, std::shared_ptr<const AudioClip> clip) {
    // Replaces an entry of the same name, including a remembered failure.
    clips_[std::move(name)] = Entry{std::move(clip), {}};
}

}  // namespace eng
