// Level dispatch: decides which record the current gameplay scene plays, keeps the
// per-kind counters (SaveData.LevelByGameTypes: which content of a kind comes next), starts
// the level by its kind once the scene loader reports the scene ready, and sends the
// level-start, level-complete, level-fail, checkpoint and attribution events.
//
// Kinds are built and started through the LevelKindRegistrySO; a kind that is not
// registered is reported with one error line and nothing starts.
#pragma once

#include "engine/base/Multicast.h"
#include "game/flow/Singleton.h"

namespace game {

class LevelInfoSO;

class GamePlayController : public Singleton<GamePlayController> {
public:
    bool _isTest = false;                   // play _levelInfoTest instead of the catalogue
    LevelInfoSO* _levelInfoTest = nullptr;
    double _timeStartGame = 0;               // app running time when the level started
    LevelInfoSO* LevelInfo = nullptr;        // the record being played

    static constexpr int kLastCheckPointLevel = 20;  // checkpoints are sent up to this level

    void Init();         // LevelInfo = the catalogue's record for LEVEL
    void Active();       // the level-start event
    void OnGameReady();  // chooses the final record and starts the level
    // The record OnGameReady would start now (the catalogue's, the test override or the
    // special level): the gameplay scene builds its kind ahead.
    LevelInfoSO* RecordToPlay() const;
    void GameWin();      // after GamePlayManager raised LEVEL or LEVELSPECIAL
    void GameOver();

    // The counter of LevelInfo's kind, created as 0 when missing (saved with the next save).
    int GetLevelGameType();
    void SetLevelGameType(int value);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void StartLevel(int counter);
    int level() const;
    int levelSpecial() const;
    double now() const;

    eng::Multicast<>::Connection onGameReady_;
};

}  // namespace game
