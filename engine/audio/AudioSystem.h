// The world's audio: the mixer with its groups and decibel parameters, the voices the
// sources play on, and the backend that takes the mix (the sound device, or the silent
// backend that still mixes). Install it once per world:
//
//   auto& audio = eng::AudioSystem::install(world, {.output = eng::AudioOutput::Device});
//   audio.mixer().setFloat("MusicVolume", -80);
//
// A device that cannot be opened (a machine without sound) costs one warning line and the
// game runs on the silent backend. At the end of each frame the group gains go to the
// mixing thread, ended voices are taken back, and a silent backend mixes the frame's time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/VoiceMixer.h"
#include "engine/core/WorldSystem.h"

namespace eng {

class AudioBackend;
class AudioClip;
class World;

enum class AudioOutput { Device, Silent };

struct AudioOptions {
    AudioOutput output = AudioOutput::Silent;
    std::string recordTo;  // silent only: a WAV file the mix is written to
    int silentRate = 48000;
};

class AudioSystem final : public WorldSystem {
public:
    AudioSystem(World& world, const AudioOptions& options);
    ~AudioSystem() override;

    static AudioSystem& install(World& world, const AudioOptions& options = {});
    static AudioSystem* of(const World& world);

    AudioMixer& mixer() { return mixer_; }
    VoiceMixer& voices() { return voices_; }
    bool silent() const { return silent_; }

    // The energy heard from `group` and the groups below it since the last call (0 for an
    // unknown group): what tests measure instead of listening.
    double takeEnergy(std::string_view group);

    // Voices, for AudioSource. A voice is lent to one owner; when none is free, the least
    // important playing voice (highest priority number) is taken over if it matters less.
    std::uint32_t newOwner() { return nextOwner_++; }
    std::uint32_t newStartGen() { return nextGen_++; }
    int acquireVoice(std::uint32_t owner, int priority);
    bool owns(int voice, std::uint32_t owner) const;
    void update(int voice, std::uint32_t owner, const VoiceSettings& settings);
    void releaseVoice(int voice, std::uint32_t owner);
    // Keeps a clip alive while the mixing thread may read it.
    void retain(const std::shared_ptr<const AudioClip>& clip);

    void endOfFrame() override;
    void shutdown() override;

private:
    struct Slot {
        std::uint32_t owner = 0;  // 0: free
        int priority = 0;
        VoiceSettings settings;
    };

    World& world_;
    AudioMixer mixer_;
    VoiceMixer voices_;
    std::unique_ptr<AudioBackend> backend_;
    bool silent_ = true;
    std::vector<Slot> slots_;
    std::vector<std::shared_ptr<const AudioClip>> retained_;
    std::vector<double> energy_;  // per group, gathered from the mixer each frame
    std::uint32_t nextOwner_ = 1, nextGen_ = 1;
};

}  // namespace eng
