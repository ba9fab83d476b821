/*
 * Turns calls on the component into channel requests. Each play overwrites the stored key, so stop
 * and finish reach only the latest sound.
 */
#include "game/audio/AudioCue.h"

#include "engine/core/Transform.h"
#include "game/audio/AudioCueEventChannelSO.h"

namespace game {

void AudioCue::start() {
    if (_playOnStart) startRoutine(playDelayed());
}

eng::Routine AudioCue::playDelayed() {
    co_await eng::WaitSeconds{kPlayOnStartDelay};
    if (_playOnStart) PlayAudioCue();
}

void AudioCue::PlayAudioCue() {
    if (_audioCueEventChannel)
        controlKey = _audioCueEventChannel->RaisePlayEvent(_audioCue, _audioConfiguration, transform().position());
}

void AudioCue::StopAudioCue() {
    if (controlKey == AudioCueKey::Invalid() || !_audioCueEventChannel) return;
    // A false answer drops the key, so later calls end at the guard above. After true the key
    // stays and can be sent again.
    if (!_audioCueEventChannel->RaiseStopEvent(controlKey)) controlKey = AudioCueKey::Invalid();
}

void AudioCue::FinishAudioCue() {
    if (controlKey == AudioCueKey::Invalid() || !_audioCueEventChannel) return;
    if (!_audioCueEventChannel->RaiseFinishEvent(controlKey)) controlKey = AudioCueKey::Invalid();
}

}  // namespace game
