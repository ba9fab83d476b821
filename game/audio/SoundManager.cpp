#include "game/audio/SoundManager.h"

#include "engine/core/World.h"
#include "game/boot/Scenes.h"

namespace game {

SoundRequestChannelSO& SoundManager::channel() {
    if (!_playSFXOn) _playSFXOn = &world().assets().get<SoundRequestChannelSO>(channels::kPlaySFX);
    return *_playSFXOn;
}

void SoundManager::PlaySFX(TypeSound typeSound) { channel().RaiseEvent(typeSound); }

}  // namespace game
