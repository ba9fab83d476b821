// The one component that plays sound. It listens to the sound-effect and music cue
// channels, plays each request on emitters lent by its pool, keeps the keys of effect
// requests in its vault, and sets the master, music and effect groups of the mixer from
// the player's switches: when it starts, and whenever a settings toggle raises a switch.
//
// A normalized volume v (0..1) is written to the mixer as (v - 1) x 80 dB: 1 is 0 dB, 0 is
// -80 dB (silence). Effect keys leave the vault once all their emitters are back in the
// pool. A music track change fades the old track out over 2 s on its own emitter while the
// new one fades in over 1 s on another, from the old one's play position.
#pragma once

#include <string_view>

#include "engine/audio/Fwd.h"
#include "engine/base/Math.h"
#include "engine/base/Multicast.h"
#include "engine/core/Component.h"
#include "game/audio/AudioCueKey.h"
#include "game/audio/SoundEmitterVault.h"

namespace game {

class AudioConfigurationSO;
class AudioCueEventChannelSO;
class AudioCueSO;
class BoolEventChannelSO;
class SoundEmitterPoolSO;

class AudioManager : public eng::Component {
public:
    static constexpr const char* kMasterVolume = "MasterVolume";
    static constexpr const char* kMusicVolume = "MusicVolume";
    static constexpr const char* kSFXVolume = "SFXVolume";
    static constexpr float kMusicFadeOut = 2, kMusicFadeIn = 1;  // seconds

    SoundEmitterPoolSO* _pool = nullptr;
    int _initialSize = 10;
    AudioCueEventChannelSO* _SFXEventChannel = nullptr;    // play, stop, finish
    AudioCueEventChannelSO* _musicEventChannel = nullptr;  // play, stop, pause, resume
    BoolEventChannelSO* _soundSettingEventChannel = nullptr;
    BoolEventChannelSO* _musicSettingEventChannel = nullptr;
    BoolEventChannelSO* _masterSoundSettingEventChannel = nullptr;
    eng::AudioMixer* audioMixer = nullptr;  // empty: the world's AudioSystem mixer
    float _masterVolume = 1, _musicVolume = 1, _sfxVolume = 1;  // 0..1, used when the switch is on

    static float NormalizedToMixerValue(float normalizedValue) { return (normalizedValue - 1) * 80; }
    static float MixerValueToNormalized(float mixerValue) { return mixerValue / 80 + 1; }
    // Logs "The AudioMixer parameter was not found" when the mixer lacks the parameter.
    void SetGroupVolume(std::string_view parameterName, float normalizedVolume);
    float GetGroupVolume(std::string_view parameterName);  // 0 when missing

    void SettingMusic(bool on);
    void SettingSound(bool on);
    void SettingMasterSound(bool on);
    // A designer's live edit: the groups straight from the three volumes.
    void OnValidate();

    AudioCueKey PlayAudioCue(AudioCueSO* audioCue, const AudioConfigurationSO* settings, eng::Vec3 position);
    bool StopAudioCue(AudioCueKey audioCueKey);
    bool FinishAudioCue(AudioCueKey audioCueKey);
    AudioCueKey PlayMusicTrack(AudioCueSO* audioCue, const AudioConfigurationSO* audioConfiguration, eng::Vec3 positionInSpace);
    bool StopMusic(AudioCueKey key);
    bool PauseMusic(AudioCueKey key);
    bool ResumeMusic(AudioCueKey key);

    const SoundEmitterVault& vault() const { return _soundEmitterVault; }
    SoundEmitter* musicEmitter() const { return _musicSoundEmitter.get(); }

protected:
    void onCreated() override;
    void onEnable() override;
    void start() override;
    void onDestroy() override;

private:
    eng::AudioMixer* mixer();
    void listen();
    void OnSoundEmitterFinishedPlaying(SoundEmitter& emitter);
    void StopAndCleanEmitter(SoundEmitter& emitter);
    void StopMusicEmitter(SoundEmitter& emitter);

    SoundEmitterVault _soundEmitterVault;
    eng::Handle<SoundEmitter> _musicSoundEmitter;
    bool listening_ = false;
    int sfxPlay_ = 0, sfxStop_ = 0, sfxFinish_ = 0;
    int musicPlay_ = 0, musicStop_ = 0, musicPause_ = 0, musicResume_ = 0;
    eng::Connection soundSwitch_, musicSwitch_, masterSwitch_;
};

}  // namespace game
