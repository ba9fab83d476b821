/*
 * Runs the audio manager with real emitters, a pool and a mixer on a silent backend, and drives it
 * through its event channels as the game would. A play request takes emitters from the pool and
 * files them in the vault under a key; a stop, or the end of the sound, takes them out of the
 * vault and returns them to the pool. The number of available emitters is therefore the main
 * evidence in the effect tests. Music uses an emitter of its own with fades, and the switches act
 * on mixer parameters. The manager must have its pool and channels before it is enabled, which the
 * fixture's set-up sees to.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "game/audio/AudioConfigurationSO.h"
#include "game/audio/AudioCueEventChannelSO.h"
#include "game/audio/AudioCueSO.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SoundEmitterPool.h"
#include "game/events/BoolEventChannelSO.h"
#include "game/save/DataManager.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace game;

// An audio manager on the silent backend, with clips of known lengths: "a.wav" 0.5 s,
// "b.wav" 0.5 s, "song1.wav" and "song2.wav" 4 s, "short.wav" 1 s.
class AudioManagerTest : public testing_world::TestWorld {
protected:
    void SetUp() override {
        makeScene();
        audio = &eng::AudioSystem::install(world());
        auto& clips = world().services().getOrCreate<eng::AudioClipLibrary>();
        // Each clip holds seconds * 8000 samples at 8000 Hz, so 0.5 s is 4000 samples. The samples
        // have a constant level of 0.5 because silent clips would leave the energy checks with
        // nothing to measure.
        for (auto [name, seconds] : {std::pair{"a.wav", 0.5f}, {"b.wav", 0.5f}, {"song1.wav", 4.f}, {"song2.wav", 4.f},
                                     {"short.wav", 1.f}})
            clips.add(name, std::make_shared<const eng::AudioClip>(name, std::vector<float>(std::size_t(seconds * 8000), 0.5f), 8000));
        // The save data has to exist before the manager starts, because the manager reads its
        // saved switches from there.
        data = &make("DataManager").addComponent<DataManager>();
        pool._factory = &world().assets().get<SoundEmitterFactorySO>("EmitterFactory");
        auto& obj = make("AudioManager");
        // The object is inactive while the manager is added and filled in. Enabling it subscribes
        // to the channels, and on an active object that would happen while the fields were still
        // null.
        obj.setActive(false);
        manager = &obj.addComponent<AudioManager>();
        manager->_pool = &pool;
        manager->_SFXEventChannel = &sfx;
        manager->_musicEventChannel = &music;
        manager->_musicSettingEventChannel = &musicSwitch;
        manager->_soundSettingEventChannel = &soundSwitch;
        manager->_masterSoundSettingEventChannel = &masterSwitch;
        sfxConfig.OutputAudioMixerGroup = "SFX";
        musicConfig.OutputAudioMixerGroup = "Music";
        obj.setActive(true);
        frame();
    }
    AudioCueSO& cue(const char* name, std::vector<std::vector<const char*>> groups, bool looping = false) {
        auto& c = world().assets().get<AudioCueSO>(name);
        c.looping = looping;
        for (auto& g : groups) {
            AudioClipsGroup group;
            for (const char* clip : g) group.audioClips.push_back({clip});
            // Groups are appended to whatever the asset already holds, so a test should build each
            // cue name once and keep the reference.
            c._audioClipGroups.push_back(group);
        }
        return c;
    }
    AudioCueKey play(AudioCueSO& c) { return sfx.RaisePlayEvent(&c, &sfxConfig, {}); }
    float decibels(const char* parameter) {
        // The initial 1 matches none of the expected levels, so a parameter that could not be read
        // cannot pass for 0 dB.
        float db = 1;
        EXPECT_TRUE(audio->mixer().getFloat(parameter, db));
        return db;
    }

    eng::AudioSystem* audio = nullptr;
    DataManager* data = nullptr;
    AudioManager* manager = nullptr;
    // These initialisers call world(), which works because the base class is built before the
    // members. The references are assets of that world and must not be used after it.
    SoundEmitterPoolSO& pool = world().assets().get<SoundEmitterPoolSO>("EmitterPool");
    AudioCueEventChannelSO& sfx = world().assets().get<AudioCueEventChannelSO>("SFX");
    AudioCueEventChannelSO& music = world().assets().get<AudioCueEventChannelSO>("Music");
    BoolEventChannelSO& musicSwitch = world().assets().get<BoolEventChannelSO>("MusicSetting");
    BoolEventChannelSO& soundSwitch = world().assets().get<BoolEventChannelSO>("SoundSetting");
    BoolEventChannelSO& masterSwitch = world().assets().get<BoolEventChannelSO>("MasterSetting");
    AudioConfigurationSO& sfxConfig = world().assets().get<AudioConfigurationSO>("SFXConfig");
    AudioConfigurationSO& musicConfig = world().assets().get<AudioConfigurationSO>("MusicConfig");
};

// Ten free emitters are the baseline for the later tests: 8 means that two are in use, and 10 that
// all have come back.
TEST_F(AudioManagerTest, TheEmitterPoolIsPrewarmedUnderTheManager) {
    EXPECT_EQ(pool.Available.size(), 10u);
    EXPECT_EQ(pool.PoolRoot().parent(), &manager->gameObject());
}

// Key values come from one counter for the whole manager, so playing cue A a second time gives 2
// and not 1. An unknown stop and an unknown finish both answer false, but only the finish leaves a
// warning.
TEST_F(AudioManagerTest, KeysCountAcrossCuesAndUnknownKeysAnswerFalse) {
    auto& a = cue("A", {{"a.wav"}});
    auto& b = cue("B", {{"b.wav"}});
    EXPECT_EQ(play(a).Value, 0);
    EXPECT_EQ(play(b).Value, 1);
    AudioCueKey third = play(a);
    EXPECT_EQ(third.Value, 2);
    EXPECT_EQ(third.AudioCue, &a);

    std::size_t lines = log().lines().size();
    EXPECT_FALSE(sfx.RaiseStopEvent({7, &a}));
    EXPECT_EQ(log().lines().size(), lines) << "an unknown stop is silent";
    EXPECT_FALSE(sfx.RaiseFinishEvent({7, &a}));
    EXPECT_TRUE(log().contains(eng::LogLevel::Warning, "Finishing an AudioCue was requested, but the AudioCue was not found."));
}

// A cue takes one emitter for each of its groups, so 10 - 2 = 8 remain. The cue loops so that the
// half-second clips cannot end by themselves before the stop.
TEST_F(AudioManagerTest, ATwoGroupCuePlaysTwoEmittersThatOneKeyStops) {
    auto& layered = cue("Layered", {{"a.wav"}, {"b.wav"}}, true);
    AudioCueKey key = play(layered);
    ASSERT_EQ(pool.Available.size(), 8u);
    SoundEmitterVault::Emitters emitters;
    ASSERT_TRUE(manager->vault().Get(key, emitters));
    ASSERT_EQ(emitters.size(), 2u);
    EXPECT_TRUE(emitters[0]->IsPlaying() && emitters[1]->IsPlaying());
    EXPECT_EQ(emitters[0]->GetClip()->name, "a.wav");
    EXPECT_EQ(emitters[1]->GetClip()->name, "b.wav");

    EXPECT_TRUE(sfx.RaiseStopEvent(key));
    EXPECT_FALSE(emitters[0]->IsPlaying() || emitters[1]->IsPlaying());
    EXPECT_EQ(pool.Available.size(), 10u);
    // The first stop removed the key from the vault, so using it again is the same as using an
    // unknown one.
    EXPECT_FALSE(sfx.RaiseStopEvent(key));
}

// The clip lasts 0.5 s and the two checks stand at 0.4 and 0.6 s. The end of the sound must clean
// up both the pool and the vault, otherwise the old key would still reach an emitter that another
// sound may be using.
TEST_F(AudioManagerTest, AFinishedEffectReturnsItsEmitterAndLeavesTheVault) {
    AudioCueKey key = play(cue("A", {{"a.wav"}}));
    seconds(0.4);
    EXPECT_EQ(manager->vault().size(), 1u);
    seconds(0.2);
    EXPECT_EQ(pool.Available.size(), 10u);
    EXPECT_EQ(manager->vault().size(), 0u);
    EXPECT_FALSE(sfx.RaiseStopEvent(key));
}

TEST_F(AudioManagerTest, AFinishedLoopPlaysOutItsCurrentPassThenReturnsOnce) {
    AudioCueKey key = play(cue("Loop", {{"short.wav"}}, true));
    seconds(1.3);  // 0.3 s into the second pass
    SoundEmitterVault::Emitters emitters;
    ASSERT_TRUE(manager->vault().Get(key, emitters));
    SoundEmitter* e = emitters[0].get();
    int notices = 0;
    auto counter = e->OnSoundFinishedPlaying.add([&](SoundEmitter&) { ++notices; });
    // Finishing turns looping off and lets the current pass run out. The second pass ends at 2.0
    // s, so the emitter still plays at 1.9 s and has reported its end at 2.1 s.
    EXPECT_TRUE(sfx.RaiseFinishEvent(key));
    EXPECT_FALSE(e->IsLooping());
    seconds(0.6);
    EXPECT_EQ(notices, 0);
    EXPECT_TRUE(e->IsPlaying());
    seconds(0.2);
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(pool.Available.size(), 10u);
    // Two more seconds would reveal a second notice, which would return the same emitter to the
    // pool twice.
    seconds(2);
    EXPECT_EQ(notices, 1);
}

// A request for the song that is already playing gives an invalid key and changes nothing. The
// unchanged position rules out a restart, and the full volume rules out a new fade.
TEST_F(AudioManagerTest, TheMusicAlreadyPlayingIsLeftAlone) {
    auto& song = cue("Song1", {{"song1.wav"}}, true);
    music.RaisePlayEvent(&song, &musicConfig, {});
    seconds(1.5);
    SoundEmitter* emitter = manager->musicEmitter();
    float before = emitter->_audioSource->time();
    EXPECT_EQ(music.RaisePlayEvent(&song, &musicConfig, {}), AudioCueKey::Invalid());
    EXPECT_EQ(manager->musicEmitter(), emitter);
    EXPECT_FLOAT_EQ(emitter->_audioSource->time(), before);
    EXPECT_FLOAT_EQ(emitter->_audioSource->volume(), 1);
}

// The two fades overlap on separate emitters, and the new song starts at the old one's position.
// The checks bracket each end: the new volume is below 1 at 0.95 s and full at 1.05 s, while the
// old song is still audible at 1.9 s and its emitter is inactive at 2.05 s.
TEST_F(AudioManagerTest, ATrackChangeFadesTheOldOutOverTwoSecondsAndTheNewInOverOneFromItsPosition) {
    music.RaisePlayEvent(&cue("Song1", {{"song1.wav"}}, true), &musicConfig, {});
    seconds(1.5);
    SoundEmitter* old = manager->musicEmitter();
    float position = old->_audioSource->time();
    music.RaisePlayEvent(&cue("Song2", {{"song2.wav"}}, true), &musicConfig, {});
    SoundEmitter* next = manager->musicEmitter();
    ASSERT_NE(next, old) << "the outgoing fade keeps its own emitter";
    EXPECT_NEAR(next->_audioSource->time(), position, 1e-4);
    seconds(0.95);
    EXPECT_LT(next->_audioSource->volume(), 1);
    seconds(0.1);
    EXPECT_FLOAT_EQ(next->_audioSource->volume(), 1);
    seconds(0.85);  // 1.9 s
    EXPECT_TRUE(old->IsPlaying());
    EXPECT_GT(old->_audioSource->volume(), 0);
    seconds(0.15);
    EXPECT_FALSE(old->gameObject().activeSelf()) << "back in the pool once faded out";
    EXPECT_TRUE(next->IsPlaying());
}

// The old song stands at about 2.5 s and the new clip is 1 s long, so the position cannot be
// carried over.
TEST_F(AudioManagerTest, AStartTimePastTheNewClipPlaysItFromTheStart) {
    music.RaisePlayEvent(&cue("Song1", {{"song1.wav"}}, true), &musicConfig, {});
    seconds(2.5);
    music.RaisePlayEvent(&cue("Short", {{"short.wav"}}, true), &musicConfig, {});
    EXPECT_EQ(manager->musicEmitter()->_audioSource->time(), 0);
}

// The mapping is linear over 80 dB: (normalized - 1) * 80, so 0.25 gives -0.75 * 80 = -60. The way
// back is 1 + decibels / 80.
TEST(VolumeMappingTest, NormalizedVolumesMapToDecibelsAndBack) {
    struct Case {
        float normalized, decibels;
    } cases[] = {{1, 0}, {0, -80}, {0.5f, -40}, {0.25f, -60}};
    for (auto c : cases) {
        EXPECT_FLOAT_EQ(AudioManager::NormalizedToMixerValue(c.normalized), c.decibels);
        EXPECT_FLOAT_EQ(AudioManager::MixerValueToNormalized(c.decibels), c.normalized);
    }
}

TEST_F(AudioManagerTest, EachSwitchSetsItsGroupAndOnlyThatGroupFallsSilent) {
    struct Case {
        BoolEventChannelSO* channel;
        const char* parameter;
        const char* silent;  // the group that must carry no signal
        const char* heard;   // one that still does ("" when none)
    } cases[] = {
        {&musicSwitch, "MusicVolume", "Music", "SFX"},
        {&soundSwitch, "SFXVolume", "SFX", "Music"},
        {&masterSwitch, "MasterVolume", "Master", ""},
    };
    // A music volume below full shows that switching music on again restores this value and not
    // simply 0 dB.
    manager->_musicVolume = 0.5f;
    music.RaisePlayEvent(&cue("Song1", {{"song1.wav"}}, true), &musicConfig, {});
    // Both sounds loop so that each group carries a signal through all three cases. Otherwise a
    // finished clip would look like a silenced group.
    play(cue("Loop", {{"short.wav"}}, true));
    for (const Case& c : cases) {
        c.channel->RaiseEvent(false);
        EXPECT_EQ(decibels(c.parameter), -80) << c.parameter;
        seconds(0.2);
        // Taking the energy also resets it, so this read throws away what was gathered before and
        // just after the switch. The next 0.3 s are then measured alone.
        audio->takeEnergy(c.silent);
        if (*c.heard) audio->takeEnergy(c.heard);
        seconds(0.3);
        EXPECT_EQ(audio->takeEnergy(c.silent), 0) << c.parameter;
        if (*c.heard) {
            EXPECT_GT(audio->takeEnergy(c.heard), 0) << c.parameter;
        }
        // Switching back on before the next case keeps the cases independent, and the energy that
        // returns proves that the silence came from the switch.
        c.channel->RaiseEvent(true);
        seconds(0.3);
        EXPECT_GT(audio->takeEnergy(c.silent), 0) << c.parameter;
    }
    EXPECT_EQ(decibels("MusicVolume"), -40) << "(0.5 - 1) x 80";
}

// A second manager is created after the save data has changed, because the switches are read at
// start. Removing the parameter afterwards makes each of the two SettingSound calls log one error,
// and reading the group's volume then gives 0.
TEST_F(AudioManagerTest, TheSavedSwitchesApplyAtStartAndAMissingParameterIsReported) {
    data->SaveData().IsMusic = false;
    auto& second = make("AudioManager2").addComponent<AudioManager>();
    frame();
    EXPECT_EQ(decibels("MusicVolume"), -80);
    EXPECT_EQ(decibels("SFXVolume"), 0);
    audio->mixer().removeParameter("SFXVolume");
    second.SettingSound(true);
    second.SettingSound(false);
    int reports = 0;
    for (auto& line : log().lines()) reports += line.level == eng::LogLevel::Error && line.text == "The AudioMixer parameter was not found";
    EXPECT_EQ(reports, 2);
    EXPECT_EQ(second.GetGroupVolume("SFXVolume"), 0);
}

// If enabling again added a second subscription, one request would take two emitters and leave 8.
// Nine free emitters show that the disable had unsubscribed the first.
TEST_F(AudioManagerTest, EnablingTheManagerAgainDoesNotPlayEverySoundTwice) {
    manager->gameObject().setActive(false);
    manager->gameObject().setActive(true);
    play(cue("A", {{"a.wav"}}));
    EXPECT_EQ(pool.Available.size(), 9u);
}

TEST_F(AudioManagerTest, ADestroyedManagerLeavesTheChannelsUnheard) {
    manager->gameObject().destroy();
    // The destruction takes effect while this frame runs, and that is when the manager leaves its
    // channels. A handler left behind would be called on an object that no longer exists.
    frame();
    EXPECT_EQ(play(cue("A", {{"a.wav"}})), AudioCueKey::Invalid());
    EXPECT_TRUE(musicSwitch.OnEventRaised.empty());
}

}  // namespace
