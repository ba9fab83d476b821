// The real-time half of the audio: a fixed set of voices mixed into a stereo float buffer.
// The main thread writes each voice's settings as one consistent block (a sequence lock of
// atomics) and reads back the play position; the mixing thread (SDL's audio callback, or
// the main thread in a silent run) calls mix(). mix() takes no lock and allocates nothing:
// a settings block caught mid-write is simply read again at the next buffer.
//
// Samples are resampled to the device rate (linear interpolation, pitch included), summed
// in float, and clipped only at the output. Each group's meter adds up the energy of what
// its voices contributed, after every gain, so tests can tell what would be heard.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "engine/audio/AudioMixer.h"

namespace eng {

class AudioClip;

// What the main thread sets on a voice.
struct VoiceSettings {
    const AudioClip* clip = nullptr;
    float volume = 1;  // 0..1 and beyond
    float pitch = 1;   // playback speed; 0 holds the voice still
    float pan = 0;     // -1 left .. 1 right
    int group = AudioMixer::kMaster;
    bool playing = false, paused = false, loop = false, mute = false;
    std::uint32_t startGen = 0;  // a new value moves the voice to startAt
    double startAt = 0;          // seconds into the clip
};

class VoiceMixer {
public:
    static constexpr int kVoices = 32;
    static constexpr int kChannels = 2;

    explicit VoiceMixer(int deviceRate = 48000) : rate_(deviceRate > 0 ? deviceRate : 48000) { parent_.fill(-1); }
    int deviceRate() const { return rate_; }
    void setDeviceRate(int rate) { rate_ = rate > 0 ? rate : rate_; }  // before mixing starts

    // The group tree the meters add up along (main thread, before mixing starts).
    void setGroups(const AudioMixer& mixer);

    // Main thread.
    void write(int voice, const VoiceSettings& s);
    // Seconds into the clip as mixed so far; `fallback` until the voice has taken up the
    // start `startGen` (a new play or a seek waits for the next buffer).
    double position(int voice, std::uint32_t startGen, double fallback) const;
    // True once the voice played its clip (started with `startGen`) to the end.
    bool ended(int voice, std::uint32_t startGen) const;
    void setGroupGain(int group, float gain) { groupGain_[std::size_t(group)].store(gain, std::memory_order_relaxed); }
    // The summed energy (sum of squared samples, both channels) of a group and everything
    // below it since the last call, and the number of frames mixed meanwhile.
    double takeGroupEnergy(int group);
    std::uint64_t takeFramesMixed() { return framesMixed_.exchange(0); }

    // Mixing thread: `frames` stereo frames into `out` (interleaved, overwritten).
    void mix(float* out, int frames);

private:
    struct Shared {
        std::atomic<std::uint32_t> seq{0};
        std::atomic<const AudioClip*> clip{nullptr};
        std::atomic<float> volume{1}, pitch{1}, pan{0};
        std::atomic<int> group{0};
        std::atomic<std::uint32_t> flags{0};
        std::atomic<std::uint32_t> startGen{0};
        std::atomic<double> startAt{0};
        // written by the mixing thread
        std::atomic<double> position{0};
        std::atomic<std::uint32_t> positionGen{~0u};
        std::atomic<std::uint32_t> endedGen{~0u};
    };
    // The mixing thread's own copy of a voice.
    struct Live {
        VoiceSettings s;
        std::uint32_t appliedGen = ~0u;
        double cursor = 0;  // in clip samples
        bool done = false;
        float lastLeft = 0, lastRight = 0;  // gains of the previous buffer, ramped from
    };
    bool read(int voice, VoiceSettings& s) const;
    void publish(int voice, const Live& v);
    void mixVoice(Live& v, float* out, int frames, float* groupEnergy);

    int rate_;
    std::array<Shared, kVoices> shared_;
    std::array<Live, kVoices> live_;  // mixing thread only
    std::array<std::atomic<float>, AudioMixer::kMaxGroups> groupGain_{};
    std::array<std::atomic<double>, AudioMixer::kMaxGroups> energy_{};
    std::atomic<std::uint64_t> framesMixed_{0};
    std::array<int, AudioMixer::kMaxGroups> parent_;  // fixed at setGroups; -1 above Master
};

}  // namespace eng
