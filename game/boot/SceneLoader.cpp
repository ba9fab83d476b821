/*
 * Turns load and reload requests into an asynchronous load of the gameplay scene, then a coroutine
 * that reveals it. A load passes from LoadGamePlay through the completion callback to
 * OnGamePlayLoaded, which ends by starting IE_GameReady. A reload joins that same path by calling
 * LoadGamePlay itself, so the ready sequence runs after it too.
 */
#include "game/boot/SceneLoader.h"

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "game/events/BoolEventChannelSO.h"
#include "game/events/FadeChannelSO.h"
#include "game/boot/GameSceneSO.h"
#include "game/events/LoadEventChannelSO.h"
#include "game/events/VoidEventChannelSO.h"
#include "game/flow/EventManager.h"
#include "game/flow/IAdsManager.h"
#include "game/flow/Services.h"

namespace game {

void SceneLoader::onEnable() {
    if (_loadGamePlay)
        loadRequests_ = _loadGamePlay->OnLoadingRequested.add(
            [this](GameSceneSO* location, bool show) { LoadGamePlay(location, show); });
    if (_reloadGame) reloadRequests_ = _reloadGame->OnEventRaised.add([this] { ReloadGame(); });
}

void SceneLoader::onDisable() {
    loadRequests_.disconnect();
    reloadRequests_.disconnect();
}

// The requested location is ignored and _gameplayScene is loaded instead, which is why
// IE_ReloadGame can pass null.
void SceneLoader::LoadGamePlay(GameSceneSO* /*locationToLoad*/, bool showLoadingScreen) {
    if (showLoadingScreen && _toggleLoadingScreen) _toggleLoadingScreen->RaiseEvent(true);
    if (!_gameplayScene) {
        eng::log::error("SceneLoader: no gameplay scene is set; nothing to load.");
        return;
    }
    _gameplayManagerLoadingOpHandle = _gameplayScene->sceneReference.LoadSceneAsync(world());
    if (!_gameplayManagerLoadingOpHandle) return;
    // The load can finish after this component is gone, so the callback keeps a handle it can test
    // instead of a bare this.
    eng::Handle<SceneLoader> self = handle<SceneLoader>();
    _gameplayManagerLoadingOpHandle->onCompleted([self](eng::AsyncOperation&) {
        if (self) self->OnGamePlayLoaded();
    });
}

// The flag must be set before CheckGameReady, which does nothing without it, and the scene must be
// looked up before it can be made active.
void SceneLoader::OnGamePlayLoaded() {
    _isGamePlayLoaded = true;
    _gameplayManagerScene = world().scenes().getSceneByName(_gameplayScene->sceneReference.sceneName);
    SetActiveGamePlayScene();
    CheckGameReady();
}

void SceneLoader::SetActiveGamePlayScene() {
    if (_gameplayManagerScene) world().scenes().setActiveScene(*_gameplayManagerScene);
}

void SceneLoader::CheckGameReady() {
    if (_isGamePlayLoaded) OnGameReady();
}

void SceneLoader::OnGameReady() { startRoutine(IE_GameReady()); }

void SceneLoader::ReloadGame() { startRoutine(IE_ReloadGame()); }

eng::Routine SceneLoader::IE_GameReady() {
    if (!_isFirstLoad) {
        _isFirstLoad = true;
        auto* ads = findService<IAdsManager>(world());
        if (ads && ads->IsCanShowAOA()) {
            co_await eng::WaitSeconds{kAppOpenAdWait};
            // The manager may have gone while we waited.
            if (auto* still = findService<IAdsManager>(world())) still->ShowAOA();
        } else {
            co_await eng::WaitSeconds{kFirstLoadWait};
        }
    }
    // This is raised after a reload too, although no loading screen was requested then.
    if (_toggleLoadingScreen) _toggleLoadingScreen->RaiseEvent(false);
    co_await eng::EndOfFrame{};
    if (_fadeRequestChannel) _fadeRequestChannel->Fade(false, _fadeDuration, eng::Color::clear());
    if (!EventManager::OnGameReady().empty()) EventManager::OnGameReady().raise();
    if (_onSceneReady) _onSceneReady->RaiseEvent();
}

eng::Routine SceneLoader::IE_ReloadGame() {
    _isGamePlayLoaded = false;
    if (_fadeRequestChannel) _fadeRequestChannel->FadeIn(_fadeDuration, eng::Color::clear());
    // The wait equals the fade's length, so unloading does not start until the fade has had its
    // 0.5 s.
    co_await eng::WaitSeconds{_fadeDuration};
    if (_gameplayScene) world().scenes().unloadSceneAsync(_gameplayScene->sceneReference.sceneName);
    // The old scene is on its way out, so the pointer is dropped; OnGamePlayLoaded finds the new
    // one by name.
    _gameplayManagerScene = nullptr;
    co_await eng::EndOfFrame{};
    LoadGamePlay(nullptr, false);
}

}  // namespace game
