/*
 * Finds the source on the first play and keeps it for later ones. The sound switch is read when
 * the delay ends, not when the object is enabled.
 */
#include "game/audio/PlaySoundFX.h"

#include "engine/core/GameObject.h"
#include "game/audio/IAudioSource.h"
#include "game/save/DataManager.h"

namespace game {

void PlaySoundFX::PlayAudio() {
    if (!_audioSource) _audioSource = gameObject().getComponent<IAudioSource>();
    DataManager* data = DataManager::I();
    if (_audioSource && data && data->SaveData().IsSound) _audioSource->Play();
}

}  // namespace game
