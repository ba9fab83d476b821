// A pooled object with one audio source that plays one clip at a time for the audio
// manager. It tells its finished handlers when a one-shot clip has played to its end, when
// a finished loop has played out, and when a music fade-out completes. The finishing wait
// runs on the emitter, so returning it to the pool (which deactivates it) ends the wait.
#pragma once

#include <optional>

#include "engine/audio/Fwd.h"
#include "engine/base/Math.h"
#include "engine/base/Multicast.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "game/audio/AudioClip.h"

namespace game {

class AudioConfigurationSO;

class SoundEmitter : public eng::Component {
public:
    eng::AudioSource* _audioSource = nullptr;  // the source on the same object, taken when created
    eng::Multicast<SoundEmitter&> OnSoundFinishedPlaying;
    // The audio manager's subscription to OnSoundFinishedPlaying, kept with the emitter so
    // replacing or dropping it removes exactly that handler.
    eng::Connection managerHandler;

    void PlayAudioClip(const AudioClip& clip, const AudioConfigurationSO* settings, bool hasToLoop, eng::Vec3 position);
    // Loops `musicClip` from silence to full volume over `duration` seconds, from
    // `startTime` when that lies within the clip, else from its start.
    void FadeMusicIn(const AudioClip& musicClip, const AudioConfigurationSO* settings, float duration, float startTime);
    // Fades to silence over `duration` seconds, then notifies; answers the play position.
    float FadeMusicOut(float duration);
    // A loop stops looping and plays out what is left, then notifies. One-shots are left alone.
    void Finish();

    const AudioClip* GetClip() const { return clip_ ? &*clip_ : nullptr; }
    bool IsPlaying() const;
    bool IsLooping() const;
    void Stop();
    void Pause();
    void Resume();

protected:
    void onCreated() override;

private:
    void finishAfter(float seconds);
    eng::Routine notifyAfter(float seconds);
    float clipLength() const;

    std::optional<AudioClip> clip_;
    eng::Tween fade_;
};

}  // namespace game
