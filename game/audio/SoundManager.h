// The one entry point for sound effects. A request by kind travels on the sound request
// channel (where the session also asks for its win and lose sounds); the manager listens
// there, looks the kind's cue up in the designers' table and raises it on the
// sound-effect cue channel, where the audio manager plays it. Until an audio manager
// listens, that channel logs its "nobody picked it up" warning for each request.
#pragma once

#include "engine/base/Math.h"
#include "game/audio/AudioCueKey.h"
#include "game/audio/SoundDataDictionary.h"
#include "engine/base/Multicast.h"
#include "game/events/SoundRequestChannelSO.h"
#include "game/flow/Singleton.h"
#include "game/events/TypeSound.h"

namespace game {

class AudioConfigurationSO;
class AudioCueEventChannelSO;

class SoundManager : public Singleton<SoundManager> {
public:
    static constexpr const char* kSfxCueChannel = "SFXAudioCues";  // AudioCueEventChannelSO

    SoundRequestChannelSO* _playSFXRequests = nullptr;  // when empty, the world's kPlaySFX channel
    AudioCueEventChannelSO* _playSFXOn = nullptr;        // when empty, the world's kSfxCueChannel
    AudioConfigurationSO* _audioConfig = nullptr;        // flat effects
    AudioConfigurationSO* _audioConfig_3D = nullptr;     // effects at a position
    SoundDataDictionary _mapper;                         // every kind the game requests

    // Requests the kind on the request channel; the key of the resulting cue request.
    AudioCueKey PlaySFX(TypeSound typeSound);
    AudioCueKey PlaySFX(AudioCueSO* audioCue);
    AudioCueKey PlaySFX(TypeSound typeSound, AudioConfigurationSO* audioConfig);
    AudioCueKey PlaySFX(TypeSound typeSound, eng::Vec3 position);
    void StopSFX(AudioCueKey key);

protected:
    void onEnable() override;
    void onDisable() override { requests_.disconnect(); }

private:
    SoundRequestChannelSO& requests();
    AudioCueEventChannelSO& cues();
    AudioCueSO* cueOf(TypeSound typeSound);
    AudioCueKey request(AudioCueSO* cue, AudioConfigurationSO* config, eng::Vec3 position);

    eng::Multicast<TypeSound>::Connection requests_;
    AudioCueKey lastKey_;  // what the listener got for the request being raised
};

}  // namespace game
