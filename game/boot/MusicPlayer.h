// Asks for its scene's music track on the music channel when the scene-ready channel is
// raised.
#pragma once

#include "engine/base/Multicast.h"
#include "engine/core/Component.h"

namespace game {

class AudioConfigurationSO;
class AudioCueEventChannelSO;
class GameSceneSO;
class VoidEventChannelSO;

class MusicPlayer : public eng::Component {
public:
    VoidEventChannelSO* _onSceneReady = nullptr;
    AudioCueEventChannelSO* _playMusicOn = nullptr;
    GameSceneSO* _thisSceneSO = nullptr;
    AudioConfigurationSO* _audioConfig = nullptr;

    void PlayMusic();

protected:
    void onEnable() override;
    void onDisable() override { ready_.disconnect(); }

private:
    eng::Connection ready_;
};

}  // namespace game
