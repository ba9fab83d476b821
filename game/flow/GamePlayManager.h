// The spine of one play session of one level: the session state, the progress counters
// (which read and write the save record and save at once), and the four transitions every
// level uses: start, win, lose and reload.
//
// When its object starts it runs InitGame() then StartGame(). A level ends only through
// GameWin() or GameOver(); the first of them while Playing decides, later calls are
// ignored. One second after the end the result is shown: the win panel after a mini-game,
// the level map after a chat level, the game-over panel after a loss. ReloadGame() asks
// the scene loader to reload the gameplay scene, where the next level starts afresh.
#pragma once

#include <cstdint>

#include "engine/sequence/Routine.h"
#include "game/events/HapticRequestChannelSO.h"
#include "game/events/SoundRequestChannelSO.h"
#include "game/events/VoidEventChannelSO.h"
#include "game/flow/Singleton.h"
#include "game/flow/StateGame.h"

namespace game {

class IProgressRecord;

class GamePlayManager : public Singleton<GamePlayManager> {
public:
    // Designer-wired channels.
    VoidEventChannelSO* _onGameStart = nullptr;   // raised when a level starts playing
    VoidEventChannelSO* _onGameReload = nullptr;  // asks the scene loader for a reload
    VoidEventChannelSO* _onGameEnd = nullptr;     // raised when a level is won or lost
    VoidEventChannelSO* _onGameRevive = nullptr;  // raised when a lost level is resumed
    SoundRequestChannelSO* _playSound = nullptr;    // the result sounds
    HapticRequestChannelSO* _playHaptic = nullptr;  // the result haptics

    ::game::StateGame StateGame = ::game::StateGame::None;
    bool IscanRevive = false;  // true from InitGame() until Revive()

    static constexpr float kResultDelay = 1.0f;  // seconds from the end to the result panel

    // Progress counters: each read goes to the save record, each write stores and saves.
    int LEVEL() const;
    void SetLEVEL(int value);
    int LEVELSPECIAL() const;
    void SetLEVELSPECIAL(int value);
    std::int64_t COIN() const;
    void SetCOIN(std::int64_t value);  // saves, then notifies EventManager::OnChangeCoin()

    void InitGame();
    void StartGame();
    void GameWin();
    void GameOver();
    void Revive();
    void ReloadGame();

protected:
    void start() override;

private:
    eng::Routine IE_GameWin();
    eng::Routine IE_GameOver();
    IProgressRecord* progress() const;
    void playFeedback(TypeSound sound);

    mutable bool reportedNoRecord_ = false;
};

}  // namespace game
