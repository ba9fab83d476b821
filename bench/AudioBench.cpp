/*
 * Times a voice mixer filling a buffer from 16 looping voices and prints the cost of one mix as a
 * share of the time that buffer plays for. The global operator new is replaced for the whole
 * program, but it counts only while a shared flag is set. The mix is timed first with the flag
 * off, then 400 more mixes run with it on to collect the allocation count.
 */
#include "bench/AudioBench.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "bench/Harness.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/VoiceMixer.h"

// Counts allocations while the mix runs (only in this program, never in the tests).
namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would be taken here for running out of memory, so a request
    // for zero bytes asks for one.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace bench {

void reportAudioMix() {
    constexpr int kRate = 48000, kBuffer = 512, kVoices = 16;
    eng::VoiceMixer voices(kRate);
    eng::AudioMixer groups;
    voices.setGroups(groups);
    for (int g = 0; g < groups.groupCount(); ++g) voices.setGroupGain(g, 0.5f);
    std::vector<float> tone(22050 * 2);
    for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = float(i % 100) / 100.0f - 0.5f;
    auto clip = std::make_shared<const eng::AudioClip>("bench", tone, 22050);  // resampled to 48 kHz
    for (int i = 0; i < kVoices; ++i) {
        eng::VoiceSettings s;
        // The settings get a bare pointer, so the shared clip has to outlive the mixes below.
        s.clip = clip.get();
        s.playing = s.loop = true;
        s.pitch = 0.8f + 0.03f * float(i);
        s.group = 1 + i % 2;
        s.startGen = 1;
        voices.write(i, s);
    }
    std::vector<float> out(kBuffer * eng::VoiceMixer::kChannels);
    double micros = fastestMicros(9, 400, [&] { voices.mix(out.data(), kBuffer); });
    allocations = 0;
    counting = true;
    for (int i = 0; i < 400; ++i) voices.mix(out.data(), kBuffer);
    counting = false;
    // 512 frames at 48 kHz play for about 10,667 us, so the 1% budget is about 107 us a mix.
    double bufferMicros = 1e6 * kBuffer / kRate;
    double share = 100 * micros / bufferMicros;
    std::printf("%-58s %9.1f us   %.3f%% of real time (budget 1%%: %s), %ld allocations\n",
                "audio mix, 16 voices, 512 frames at 48 kHz", micros, share, share < 1 ? "ok" : "OVER",
                allocations.load());
}

}  // namespace bench
