/*
 * Checks the path of a sound request up to the point where a manager would take over. A clip group
 * picks the clip, a configuration writes its settings to a source, and a cue component sends
 * requests through an event channel and keeps the key it gets back. The channel answers with an
 * invalid key or false when it has no handler, and the cue uses its stored key to decide whether a
 * stop is worth sending. The groups and the configuration are tested without a world, while the
 * channel tests need one for the log, the assets and the frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/Log.h"
#include "game/audio/AudioClipsGroup.h"
#include "game/audio/AudioCue.h"
#include "game/audio/AudioCueEventChannelSO.h"
#include "game/audio/AudioConfigurationSO.h"
#include "game/audio/AudioCueSO.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace game;

AudioClipsGroup group(SequenceMode mode, int clips) {
    AudioClipsGroup g;
    g.sequenceMode = mode;
    for (int i = 0; i < clips; ++i) g.audioClips.push_back({"clip" + std::to_string(i)});
    return g;
}

// GetNextClip returns a pointer into the group's own vector, so subtracting the start of the
// vector gives the index. The group is passed by reference because each pick moves its state on.
std::vector<int> picks(AudioClipsGroup& g, int n, eng::Random& r) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(int(g.GetNextClip(r) - g.audioClips.data()));
    return out;
}

TEST(AudioClipsGroup, SequentialGoesInTurnAndWraps) {
    eng::Random r(1);
    auto g = group(SequenceMode::Sequential, 3);
    EXPECT_EQ(picks(g, 5, r), (std::vector<int>{0, 1, 2, 0, 1}));
}

// With two clips, ruling out the last one leaves a single choice, so the picks must alternate
// whatever the random numbers are. Several seeds keep a lucky sequence from passing.
TEST(AudioClipsGroup, NoImmediateRepeatAlternatesBetweenTwoClips) {
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        eng::Random r(seed);
        auto g = group(SequenceMode::RandomNoImmediateRepeat, 2);
        auto p = picks(g, 8, r);
        for (std::size_t i = 1; i < p.size(); ++i) EXPECT_NE(p[i], p[i - 1]) << "seed " << seed << " pick " << i;
    }
}

TEST(AudioClipsGroup, OneClipIsAlwaysThatClipWhateverTheMode) {
    eng::Random r(1);
    for (auto mode : {SequenceMode::Random, SequenceMode::RandomNoImmediateRepeat, SequenceMode::Sequential}) {
        auto g = group(mode, 1);
        EXPECT_EQ(picks(g, 3, r), (std::vector<int>{0, 0, 0}));
        // A single clip is returned before the indexes are used, so the next index keeps its
        // initial -1 in all three modes.
        EXPECT_EQ(g.nextClipToPlay(), -1) << "the indexes are not touched";
    }
}

// Records the order in which a configuration sets the source's properties.
class RecordingSource : public IAudioSource {
public:
    std::vector<std::string> calls;
    void setOutputAudioMixerGroup(const std::string&) override { calls.push_back("group"); }
    void setMute(bool) override { calls.push_back("mute"); }
    void setBypassEffects(bool) override { calls.push_back("bypassEffects"); }
    void setBypassListenerEffects(bool) override { calls.push_back("bypassListener"); }
    void setBypassReverbZones(bool) override { calls.push_back("bypassReverb"); }
    // The priority is recorded with its value, which shows that PriorityLevel::Low reaches the
    // source as 194. The other setters record just their name, since the order is what is tested.
    void setPriority(int p) override { calls.push_back("priority " + std::to_string(p)); }
    void setVolume(float) override { calls.push_back("volume"); }
    void setPitch(float) override { calls.push_back("pitch"); }
    void setPanStereo(float) override { calls.push_back("pan"); }
    void setSpatialBlend(float) override { calls.push_back("spatial"); }
    void setReverbZoneMix(float) override { calls.push_back("reverbMix"); }
    void setDopplerLevel(float) override { calls.push_back("doppler"); }
    void setSpread(int) override { calls.push_back("spread"); }
    void setRolloffMode(RolloffMode) override { calls.push_back("rolloff"); }
    void setMinDistance(float) override { calls.push_back("min"); }
    void setMaxDistance(float) override { calls.push_back("max"); }
    void setIgnoreListenerVolume(bool) override { calls.push_back("ignoreVolume"); }
    void setIgnoreListenerPause(bool) override { calls.push_back("ignorePause"); }
    // Recording Play as well lets the comparison prove that ApplyTo does not start playback, as no
    // "play" appears in the expected list.
    void Play() override { calls.push_back("play"); }
};

TEST(AudioConfigurationSO, AppliesEverySettingInItsOrder) {
    AudioConfigurationSO config;
    config._priorityLevel = PriorityLevel::Low;
    RecordingSource s;
    config.ApplyTo(s);
    EXPECT_EQ(s.calls, (std::vector<std::string>{"group", "mute", "bypassEffects", "bypassListener", "bypassReverb",
                                                 "priority 194", "volume", "pitch", "pan", "spatial", "reverbMix",
                                                 "doppler", "spread", "rolloff", "min", "max", "ignoreVolume",
                                                 "ignorePause"}));
}

class AudioCueChannelTest : public testing_world::TestWorld {};

// Play is raised twice, yet its warning must appear once, so the channel remembers what it has
// already reported. Each of the five request kinds has its own warning, and one does not silence
// another.
TEST_F(AudioCueChannelTest, EveryRequestWithoutListenerWarnsOnceAndAnswersNothing) {
    AudioCueEventChannelSO channel;
    EXPECT_EQ(channel.RaisePlayEvent(nullptr, nullptr, {}), AudioCueKey::Invalid());
    EXPECT_EQ(channel.RaisePlayEvent(nullptr, nullptr, {}), AudioCueKey::Invalid()) << "a second sound, unheard too";
    EXPECT_FALSE(channel.RaiseStopEvent({3, nullptr}));
    EXPECT_FALSE(channel.RaiseFinishEvent({3, nullptr}));
    EXPECT_FALSE(channel.RaisePauseEvent({3, nullptr}));
    EXPECT_FALSE(channel.RaiseResumeEvent({3, nullptr}));
    for (const char* what : {"play", "stop", "finish", "pause", "resume"})
        EXPECT_EQ(log().count(std::string("An AudioCue ") + what +
                              " event was requested, but nobody picked it up. Check why there is no AudioManager "
                              "already loaded, and make sure it's listening on this AudioCue Event channel."),
                  1u)
            << what;
}

TEST_F(AudioCueChannelTest, TheLastHandlersAnswerWinsAndAnInvalidKeyIsNeverSentToStop) {
    makeScene();
    auto& channel = world().assets().get<AudioCueEventChannelSO>("sfx");
    AudioCueSO& cue = world().assets().get<AudioCueSO>("cue");
    // Both handlers run for one request, in the order they were added, and the answer of the
    // second replaces that of the first. The player must therefore end up with key 7 and not key
    // 1.
    channel.OnAudioCuePlayRequested.add([](AudioCueSO*, AudioConfigurationSO*, eng::Vec3) { return AudioCueKey{1, nullptr}; });
    channel.OnAudioCuePlayRequested.add([](AudioCueSO* c, AudioConfigurationSO*, eng::Vec3) { return AudioCueKey{7, c}; });
    int stops = 0;
    // The comma expression counts the call and then answers false, which plays the part of a
    // manager that refuses the stop.
    int stopHandler = channel.OnAudioCueStopRequested.add([&](AudioCueKey) { return ++stops, false; });

    auto& player = make("Player").addComponent<AudioCue>();
    player._audioCueEventChannel = &channel;
    player._audioCue = &cue;
    // Nothing has been played yet, so the player holds an invalid key and must not raise a stop at
    // all.
    player.StopAudioCue();
    EXPECT_EQ(stops, 0);
    player.PlayAudioCue();
    EXPECT_EQ(player.controlKey, (AudioCueKey{7, &cue}));
    player.StopAudioCue();
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(player.controlKey, AudioCueKey::Invalid()) << "a refused stop forgets the key";
    channel.OnAudioCueStopRequested.remove(stopHandler);
    EXPECT_TRUE(channel.OnAudioCueStopRequested.empty());
}

// Play on start is a delayed action that a disable cancels for good. Enabling the object again
// does not begin a new wait, so of the two players only the untouched one is heard.
TEST_F(AudioCueChannelTest, PlayOnStartWaitsOneSecondAndNotAfterADisable) {
    makeScene();
    auto& channel = world().assets().get<AudioCueEventChannelSO>("sfx");
    int plays = 0;
    channel.OnAudioCuePlayRequested.add([&](AudioCueSO*, AudioConfigurationSO*, eng::Vec3) { return ++plays, AudioCueKey{}; });
    auto& a = make("A").addComponent<AudioCue>();
    auto& b = make("B").addComponent<AudioCue>();
    for (auto* c : {&a, &b}) {
        c->_audioCueEventChannel = &channel;
        c->_playOnStart = true;
    }
    // This frame starts the delay on both players. Without it the disable below would come before
    // there was anything to cancel.
    frame();
    b.gameObject().setActive(false);
    b.gameObject().setActive(true);
    seconds(0.9);
    EXPECT_EQ(plays, 0);
    // The total is now past 1.1 s, beyond the delay of one second, while the check before it stood
    // just short of that.
    seconds(0.2);
    EXPECT_EQ(plays, 1) << "only the one never disabled";
}

}  // namespace
