/*
 * Turns sound kinds into cues and raises them on the cue channel. PlaySFX with a kind alone takes
 * a detour: it raises the request channel, and the handler added in onEnable makes the cue request
 * and leaves its key in lastKey_. The other overloads go to the cue channel directly. Both
 * channels are looked up on first use and then kept.
 */
#include "game/audio/SoundManager.h"

#include <string>

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "game/audio/AudioCueEventChannelSO.h"
#include "game/events/ChannelNames.h"

namespace game {

SoundRequestChannelSO& SoundManager::requests() {
    if (!_playSFXRequests) _playSFXRequests = &world().assets().get<SoundRequestChannelSO>(channels::kPlaySFX);
    return *_playSFXRequests;
}

AudioCueEventChannelSO& SoundManager::cues() {
    if (!_playSFXOn) _playSFXOn = &world().assets().get<AudioCueEventChannelSO>(kSfxCueChannel);
    return *_playSFXOn;
}

void SoundManager::onEnable() {
    requests_ = requests().OnEventRaised.add([this](TypeSound s) { lastKey_ = request(cueOf(s), _audioConfig, {}); });
}

AudioCueSO* SoundManager::cueOf(TypeSound typeSound) {
    AudioCueSO* cue = nullptr;
    // A missing kind is logged but does not stop the request: callers pass the returned pointer on
    // to the cue channel.
    if (!_mapper.TryGetValue(typeSound, cue))
        eng::log::warn("SoundManager: no audio cue for sound kind " + std::to_string(int(typeSound)));
    return cue;
}

AudioCueKey SoundManager::request(AudioCueSO* cue, AudioConfigurationSO* config, eng::Vec3 position) {
    return cues().RaisePlayEvent(cue, config, position);
}

AudioCueKey SoundManager::PlaySFX(TypeSound typeSound) {
    // Cleared first, so that a request no handler answers, as when this manager is disabled, does
    // not return the key of an earlier sound. The handler must run inside RaiseEvent for its key
    // to be the one returned.
    lastKey_ = AudioCueKey::Invalid();
    requests().RaiseEvent(typeSound);
    return lastKey_;
}

AudioCueKey SoundManager::PlaySFX(AudioCueSO* audioCue) { return request(audioCue, _audioConfig, {}); }

AudioCueKey SoundManager::PlaySFX(TypeSound typeSound, AudioConfigurationSO* audioConfig) {
    return request(cueOf(typeSound), audioConfig, {});
}

AudioCueKey SoundManager::PlaySFX(TypeSound typeSound, eng::Vec3 position) {
    return request(cueOf(typeSound), _audioConfig_3D, position);
}

void SoundManager::StopSFX(AudioCueKey key) { cues().RaiseStopEvent(key); }

}  // namespace game
