#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/audio/AudioConfigurationSO.h"
#include "game/audio/AudioCueEventChannelSO.h"
#include "game/audio/HapticManager.h"
#include "game/audio/IAudioSource.h"
#include "game/audio/PlaySoundFX.h"
#include "game/audio/SoundManager.h"
#include "game/events/ChannelNames.h"
#include "game/save/DataManager.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace game;

class FacadesTest : public testing_world::TestWorld {
protected:
    // The closing frame lets the three new components run once before a test body uses them.
    void SetUp() override {
        makeScene("Gameplay");
        data = &make("DataManager").addComponent<DataManager>();
        haptics = &make("HapticManager").addComponent<HapticManager>();
        sounds = &make("SoundManager").addComponent<SoundManager>();
        frame();
    }
    const std::vector<eng::Haptics::Played>& played() { return world().platform().haptics().played(); }

    DataManager* data = nullptr;
    HapticManager* haptics = nullptr;
    SoundManager* sounds = nullptr;
};

// The first request is made with the switch off and leaves no record, so the one entry found later
// can only come from the second. Its frame stamp must equal the current frame, which shows that
// the haptic is played within the call and not queued.
TEST_F(FacadesTest, TheHapticSwitchIsReadAtEveryPlay) {
    data->SaveData().IsHapic = false;
    haptics->PlayHaptic(HapticPreset::HeavyImpact);
    EXPECT_TRUE(played().empty());
    data->SaveData().IsHapic = true;
    haptics->PlayHaptic(HapticPreset::Success);
    ASSERT_EQ(played().size(), 1u);
    EXPECT_EQ(played()[0].preset, "Success");
    EXPECT_EQ(played()[0].frame, world().clock().frameCount());
}

// Goes through the request channel instead of the manager's method. The first request is made with
// the switch still at its initial value and must play; the second, after it is turned off, must
// not, which leaves a count of one.
TEST_F(FacadesTest, TheSessionsHapticRequestsPassTheSwitchToo) {
    auto& channel = world().assets().get<HapticRequestChannelSO>(channels::kPlayHaptic);
    channel.RaiseEvent(HapticPreset::HeavyImpact);
    data->SaveData().IsHapic = false;
    channel.RaiseEvent(HapticPreset::HeavyImpact);
    EXPECT_EQ(played().size(), 1u);
}

TEST_F(FacadesTest, EveryPresetHasAPatternOfTheFacility) {
    for (auto p : {HapticPreset::LightImpact, HapticPreset::MediumImpact, HapticPreset::HeavyImpact,
                   HapticPreset::RigidImpact, HapticPreset::Success, HapticPreset::Failure})
        EXPECT_NE(eng::Haptics::find(hapticPresetName(p)), nullptr) << int(p);
}

TEST_F(FacadesTest, ASoundKindBecomesItsCueOnTheEffectChannel) {
    auto& cue = world().assets().get<AudioCueSO>("click");
    auto& config = world().assets().get<AudioConfigurationSO>("flat");
    sounds->_mapper.Add(TypeSound::SFX_Click, &cue);
    sounds->_audioConfig = &config;
    // Nobody listens on the cue channel yet, so the request has to come back as the invalid key
    // and leave a warning, not fail.
    EXPECT_EQ(sounds->PlaySFX(TypeSound::SFX_Click), AudioCueKey::Invalid());
    EXPECT_TRUE(log().contains(eng::LogLevel::Warning,
                               "An AudioCue play event was requested, but nobody picked it up. Check why there is no "
                               "AudioManager already loaded, and make sure it's listening on this AudioCue Event "
                               "channel."));

    auto& channel = world().assets().get<AudioCueEventChannelSO>(SoundManager::kSfxCueChannel);
    AudioCueSO* asked = nullptr;
    AudioConfigurationSO* with = nullptr;
    // The listener's return value travels back through the channel and becomes the result of
    // PlaySFX, hence the made-up key 4 expected below.
    channel.OnAudioCuePlayRequested.add([&](AudioCueSO* c, AudioConfigurationSO* s, eng::Vec3) {
        asked = c;
        with = s;
        return AudioCueKey{4, c};
    });
    EXPECT_EQ(sounds->PlaySFX(TypeSound::SFX_Click), (AudioCueKey{4, &cue}));
    EXPECT_EQ(asked, &cue);
    EXPECT_EQ(with, &config);
}

// Implements the whole audio source interface with empty setters, because the test only needs to
// know how often Play was called.
class CountingSource : public eng::Component, public IAudioSource {
public:
    int plays = 0;
    void setOutputAudioMixerGroup(const std::string&) override {}
    void setMute(bool) override {}
    void setBypassEffects(bool) override {}
    void setBypassListenerEffects(bool) override {}
    void setBypassReverbZones(bool) override {}
    void setPriority(int) override {}
    void setVolume(float) override {}
    void setPitch(float) override {}
    void setPanStereo(float) override {}
    void setSpatialBlend(float) override {}
    void setReverbZoneMix(float) override {}
    void setDopplerLevel(float) override {}
    void setSpread(int) override {}
    void setRolloffMode(RolloffMode) override {}
    void setMinDistance(float) override {}
    void setMaxDistance(float) override {}
    void setIgnoreListenerVolume(bool) override {}
    void setIgnoreListenerPause(bool) override {}
    void Play() override { ++plays; }
};

// Each wait of 0.6 seconds outlasts the 0.5 second delay. Switching the object off and on starts a
// new wait, so the count goes 1, stays 1 with the sound off, then reaches 2 once it is on again.
TEST_F(FacadesTest, PlaySoundFXWaitsItsDelayAtEveryEnableAndHonoursTheSoundSwitch) {
    auto& o = make("Fx");
    auto& source = o.addComponent<CountingSource>();
    o.addComponent<PlaySoundFX>()._delayTime = 0.5f;
    seconds(0.6);
    EXPECT_EQ(source.plays, 1);
    data->SaveData().IsSound = false;
    o.setActive(false);
    o.setActive(true);
    seconds(0.6);
    EXPECT_EQ(source.plays, 1);
    data->SaveData().IsSound = true;
    o.setActive(false);
    o.setActive(true);
    seconds(0.6);
    EXPECT_EQ(source.plays, 2);
}

}  // namespace
