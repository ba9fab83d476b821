/*
 * Forwards the scene-ready signal to the music channel; the track is read from the scene record at
 * that moment, not when subscribing.
 */
#include "game/boot/MusicPlayer.h"

#include "game/audio/AudioCueEventChannelSO.h"
#include "game/boot/GameSceneSO.h"
#include "game/events/VoidEventChannelSO.h"

namespace game {

void MusicPlayer::onEnable() {
    if (_onSceneReady) ready_ = _onSceneReady->OnEventRaised.add([this] { PlayMusic(); });
}

void MusicPlayer::PlayMusic() {
    if (_playMusicOn && _thisSceneSO) _playMusicOn->RaisePlayEvent(_thisSceneSO->musicTrack, _audioConfig, {});
}

}  // namespace game
