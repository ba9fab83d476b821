/*
 * Checks sound from WAV parsing, through the decibel gains of the groups, to the mixing of voices.
 * Clips are made in memory, either as WAV bytes for the parser or directly as constant samples.
 * The source tests install an audio system in a test world, advance it by frames and then read
 * playback time or the energy heard per group. The last test drives the voice mixer directly,
 * without a world.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/VoiceMixer.h"
#include "tests/support/TestWorld.h"

namespace {

// A little WAV file: 16-bit PCM with the given samples (interleaved when stereo).
std::string wav(std::vector<std::int16_t> samples, int channels = 1, int rate = 22050, int bits = 16, int format = 1) {
    // Appends the low byte first, as WAV requires: 22050 (0x5622) in two bytes becomes 22 56.
    auto put = [](std::string& s, std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) s += char((v >> (8 * i)) & 0xff);
    };
    std::string s = "RIFF";
    // Two bytes per sample whatever `bits` says, so a case with 8 bits changes only the header,
    // not the data.
    std::uint32_t data = std::uint32_t(samples.size() * 2);
    // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the fmt chunk and 8 for
    // the data chunk's header make 36.
    put(s, 36 + data, 4);
    s += "WAVEfmt ";
    put(s, 16, 4);
    put(s, std::uint32_t(format), 2);
    put(s, std::uint32_t(channels), 2);
    put(s, std::uint32_t(rate), 4);
    put(s, std::uint32_t(rate * channels * 2), 4);
    put(s, std::uint32_t(channels * 2), 2);
    put(s, std::uint32_t(bits), 2);
    s += "data";
    put(s, data, 4);
    // The cast keeps the two's complement bits of negative samples: -16384 becomes 0xC000.
    for (auto v : samples) put(s, std::uint16_t(v), 2);
    return s;
}

std::shared_ptr<const eng::AudioClip> constantClip(float seconds, float value = 0.5f, int rate = 24000) {
    // The sample count is seconds times rate: 0.5 s at 24000 gives 12000 samples.
    return std::make_shared<const eng::AudioClip>("tone", std::vector<float>(std::size_t(seconds * rate), value), rate);
}

TEST(AudioClipTest, ReadsMonoAndFoldsStereo) {
    std::string error;
    auto mono = eng::AudioClip::fromWav(wav({16384, -16384, 0}), "m.wav", error);
    ASSERT_TRUE(mono) << error;
    EXPECT_EQ(mono->sampleRate(), 22050);
    // Samples are divided by 32768, so 16384 reads as exactly 0.5.
    EXPECT_EQ(mono->samples(), (std::vector<float>{0.5f, -0.5f, 0}));
    auto stereo = eng::AudioClip::fromWav(wav({16384, 0, -16384, -16384}, 2), "s.wav", error);
    ASSERT_TRUE(stereo) << error;
    // Each stereo pair is averaged into one sample: (0.5 + 0) / 2 = 0.25 and (-0.5 - 0.5) / 2 =
    // -0.5.
    EXPECT_EQ(stereo->samples(), (std::vector<float>{0.25f, -0.5f}));
}

TEST(AudioClipTest, RejectsWhatItCannotPlayNamingTheFileAndTheFault) {
    std::string truncated = wav({1, 2, 3, 4});
    // Drops the last two samples while the header still declares 8 data bytes.
    truncated.resize(truncated.size() - 4);
    struct Case {
        std::string bytes, expected;
    } cases[] = {
        {"hello", "bad.wav: not a WAV file"},
        {wav({1, 2}, 1, 22050, 8), "bad.wav: not a 16-bit PCM WAV file (format 1, 8 bits per sample)"},
        {wav({1, 2}, 1, 22050, 16, 3), "bad.wav: not a 16-bit PCM WAV file (format 3"},
        {wav({1, 2}, 6), "bad.wav: unsupported layout (6 channels"},
        {truncated, "bad.wav: chunk \"data\" runs past the end of the file"},
        {wav({}), "bad.wav: no samples"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(eng::AudioClip::fromWav(c.bytes, "bad.wav", error));
        // Finding the text at position 0 tests a prefix, so a case may give only the start of its
        // message.
        EXPECT_EQ(error.rfind(c.expected, 0), 0u) << error;
    }
}

TEST(AudioMixerTest, ParametersAreDecibelsOfTheirGroupAndMayBeMissing) {
    eng::AudioMixer mixer;
    float db = 1;
    ASSERT_TRUE(mixer.getFloat("MusicVolume", db));
    EXPECT_EQ(db, 0);
    EXPECT_TRUE(mixer.setFloat("MusicVolume", -20));
    // A gain is 10^(dB / 20): -20 dB gives 0.1, and the master, still at 0 dB, leaves it
    // unchanged.
    EXPECT_NEAR(mixer.effectiveGain(mixer.findGroup("Music")), 0.1f, 1e-6);
    EXPECT_TRUE(mixer.setFloat("MasterVolume", -80));
    // -80 dB would be 0.0001 by the formula, but the mixer must treat it as complete silence,
    // hence the exact comparison.
    EXPECT_EQ(mixer.effectiveGain(mixer.findGroup("SFX")), 0) << "master silences the groups below it";
    // Once removed, a parameter fails to be set or read just like a name that never existed.
    mixer.removeParameter("SFXVolume");
    EXPECT_FALSE(mixer.setFloat("SFXVolume", 0));
    EXPECT_FALSE(mixer.getFloat("SFXVolume", db));
    EXPECT_FALSE(mixer.setFloat("Nope", 0));
}

class AudioSourceTest : public testing_world::TestWorld {
protected:
    void SetUp() override {
        makeScene();
        audio = &eng::AudioSystem::install(world());
    }
    eng::AudioSource& source(std::shared_ptr<const eng::AudioClip> clip, const char* group = "SFX") {
        auto& s = make("Source").addComponent<eng::AudioSource>();
        // Keeps the source quiet until the test has set it up and calls play itself.
        s.playOnAwake = false;
        s.setClip(std::move(clip));
        s.setOutputGroup(group);
        return s;
    }
    eng::AudioSystem* audio = nullptr;
};

TEST_F(AudioSourceTest, PlaysAtTheClipsOwnRateAndEndsOnItsOwn) {
    auto& s = source(constantClip(0.5f));  // 24 kHz, mixed at 48 kHz
    s.play();
    frames(15);  // 0.25 s
    EXPECT_NEAR(s.time(), 0.25f, 0.01f);
    EXPECT_TRUE(s.isPlaying());
    // 35 frames in all are about 0.58 s, past the clip's 0.5 s, so it has stopped and its time is
    // back at 0.
    frames(20);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.time(), 0);
}

TEST_F(AudioSourceTest, PitchSpeedsUpLoopsWrapAndPauseHolds) {
    auto& s = source(constantClip(0.5f));
    s.setLoop(true);
    s.setPitch(2);
    s.play();
    frames(18);  // 0.3 s at double speed: 0.6 s of a 0.5 s loop
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.1f, 0.01f);
    s.pause();
    frames(10);
    EXPECT_NEAR(s.time(), 0.1f, 0.01f);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, SetTimeBeforePlayStartsThereAndIsReadBackAtOnce) {
    auto& s = source(constantClip(1));
    s.setTime(0.75f);
    s.play();
    // No frame has run yet, so the start position must be readable before anything is mixed.
    EXPECT_FLOAT_EQ(s.time(), 0.75f);
    frames(6);
    // Six frames add 0.1 s to the starting 0.75 s.
    EXPECT_NEAR(s.time(), 0.85f, 0.01f);
}

TEST_F(AudioSourceTest, AMutedGroupIsSilentWhileAnotherIsHeard) {
    source(constantClip(1), "SFX").play();
    source(constantClip(1), "Music").play();
    audio->mixer().setFloat("MusicVolume", -80);
    frames(10);
    EXPECT_GT(audio->takeEnergy("SFX"), 1.0);
    EXPECT_EQ(audio->takeEnergy("Music"), 0);
    // The master carries the sum of its groups, so the audible SFX still shows there.
    EXPECT_GT(audio->takeEnergy("Master"), 1.0);
    audio->mixer().setFloat("MasterVolume", -80);
    frames(2);  // one frame for the gain ramp
    // Discards the energy gathered up to and during the ramp, so the next reading covers only the
    // five silent frames.
    audio->takeEnergy("SFX");
    frames(5);
    EXPECT_EQ(audio->takeEnergy("SFX"), 0);
}

TEST_F(AudioSourceTest, AMoreImportantSoundTakesTheLeastImportantVoiceWhenAllAreBusy) {
    std::vector<eng::AudioSource*> low;
    for (int i = 0; i < eng::VoiceMixer::kVoices; ++i) {
        auto& s = source(constantClip(2));
        // A larger number matters less. Voice 5 alone gets 256, which makes it the one predictable
        // victim.
        s.setPriority(i == 5 ? 256 : 200);
        s.play();
        low.push_back(&s);
    }
    auto& unimportant = source(constantClip(2));
    unimportant.setPriority(256);
    unimportant.play();
    // Its 256 merely ties with voice 5, and a tie does not displace a voice that is already
    // playing.
    EXPECT_FALSE(unimportant.isPlaying()) << "every voice plays something that matters more";
    auto& urgent = source(constantClip(2));
    urgent.setPriority(0);
    urgent.play();
    EXPECT_TRUE(urgent.isPlaying());
    EXPECT_FALSE(low[5]->isPlaying()) << "the priority-256 voice was taken over";
    EXPECT_TRUE(low[4]->isPlaying());
}

// The allocation count of mixing is measured by bench/ (a counting operator new does not
// belong in a test binary that also runs under the address sanitizer).
TEST(VoiceMixerTest, SumsInFloatAndClipsOnlyAtTheOutput) {
    eng::VoiceMixer voices(48000);
    eng::AudioMixer groups;
    voices.setGroups(groups);
    // Unit gain in every group leaves the voices' sum unscaled.
    for (int g = 0; g < groups.groupCount(); ++g) voices.setGroupGain(g, 1);
    auto clip = constantClip(1, 0.25f);
    for (int i = 0; i < 16; ++i) {
        eng::VoiceSettings s;
        s.clip = clip.get();
        s.playing = true;
        s.loop = true;
        s.startGen = 1;
        s.pan = -1;  // left only: 16 x 0.25 = 4, clipped to 1
        voices.write(i, s);
    }
    std::vector<float> out(2 * 512);
    voices.mix(out.data(), 512);
    voices.mix(out.data(), 512);  // past the first buffer's gain ramp
    // Output is interleaved: index 0 is the left sample of the first frame and index 1 the right.
    EXPECT_EQ(out[0], 1.0f);
    EXPECT_EQ(out[1], 0.0f);
}

}  // namespace
