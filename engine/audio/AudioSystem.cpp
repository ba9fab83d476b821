/*
 * Lends a fixed set of voices to sources and ties them to the backend that pulls the mix. A source
 * passes its owner number with each voice call, so calls from an owner that has lost the voice
 * have no effect. Each slot mirrors the settings last sent, which lets a release or the
 * end-of-frame check work without reading them back from the mixer.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"

namespace eng {

AudioSystem::AudioSystem(World& world, const AudioOptions& options)
    : world_(world), voices_(options.silentRate), slots_(VoiceMixer::kVoices), energy_(AudioMixer::kMaxGroups) {
    // Tree and gains must be in place before a device opens, because its thread may mix at once
    // and the voice mixer's gains start at zero.
    voices_.setGroups(mixer_);
    for (int g = 0; g < mixer_.groupCount(); ++g) voices_.setGroupGain(g, mixer_.effectiveGain(g));
    if (options.output == AudioOutput::Device) {
        std::string why;
        backend_ = SdlAudioBackend::open(voices_, why);
        if (backend_) silent_ = false;
        else log::warn("Audio: no sound device (" + why + "); the game runs silent.");
    }
    if (!backend_) backend_ = std::make_unique<SilentAudioBackend>(voices_, options.recordTo);
    retained_.reserve(64);
}

// The backend must close before the members go: retained_ is destroyed ahead of backend_, and a
// device's thread could still be reading those clips.
AudioSystem::~AudioSystem() { shutdown(); }

AudioSystem& AudioSystem::install(World& world, const AudioOptions& options) {
    if (AudioSystem* existing = of(world)) return *existing;
    return world.addSystem<AudioSystem>(world, options);
}

AudioSystem* AudioSystem::of(const World& world) { return world.system<AudioSystem>(); }

double AudioSystem::takeEnergy(std::string_view group) {
    int g = mixer_.findGroup(group);
    if (g < 0) return 0;
    double e = energy_[std::size_t(g)] + voices_.takeGroupEnergy(g);
    energy_[std::size_t(g)] = 0;
    return e;
}

int AudioSystem::acquireVoice(std::uint32_t owner, int priority) {
    int chosen = -1;
    for (int i = 0; i < int(slots_.size()) && chosen < 0; ++i)
        if (slots_[std::size_t(i)].owner == 0) chosen = i;
    if (chosen < 0) {
        // A voice must be strictly less important to be taken, and the first with the highest
        // number wins. With two slots at 200 and the rest at 128, a request at 128 takes the first
        // 200; with all at 128 it gets -1.
        for (int i = 0; i < int(slots_.size()); ++i)
            if (slots_[std::size_t(i)].priority > priority &&
                (chosen < 0 || slots_[std::size_t(i)].priority > slots_[std::size_t(chosen)].priority))
                chosen = i;
        if (chosen < 0) return -1;
    }
    Slot& s = slots_[std::size_t(chosen)];
    s.owner = owner;
    s.priority = priority;
    return chosen;
}

bool AudioSystem::owns(int voice, std::uint32_t owner) const {
    return voice >= 0 && voice < int(slots_.size()) && owner != 0 && slots_[std::size_t(voice)].owner == owner;
}

void AudioSystem::update(int voice, std::uint32_t owner, const VoiceSettings& settings) {
    if (!owns(voice, owner)) return;
    slots_[std::size_t(voice)].settings = settings;
    voices_.write(voice, settings);
}

void AudioSystem::releaseVoice(int voice, std::uint32_t owner) {
    if (!owns(voice, owner)) return;
    Slot& s = slots_[std::size_t(voice)];
    s.settings.playing = false;
    voices_.write(voice, s.settings);
    s.owner = 0;
}

// Clips are held until the system itself goes, as a voice may still point at one after its source
// let it go; each is stored once.
void AudioSystem::retain(const std::shared_ptr<const AudioClip>& clip) {
    if (clip && std::find(retained_.begin(), retained_.end(), clip) == retained_.end()) retained_.push_back(clip);
}

void AudioSystem::endOfFrame() {
    for (int g = 0; g < mixer_.groupCount(); ++g) voices_.setGroupGain(g, mixer_.effectiveGain(g));
    // Mixing comes before the check for ended voices, so in a silent run a voice that finishes in
    // this frame is free again in the same frame.
    backend_->advance(world_.clock().unscaledDeltaTime());
    for (int i = 0; i < int(slots_.size()); ++i) {
        Slot& s = slots_[std::size_t(i)];
        // Matching startGen keeps an end reported for an earlier start from freeing a voice that
        // was restarted since.
        if (s.owner != 0 && s.settings.playing && voices_.ended(i, s.settings.startGen)) s.owner = 0;
    }
    // Meters are gathered here too, so a device's thread never holds them long.
    for (int g = 0; g < mixer_.groupCount(); ++g) energy_[std::size_t(g)] += voices_.takeGroupEnergy(g);
}

void AudioSystem::shutdown() {
    if (backend_) backend_->close();
}

}  // namespace eng
