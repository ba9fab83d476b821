// The scene loader of the persistent managers scene. It loads the gameplay scene for every
// load request, makes it active and, once it is loaded, runs the game-ready sequence:
//   1. at the first load of the process only: wait 1 s, or 6 s and then show the app-open
//      advertisement when the ad manager allows it;
//   2. hide the loading screen; 3. wait for the end of the frame;
//   4. fade the picture in from black over 0.5 s; 5. raise EventManager::OnGameReady().
// A reload request fades to black over 0.5 s, waits 0.5 s, starts unloading the gameplay
// scene, waits for the end of the frame and loads it again without the loading screen.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneManager.h"
#include "engine/sequence/Routine.h"
#include "engine/base/Multicast.h"
#include "engine/core/Fwd.h"

namespace game {

class BoolEventChannelSO;
class FadeChannelSO;
class GameSceneSO;
class LoadEventChannelSO;
class VoidEventChannelSO;

class SceneLoader : public eng::Component {
public:
    GameSceneSO* _gameplayScene = nullptr;               // loaded for every request
    LoadEventChannelSO* _loadGamePlay = nullptr;         // listened to: load requests
    LoadEventChannelSO* _coldStartupLocation = nullptr;  // not listened to
    VoidEventChannelSO* _reloadGame = nullptr;           // listened to: reload requests
    BoolEventChannelSO* _toggleLoadingScreen = nullptr;  // raised: show / hide the loading screen
    FadeChannelSO* _fadeRequestChannel = nullptr;        // raised: fades
    VoidEventChannelSO* _onSceneReady = nullptr;         // raised with game-ready (the music starts)

    eng::AsyncOperationPtr _gameplayManagerLoadingOpHandle;
    eng::Scene* _gameplayManagerScene = nullptr;  // the loaded gameplay scene; cleared at reload
    static constexpr float _fadeDuration = 0.5f;
    bool _isGamePlayLoaded = false;
    bool _isFirstLoad = false;  // set at the first game-ready sequence, for good

    static constexpr float kFirstLoadWait = 1.0f;
    static constexpr float kAppOpenAdWait = 6.0f;

    void LoadGamePlay(GameSceneSO* locationToLoad, bool showLoadingScreen);
    void ReloadGame();
    void OnGameReady();
    void CheckGameReady();
    void SetActiveGamePlayScene();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    eng::Routine IE_GameReady();
    eng::Routine IE_ReloadGame();
    void OnGamePlayLoaded();

    eng::Multicast<GameSceneSO*, bool>::Connection loadRequests_;
    eng::Multicast<>::Connection reloadRequests_;
};

}  // namespace game
