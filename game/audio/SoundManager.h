// The one entry point for sound effects: a sound kind is requested on the sound-effect
// channel, where the audio side maps it to a cue and plays it.
#pragma once

#include "game/boot/SoundRequestChannelSO.h"
#include "game/flow/Singleton.h"
#include "game/flow/TypeSound.h"

namespace game {

class SoundManager : public Singleton<SoundManager> {
public:
    SoundRequestChannelSO* _playSFXOn = nullptr;  // when empty, the world's kPlaySFX channel

    void PlaySFX(TypeSound typeSound);

private:
    SoundRequestChannelSO& channel();
};

}  // namespace game
