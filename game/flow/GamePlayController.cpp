#include "game/flow/GamePlayController.h"

#include <string>

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "game/flow/EventManager.h"
#include "game/flow/GamePlayManager.h"
#include "game/flow/IAdsManager.h"
#include "game/flow/IAnalytics.h"
#include "game/flow/IAttribution.h"
#include "game/flow/IProgressRecord.h"
#include "game/flow/LevelConfigs.h"
#include "game/flow/LevelInfoSO.h"
#include "game/flow/LevelKindRegistry.h"
#include "game/flow/Services.h"
#include "game/flow/Static.h"

namespace game {

void GamePlayController::onEnable() {
    onGameReady_ = EventManager::OnGameReady.add([this] { OnGameReady(); });
}

void GamePlayController::onDisable() { onGameReady_.disconnect(); }

int GamePlayController::level() const {
    auto* m = GamePlayManager::I();
    return m ? m->LEVEL() : 0;
}

int GamePlayController::levelSpecial() const {
    auto* m = GamePlayManager::I();
    return m ? m->LEVELSPECIAL() : 0;
}

double GamePlayController::now() const { return world().clock().realtimeSinceStartup(); }

void GamePlayController::Init() {
    if (auto* configs = LevelConfigs::I()) LevelInfo = configs->Get(level());
}

void GamePlayController::Active() {
    if (auto* analytics = findService<IAnalytics>(world()); analytics && !Static::IsPlaySpecialLevel)
        analytics->LogLevelStartEvent(std::to_string(level()));
}

void GamePlayController::OnGameReady() {
    if (auto* ads = findService<IAdsManager>(world())) ads->LoadBanner();
    auto* configs = LevelConfigs::I();
    if (!LevelInfo && configs) LevelInfo = configs->Get(level());
    if (_isTest) LevelInfo = _levelInfoTest;
    if (Static::IsPlaySpecialLevel) {
        // A special level wins over the test override.
        if (configs) LevelInfo = configs->GetSpecial(levelSpecial());
        Static::IsPlayedSpecialLevel = true;
    }
    if (!LevelInfo) {
        eng::log::error("GamePlayController: no level record to play for level " + std::to_string(level()) +
                        " (is the level catalogue loaded?)");
        return;
    }
    int counter = GetLevelGameType();
    // The play time reported at a win is the time spent in this level.
    _timeStartGame = now();
    StartLevel(counter);
}

void GamePlayController::StartLevel(int counter) {
    auto& registry = world().assets().get<LevelKindRegistrySO>(LevelKindRegistrySO::kAssetName);
    const LevelStarter* starter = registry.Find(LevelInfo->TypeLevel);
    if (!starter || !*starter) {
        eng::log::error("GamePlayController: no starter registered for level kind \"" +
                        typeLevelName(LevelInfo->TypeLevel) + "\"; the level cannot start.");
        return;
    }
    (*starter)(LevelStart{world(), *LevelInfo, counter, _isTest});
}

int GamePlayController::GetLevelGameType() {
    auto* record = findService<IProgressRecord>(world());
    if (!record || !LevelInfo) return 0;
    int kind = static_cast<int>(LevelInfo->TypeLevel);
    if (auto v = record->FindLevelByGameType(kind)) return *v;
    record->SetLevelByGameType(kind, 0);
    return 0;
}

void GamePlayController::SetLevelGameType(int value) {
    auto* record = findService<IProgressRecord>(world());
    if (!record || !LevelInfo) return;
    record->SetLevelByGameType(static_cast<int>(LevelInfo->TypeLevel), value);
}

void GamePlayController::GameWin() {
    if (auto* record = findService<IProgressRecord>(world()); record && LevelInfo) {
        int kind = static_cast<int>(LevelInfo->TypeLevel);
        record->SetLevelByGameType(kind, record->FindLevelByGameType(kind).value_or(0) + 1);
    }
    Static::FailCount = 0;
    std::string lv = std::to_string(level());
    if (auto* analytics = findService<IAnalytics>(world())) {
        if (Static::IsPlaySpecialLevel) {
            analytics->LogEventCheckPoint("_special_" + lv);
        } else {
            analytics->LogLevelCompleteEvent(lv, int(now() - _timeStartGame));
            if (level() <= kLastCheckPointLevel) analytics->LogEventCheckPoint(lv);
        }
    }
    if (auto* attribution = findService<IAttribution>(world()))
        attribution->SendEvent("af_level_achieved", {{"level", lv}});
}

void GamePlayController::GameOver() {
    Static::FailCount += 1;
    if (auto* analytics = findService<IAnalytics>(world()); analytics && !Static::IsPlaySpecialLevel)
        analytics->LogLevelFailEvent(std::to_string(level()), std::to_string(Static::FailCount));
}

}  // namespace game
