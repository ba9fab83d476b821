// A one-shot sound on a scene object's own audio source, played a set delay after the
// object is enabled (again at every enable), and only while the sound switch is on.
#pragma once

#include "engine/core/Component.h"
#include "engine/base/Handle.h"

namespace game {

class IAudioSource;

class PlaySoundFX : public eng::Component {
public:
    IAudioSource* _audioSource = nullptr;  // empty: the source on its own object, at play time
    float _delayTime = 0;                  // seconds from enabling to playing

    void PlayAudio();

protected:
    void onCreated() override { registerInvokable("PlayAudio", [this] { PlayAudio(); }); }
    void onEnable() override { invoke("PlayAudio", _delayTime); }
};

}  // namespace game
