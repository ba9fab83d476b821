// Plays a cue from a scene object: on request, or by itself one second after it starts.
// Keeps the key of its last request so it can stop or finish that sound.
#pragma once

#include "engine/core/Component.h"
#include "game/audio/AudioCueKey.h"

namespace game {

class AudioConfigurationSO;
class AudioCueEventChannelSO;
class AudioCueSO;

class AudioCue : public eng::Component {
public:
    AudioCueSO* _audioCue = nullptr;
    bool _playOnStart = false;  // cleared when disabled, so a pending start plays nothing
    AudioCueEventChannelSO* _audioCueEventChannel = nullptr;
    AudioConfigurationSO* _audioConfiguration = nullptr;
    AudioCueKey controlKey = AudioCueKey::Invalid();

    static constexpr float kPlayOnStartDelay = 1.0f;  // seconds

    void PlayAudioCue();
    void StopAudioCue();
    void FinishAudioCue();

protected:
    void start() override;
    void onDisable() override { _playOnStart = false; }

private:
    eng::Routine playDelayed();
};

}  // namespace game
