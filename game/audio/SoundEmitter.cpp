/*
 * Drives one engine audio source through playing, fading and finishing. One-shots and finished
 * loops end through a timed routine, a music fade-out through its tween, and both raise
 * OnSoundFinishedPlaying with this emitter. FadeMusicIn builds on PlayAudioClip and then overrides
 * the volume and the start position.
 */
#include "game/audio/SoundEmitter.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "game/audio/AudioConfigurationSO.h"
#include "game/audio/AudioSourceSettings.h"

namespace game {

void SoundEmitter::onCreated() {
    _audioSource = gameObject().getComponent<eng::AudioSource>();
    if (!_audioSource) _audioSource = &gameObject().addComponent<eng::AudioSource>();
    _audioSource->playOnAwake = false;
}

float SoundEmitter::clipLength() const { return _audioSource->clip() ? _audioSource->clip()->length() : 0; }

void SoundEmitter::PlayAudioClip(const AudioClip& clip, const AudioConfigurationSO* settings, bool hasToLoop,
                                 eng::Vec3 position) {
    // A fade left from the previous clip would go on writing the volume of the new one.
    fade_.kill();
    clip_ = clip;
    std::string error;  // the library logs a clip it cannot load, once
    _audioSource->setClip(world().services().getOrCreate<eng::AudioClipLibrary>().get(clip.name, error));
    // Without settings the source is left as configured by whatever ran on it before.
    if (settings) {
        AudioSourceSettings target(*_audioSource);
        settings->ApplyTo(target);
    }
    transform().setPosition(position);
    _audioSource->setLoop(hasToLoop);
    _audioSource->setTime(0);
    _audioSource->play();
    // The wait is the clip's full length from now. With no clip on the source it is 0, so the
    // notice is still raised.
    if (!hasToLoop) finishAfter(clipLength());
}

void SoundEmitter::FadeMusicIn(const AudioClip& musicClip, const AudioConfigurationSO* settings, float duration,
                               float startTime) {
    // Silencing has to follow this call, because the settings applied inside it may set a volume
    // of their own. The tween then climbs to 1, whatever that volume was.
    PlayAudioClip(musicClip, settings, true, {});
    _audioSource->setVolume(0);
    // For a 60 second clip, a start time of 75 is ignored and the track stays at 0, where
    // PlayAudioClip put it.
    if (startTime <= clipLength()) _audioSource->setTime(startTime);
    eng::AudioSource* source = _audioSource;
    fade_ = world().tweens().tweenFloat(
        eng::TweenTarget(source, gameObject()), [source] { return source->volume(); },
        [source](float v) { source->setVolume(v); }, 1, duration);
}

float SoundEmitter::FadeMusicOut(float duration) {
    eng::AudioSource* source = _audioSource;
    fade_ = world().tweens()
                .tweenFloat(eng::TweenTarget(source, gameObject()), [source] { return source->volume(); },
                            [source](float v) { source->setVolume(v); }, 0, duration)
                .onComplete([this] { OnSoundFinishedPlaying.raise(*this); });
    // Read as the fade begins, so it is the position before the fade and not the one where the
    // music falls silent.
    return _audioSource->time();
}

void SoundEmitter::Finish() {
    // A one-shot already has its wait running, and a second one would announce the end twice.
    // Clearing the loop flag below also makes a repeated call return here.
    if (!_audioSource->loop()) return;
    _audioSource->setLoop(false);
    // A 10 second loop standing at 4 seconds notifies after the remaining 6.
    finishAfter(clipLength() - _audioSource->time());
}

void SoundEmitter::finishAfter(float seconds) { startRoutine(notifyAfter(seconds)); }

eng::Routine SoundEmitter::notifyAfter(float seconds) {
    co_await eng::WaitSeconds{seconds > 0 ? seconds : 0};
    OnSoundFinishedPlaying.raise(*this);
}

bool SoundEmitter::IsPlaying() const { return _audioSource->isPlaying(); }
bool SoundEmitter::IsLooping() const { return _audioSource->loop(); }
void SoundEmitter::Stop() { _audioSource->stop(); }
void SoundEmitter::Pause() { _audioSource->pause(); }

void SoundEmitter::Resume() {
    if (_audioSource->isPaused()) _audioSource->unPause();
    else _audioSource->play();
}

}  // namespace game
