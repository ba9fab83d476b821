/*
 * Connects the cue channels to pooled emitters and the settings switches to mixer groups. An
 * effect request takes one emitter per clip, starts it and files the handles in the vault under
 * one key; when an emitter finishes or is stopped, it loses its handler and goes back to the pool.
 * Music bypasses the vault: one handle holds the current track, and stop, pause and resume act on
 * it whatever key they get. Handlers go in at the first enable and come out at destruction, so the
 * channels and the pool must outlive that span.
 */
#include "game/audio/AudioManager.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "game/audio/AudioCueEventChannelSO.h"
#include "game/audio/AudioCueSO.h"
#include "game/audio/SoundEmitterPool.h"
#include "game/events/BoolEventChannelSO.h"
#include "game/save/DataManager.h"

namespace game {

namespace {
constexpr const char* kParameterMissing = "The AudioMixer parameter was not found";
}

// A mixer assigned beforehand wins. Otherwise the world's is looked up at first use and kept;
// without an audio system the result is null, and the lookup is tried again next time.
eng::AudioMixer* AudioManager::mixer() {
    if (!audioMixer)
        if (eng::AudioSystem* audio = eng::AudioSystem::of(world())) audioMixer = &audio->mixer();
    return audioMixer;
}

void AudioManager::SetGroupVolume(std::string_view parameterName, float normalizedVolume) {
    eng::AudioMixer* m = mixer();
    if (!m || !m->setFloat(parameterName, NormalizedToMixerValue(normalizedVolume))) eng::log::error(kParameterMissing);
}

float AudioManager::GetGroupVolume(std::string_view parameterName) {
    float db = 0;
    eng::AudioMixer* m = mixer();
    if (!m || !m->getFloat(parameterName, db)) {
        eng::log::error(kParameterMissing);
        // The same 0 also stands for a silent group, so only the log tells the two apart.
        return 0;
    }
    return MixerValueToNormalized(db);
}

// Switching off writes 0 to the mixer but leaves the stored volume alone, so switching on brings
// it back: 0.5 returns as -40 dB.
void AudioManager::SettingMusic(bool on) { SetGroupVolume(kMusicVolume, on ? _musicVolume : 0); }
void AudioManager::SettingSound(bool on) { SetGroupVolume(kSFXVolume, on ? _sfxVolume : 0); }
void AudioManager::SettingMasterSound(bool on) { SetGroupVolume(kMasterVolume, on ? _masterVolume : 0); }

void AudioManager::OnValidate() {
    SetGroupVolume(kMasterVolume, _masterVolume);
    SetGroupVolume(kMusicVolume, _musicVolume);
    SetGroupVolume(kSFXVolume, _sfxVolume);
}

void AudioManager::onCreated() {
    if (!_pool) return;
    _pool->Prewarm(_initialSize);
    _pool->SetParent(&gameObject());
}

// Handlers are added once, at the first enable, and stay until the manager is destroyed:
// enabling it again must not play every sound twice.
void AudioManager::onEnable() {
    if (!listening_) listen();
}

void AudioManager::listen() {
    listening_ = true;
    // The handlers capture this manager, so their ids are kept for onDestroy to remove. An
    // unassigned channel is skipped.
    if (auto* c = _SFXEventChannel) {
        sfxPlay_ = c->OnAudioCuePlayRequested.add(
            [this](AudioCueSO* cue, AudioConfigurationSO* cfg, eng::Vec3 p) { return PlayAudioCue(cue, cfg, p); });
        sfxStop_ = c->OnAudioCueStopRequested.add([this](AudioCueKey k) { return StopAudioCue(k); });
        sfxFinish_ = c->OnAudioCueFinishRequested.add([this](AudioCueKey k) { return FinishAudioCue(k); });
    }
    if (auto* c = _musicEventChannel) {
        musicPlay_ = c->OnAudioCuePlayRequested.add(
            [this](AudioCueSO* cue, AudioConfigurationSO* cfg, eng::Vec3 p) { return PlayMusicTrack(cue, cfg, p); });
        musicStop_ = c->OnAudioCueStopRequested.add([this](AudioCueKey k) { return StopMusic(k); });
        musicPause_ = c->OnAudioCuePauseRequested.add([this](AudioCueKey k) { return PauseMusic(k); });
        musicResume_ = c->OnAudioCueResumeRequested.add([this](AudioCueKey k) { return ResumeMusic(k); });
    }
    if (_soundSettingEventChannel) soundSwitch_ = _soundSettingEventChannel->OnEventRaised.add([this](bool b) { SettingSound(b); });
    if (_musicSettingEventChannel) musicSwitch_ = _musicSettingEventChannel->OnEventRaised.add([this](bool b) { SettingMusic(b); });
    if (_masterSoundSettingEventChannel)
        masterSwitch_ = _masterSoundSettingEventChannel->OnEventRaised.add([this](bool b) { SettingMasterSound(b); });
}

void AudioManager::start() {
    DataManager* data = DataManager::I();
    // Without saved data the mixer groups stay as they are.
    if (!data) return;
    const auto& save = data->SaveData();
    SettingMusic(save.IsMusic);
    SettingSound(save.IsSound);
    SettingMasterSound(save.IsMasterSound);
}

void AudioManager::onDestroy() {
    if (!listening_) return;
    // Ids belong to the channel that gave them, so the channel fields must still point to the same
    // channels as when listen() ran.
    if (auto* c = _SFXEventChannel) {
        c->OnAudioCuePlayRequested.remove(sfxPlay_);
        c->OnAudioCueStopRequested.remove(sfxStop_);
        c->OnAudioCueFinishRequested.remove(sfxFinish_);
    }
    if (auto* c = _musicEventChannel) {
        c->OnAudioCuePlayRequested.remove(musicPlay_);
        c->OnAudioCueStopRequested.remove(musicStop_);
        c->OnAudioCuePauseRequested.remove(musicPause_);
        c->OnAudioCueResumeRequested.remove(musicResume_);
    }
    soundSwitch_.disconnect();
    musicSwitch_.disconnect();
    masterSwitch_.disconnect();
    listening_ = false;
}

AudioCueKey AudioManager::PlayAudioCue(AudioCueSO* audioCue, const AudioConfigurationSO* settings, eng::Vec3 position) {
    if (!audioCue || !_pool) return AudioCueKey::Invalid();
    SoundEmitterVault::Emitters emitters;
    for (const AudioClip* clip : audioCue->GetClips(world().random())) {
        // An empty clip group gives null. Skipping it lets the cue's other layers play.
        if (!clip) continue;
        SoundEmitter& e = *_pool->Request();
        e.PlayAudioClip(*clip, settings, audioCue->looping, position);
        // A looping sound gets no finish handler here; FinishAudioCue adds one when the loop is
        // asked to end.
        if (!audioCue->looping)
            e.managerHandler = e.OnSoundFinishedPlaying.add([this](SoundEmitter& s) { OnSoundEmitterFinishedPlaying(s); });
        emitters.push_back(e.handle<SoundEmitter>());
    }
    // One key covers all layers of the cue, so a single stop or finish reaches every emitter
    // started here.
    return _soundEmitterVault.Add(audioCue, std::move(emitters));
}

void AudioManager::OnSoundEmitterFinishedPlaying(SoundEmitter& emitter) {
    StopAndCleanEmitter(emitter);
    _soundEmitterVault.Forget(emitter);
}

void AudioManager::StopAndCleanEmitter(SoundEmitter& emitter) {
    // Disconnected before Stop, so a finish raised by stopping could not come back here and return
    // the emitter twice. It also leaves no handler of this manager's on the emitter for its next
    // loan.
    emitter.managerHandler.disconnect();
    emitter.Stop();
    _pool->Return(emitter);
}

bool AudioManager::StopAudioCue(AudioCueKey key) {
    SoundEmitterVault::Emitters emitters;
    if (!_soundEmitterVault.Get(key, emitters)) return false;
    for (auto& e : emitters)
        if (e) StopAndCleanEmitter(*e);
    // The emitters were disconnected above, so OnSoundEmitterFinishedPlaying won't forget them one
    // by one; the key has to be removed here.
    _soundEmitterVault.Remove(key);
    return true;
}

bool AudioManager::FinishAudioCue(AudioCueKey key) {
    SoundEmitterVault::Emitters emitters;
    if (!_soundEmitterVault.Get(key, emitters)) {
        eng::log::warn("Finishing an AudioCue was requested, but the AudioCue was not found.");
        return false;
    }
    for (auto& e : emitters) {
        if (!e) continue;
        e->Finish();
        e->managerHandler = e->OnSoundFinishedPlaying.add([this](SoundEmitter& s) { OnSoundEmitterFinishedPlaying(s); });
    }
    // The key stays in the vault for now. It goes as the emitters report their end to
    // OnSoundEmitterFinishedPlaying.
    return true;
}

AudioCueKey AudioManager::PlayMusicTrack(AudioCueSO* audioCue, const AudioConfigurationSO* audioConfiguration,
                                         eng::Vec3 /*positionInSpace: music plays at the origin*/) {
    if (!audioCue || !_pool) return AudioCueKey::Invalid();
    auto clips = audioCue->GetClips(world().random());
    // Music uses only the first group's clip, so a cue whose first group is empty plays nothing
    // even if later groups have clips.
    if (clips.empty() || !clips.front()) return AudioCueKey::Invalid();
    const AudioClip& clip = *clips.front();
    float startTime = 0;
    if (SoundEmitter* playing = _musicSoundEmitter.get(); playing && playing->IsPlaying()) {
        // Clips compare by name, so asking for the track that is already playing leaves it
        // running, even when another cue asks.
        if (playing->GetClip() && *playing->GetClip() == clip) return AudioCueKey::Invalid();
        // The old track fades out on its own emitter, which goes back to the pool after.
        startTime = playing->FadeMusicOut(kMusicFadeOut);
        // Letting go of the handle makes the next line request a second emitter, so both tracks
        // can sound during the crossfade. The old emitter keeps its handler, which returns it to
        // the pool.
        _musicSoundEmitter.reset();
    }
    if (!_musicSoundEmitter) _musicSoundEmitter = _pool->Request();
    SoundEmitter& music = *_musicSoundEmitter;
    music.FadeMusicIn(clip, audioConfiguration, kMusicFadeIn, startTime);
    music.managerHandler = music.OnSoundFinishedPlaying.add([this](SoundEmitter& s) { StopMusicEmitter(s); });
    // Music has no vault entry, so there is no key to give. Invalid is the answer on success too.
    return AudioCueKey::Invalid();
}

void AudioManager::StopMusicEmitter(SoundEmitter& emitter) {
    emitter.managerHandler.disconnect();
    // After a track change the old emitter ends while the handle already names the new one. The
    // comparison keeps the new track's handle from being cleared.
    if (_musicSoundEmitter.get() == &emitter) _musicSoundEmitter.reset();
    _pool->Return(emitter);
}

bool AudioManager::StopMusic(AudioCueKey) {
    SoundEmitter* music = _musicSoundEmitter.get();
    if (!music || !music->IsPlaying()) return false;
    music->Stop();
    return true;
}

bool AudioManager::PauseMusic(AudioCueKey) {
    // Pausing and resuming need only a held music emitter, while StopMusic also requires that it
    // is playing.
    SoundEmitter* music = _musicSoundEmitter.get();
    if (!music) return false;
    music->Pause();
    return true;
}

bool AudioManager::ResumeMusic(AudioCueKey) {
    SoundEmitter* music = _musicSoundEmitter.get();
    if (!music) return false;
    music->Resume();
    return true;
}

}  // namespace game
