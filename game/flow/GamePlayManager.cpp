/*
 * Moves a play session through its states and keeps its progress in the save record. start runs
 * InitGame, then StartGame; GameWin and GameOver let GamePlayController book the result, raise the
 * end channel and start a delayed routine that shows the result and plays feedback. Revive goes
 * back to Playing, so the level can end again. Without a save record the counters read 0 and
 * writes to them are dropped.
 */
#include "game/flow/GamePlayManager.h"

#include "engine/base/Saturating.h"

#include "engine/platform/Log.h"
#include "game/flow/EventManager.h"
#include "game/flow/GamePlayController.h"
#include "game/flow/IProgressRecord.h"
#include "game/flow/IResultScreens.h"
#include "game/flow/LevelInfoSO.h"
#include "game/flow/Services.h"
#include "game/flow/Static.h"

namespace game {

IProgressRecord* GamePlayManager::progress() const {
    IProgressRecord* p = findService<IProgressRecord>(world());
    // The flag limits the error to one line per manager, however often the counters are read.
    if (!p && !reportedNoRecord_) {
        reportedNoRecord_ = true;
        eng::log::error("GamePlayManager: no save record is installed; progress is not kept.");
    }
    return p;
}

int GamePlayManager::LEVEL() const {
    auto* p = progress();
    return p ? p->Level() : 0;
}

void GamePlayManager::SetLEVEL(int value) {
    if (auto* p = progress()) {
        p->SetLevel(value);
        p->Save();
    }
}

int GamePlayManager::LEVELSPECIAL() const {
    auto* p = progress();
    return p ? p->LevelSpecial() : 0;
}

void GamePlayManager::SetLEVELSPECIAL(int value) {
    if (auto* p = progress()) {
        p->SetLevelSpecial(value);
        p->Save();
    }
}

std::int64_t GamePlayManager::COIN() const {
    auto* p = progress();
    return p ? p->Coin() : 0;
}

void GamePlayManager::SetCOIN(std::int64_t value) {
    if (auto* p = progress()) {
        p->SetCoin(value);
        p->Save();
    }
    // Comes after the store, so a handler reading COIN() sees the new value; it is raised even
    // when there is no record to write.
    EventManager::ChangeCoin();
}

void GamePlayManager::start() {
    InitGame();
    StartGame();
}

void GamePlayManager::InitGame() {
    StateGame = StateGame::Lobby;
    IscanRevive = true;
    if (auto* c = GamePlayController::I()) c->Init();
}

void GamePlayManager::StartGame() {
    StateGame = StateGame::Playing;
    if (auto* c = GamePlayController::I()) c->Active();
    if (_onGameStart) _onGameStart->RaiseEvent();
}

void GamePlayManager::GameWin() {
    if (StateGame != StateGame::Playing) return;
    // Set before any other call, so a second result reported from within a handler stops at the
    // check above.
    StateGame = StateGame::GameWin;
    // The whole win is recorded first and written once: the level reached and the kind's
    // counter reach the disk together, so a kill between writes cannot replay old content.
    IProgressRecord* p = progress();
    // Raised before the controller's GameWin, which reads the level for its events: a win at level
    // 3 is reported as 4. SetLEVEL is not used because it would save at once, before the kind's
    // counter is updated.
    if (p && Static::IsPlaySpecialLevel()) p->SetLevelSpecial(eng::saturatingAdd(p->LevelSpecial(), 1));
    else if (p) p->SetLevel(eng::saturatingAdd(p->Level(), 1));
    if (auto* c = GamePlayController::I()) c->GameWin();
    if (p) p->Save();
    if (_onGameEnd) _onGameEnd->RaiseEvent();
    startRoutine(IE_GameWin());
}

void GamePlayManager::GameOver() {
    if (StateGame != StateGame::Playing) return;
    StateGame = StateGame::GameOver;
    if (auto* c = GamePlayController::I()) c->GameOver();
    if (_onGameEnd) _onGameEnd->RaiseEvent();
    startRoutine(IE_GameOver());
}

void GamePlayManager::Revive() {
    // Neither the state nor IscanRevive is tested here; the flag only records that a revive was
    // used, until InitGame sets it again.
    StateGame = StateGame::Playing;
    IscanRevive = false;
    if (_onGameRevive) _onGameRevive->RaiseEvent();
}

void GamePlayManager::ReloadGame() {
    // A special level that was requested but has not started yet keeps its flag, so the reloaded
    // scene plays it. The flags are cleared before the raise, so listeners already see normal
    // mode.
    if (Static::IsPlaySpecialLevel() && Static::IsPlayedSpecialLevel()) {
        Static::IsPlaySpecialLevel() = false;
        Static::IsPlayedSpecialLevel() = false;
    }
    if (_onGameReload) _onGameReload->RaiseEvent();
}

eng::Routine GamePlayManager::IE_GameWin() {
    co_await eng::WaitSeconds{kResultDelay};
    auto* controller = GamePlayController::I();
    // Without a controller or record the level counts as a non-chat one. LEVEL was already raised
    // at the win, so the value 1 tested below means the level just won was 0.
    bool chat = controller && controller->LevelInfo &&
                controller->LevelInfo->TypeLevel == TypeLevel::Messenger;
    if (auto* ui = findService<IResultScreens>(world())) {
        if (!chat) {
            ui->Show(PanelKind::GameWin);
        } else {
            // No rating question right after the very first chat level.
            if (LEVEL() != 1) ui->CheckShowRating();
            ui->Show(PanelKind::Map);
        }
    }
    playFeedback(TypeSound::SFX_Win);
}

eng::Routine GamePlayManager::IE_GameOver() {
    co_await eng::WaitSeconds{kResultDelay};
    if (auto* ui = findService<IResultScreens>(world())) ui->Show(PanelKind::GameOver);
    playFeedback(TypeSound::SFX_Lose);
}

void GamePlayManager::playFeedback(TypeSound sound) {
    if (_playHaptic) _playHaptic->RaiseEvent(HapticPreset::HeavyImpact);
    if (_playSound) _playSound->RaiseEvent(sound);
}

}  // namespace game
