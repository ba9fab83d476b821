/*
 * Carries settings from the main thread to the mixing thread and play positions back, and does the
 * mixing itself. write() and read() share a counter that is odd while a block is being written, so
 * a torn copy is noticed and dropped. mix() works from its own Live copies: it picks up new
 * settings, restarts a voice whose startGen changed, then adds the voice to the output through
 * mixVoice(). Positions and ends go out with the generation they belong to, so the main thread can
 * tell them from those of an earlier start.
 */
#include "engine/audio/VoiceMixer.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/audio/AudioClip.h"

namespace eng {

namespace {
constexpr std::uint32_t kPlaying = 1, kPaused = 2, kLoop = 4, kMute = 8;
constexpr auto relaxed = std::memory_order_relaxed;
}  // namespace

void VoiceMixer::setGroups(const AudioMixer& mixer) {
    parent_.fill(-1);
    for (int g = 0; g < mixer.groupCount(); ++g) parent_[std::size_t(g)] = mixer.parentGroup(g);
}

void VoiceMixer::write(int voice, const VoiceSettings& s) {
    Shared& v = shared_[std::size_t(voice)];
    std::uint32_t seq = v.seq.load(relaxed);
    v.seq.store(seq + 1, relaxed);
    // The fence keeps the odd count visible ahead of the fields, so a reader that sees a new field
    // also sees that the count moved.
    std::atomic_thread_fence(std::memory_order_release);
    v.clip.store(s.clip, relaxed);
    v.volume.store(s.volume, relaxed);
    v.pitch.store(s.pitch, relaxed);
    v.pan.store(s.pan, relaxed);
    v.group.store(s.group, relaxed);
    v.flags.store((s.playing ? kPlaying : 0) | (s.paused ? kPaused : 0) | (s.loop ? kLoop : 0) | (s.mute ? kMute : 0),
                  relaxed);
    v.startGen.store(s.startGen, relaxed);
    v.startAt.store(s.startAt, relaxed);
    v.seq.store(seq + 2, std::memory_order_release);
}

bool VoiceMixer::read(int voice, VoiceSettings& s) const {
    const Shared& v = shared_[std::size_t(voice)];
    std::uint32_t before = v.seq.load(std::memory_order_acquire);
    if (before & 1) return false;
    s.clip = v.clip.load(relaxed);
    s.volume = v.volume.load(relaxed);
    s.pitch = v.pitch.load(relaxed);
    s.pan = v.pan.load(relaxed);
    s.group = v.group.load(relaxed);
    std::uint32_t f = v.flags.load(relaxed);
    s.playing = f & kPlaying;
    s.paused = f & kPaused;
    s.loop = f & kLoop;
    s.mute = f & kMute;
    s.startGen = v.startGen.load(relaxed);
    s.startAt = v.startAt.load(relaxed);
    std::atomic_thread_fence(std::memory_order_acquire);
    // A changed count means the fields may come from two different writes.
    return v.seq.load(relaxed) == before;
}

double VoiceMixer::position(int voice, std::uint32_t startGen, double fallback) const {
    const Shared& v = shared_[std::size_t(voice)];
    if (v.positionGen.load(std::memory_order_acquire) != startGen) return fallback;
    return v.position.load(relaxed);
}

bool VoiceMixer::ended(int voice, std::uint32_t startGen) const {
    return shared_[std::size_t(voice)].endedGen.load(std::memory_order_acquire) == startGen;
}

double VoiceMixer::takeGroupEnergy(int group) { return energy_[std::size_t(group)].exchange(0); }

void VoiceMixer::mix(float* out, int frames) {
    std::fill(out, out + frames * kChannels, 0.0f);
    float groupEnergy[AudioMixer::kMaxGroups] = {};
    for (int i = 0; i < kVoices; ++i) {
        Live& v = live_[std::size_t(i)];
        VoiceSettings next;
        if (read(i, next)) v.s = next;  // else keep last buffer's settings
        if (v.s.startGen != v.appliedGen) {
            v.appliedGen = v.s.startGen;
            v.done = false;
            v.cursor = v.s.clip ? std::clamp(v.s.startAt, 0.0, double(v.s.clip->length())) * v.s.clip->sampleRate() : 0;
            // Zero gains make the new start ramp up from silence.
            v.lastLeft = v.lastRight = 0;
            // Published before the playing test below, so a paused voice also reports its new
            // position after a seek.
            publish(i, v);
        }
        if (!v.s.playing || v.s.paused || v.done || !v.s.clip) continue;
        mixVoice(v, out, frames, groupEnergy);
        publish(i, v);
        if (v.done) shared_[std::size_t(i)].endedGen.store(v.appliedGen, std::memory_order_release);
    }
    for (float& s : std::span(out, std::size_t(frames * kChannels))) s = std::clamp(s, -1.0f, 1.0f);
    for (int g = 0; g < AudioMixer::kMaxGroups; ++g)
        if (groupEnergy[g] > 0) energy_[std::size_t(g)].fetch_add(groupEnergy[g], relaxed);
    framesMixed_.fetch_add(std::uint64_t(frames), relaxed);
}

void VoiceMixer::publish(int voice, const Live& v) {
    Shared& sh = shared_[std::size_t(voice)];
    // The cursor can step past the last sample, so it is capped at the sample count. The position
    // goes out before its generation, whose release store pairs with the acquire in position().
    sh.position.store(v.s.clip ? std::min(v.cursor, double(v.s.clip->sampleCount())) / v.s.clip->sampleRate() : 0, relaxed);
    sh.positionGen.store(v.appliedGen, std::memory_order_release);
}

void VoiceMixer::mixVoice(Live& v, float* out, int frames, float* groupEnergy) {
    const AudioClip& clip = *v.s.clip;
    const float* data = clip.samples().data();
    const double n = double(clip.sampleCount());
    // Clip samples per output frame: a 24000 Hz clip on a 48000 Hz device steps 0.5 at pitch 1 and
    // 1.5 at pitch 3.
    const double step = double(clip.sampleRate()) / rate_ * std::clamp(v.s.pitch, 0.0f, 3.0f);
    const int g = std::clamp(v.s.group, 0, AudioMixer::kMaxGroups - 1);
    const float gain = v.s.mute ? 0 : std::max(0.0f, v.s.volume) * groupGain_[std::size_t(g)].load(relaxed);
    const float pan = std::clamp(v.s.pan, -1.0f, 1.0f);
    // Panning only turns down the far side: pan 0.5 gives left half the gain and right all of it,
    // and 0 leaves both full.
    const float left = gain * std::min(1.0f, 1 - pan), right = gain * std::min(1.0f, 1 + pan);
    // Gains ramp over the buffer, so a fade or a switch makes no click.
    const float dl = (left - v.lastLeft) / float(frames), dr = (right - v.lastRight) / float(frames);
    float l = v.lastLeft, r = v.lastRight, energy = 0;
    int f = 0;
    for (; f < frames; ++f) {
        if (v.cursor >= n) {
            if (!v.s.loop) {
                v.done = true;
                break;
            }
            // Keeps the overshoot, so a loop stays in time: a cursor of 1000.5 in a 1000-sample
            // clip goes on at 0.5.
            v.cursor = std::fmod(v.cursor, n);
        }
        auto i = std::size_t(v.cursor);
        float frac = float(v.cursor - double(i));
        float a = data[i];
        // The last sample blends into the first when looping, else into silence.
        float b = i + 1 < clip.sampleCount() ? data[i + 1] : (v.s.loop ? data[0] : 0.0f);
        float s = a + (b - a) * frac;
        l += dl;
        r += dr;
        out[2 * f] += s * l;
        out[2 * f + 1] += s * r;
        energy += s * s * (l * l + r * r);
        v.cursor += step;
    }
    // The exact targets are stored, not l and r, so rounding in the ramp does not build up.
    v.lastLeft = left;
    v.lastRight = right;
    // The energy counts for the voice's group and each ancestor, until parent_ gives -1.
    for (int p = g; p >= 0; p = parent_[std::size_t(p)]) groupEnergy[p] += energy;
}

}  // namespace eng
