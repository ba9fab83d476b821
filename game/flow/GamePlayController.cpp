/*
 * Picks the level record for the scene, starts it through the kind registry and books its result.
 * Init sets a first LevelInfo and Active logs the start; the game-ready event then runs
 * OnGameReady, which settles the record, reads its kind's counter and starts the level with two
 * callbacks into GamePlayManager. The manager calls back GameWin or GameOver here. A service that
 * findService does not find just has its step skipped.
 */
#include "game/flow/GamePlayController.h"

#include "engine/base/Saturating.h"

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
    onGameReady_ = EventManager::OnGameReady().add([this] { OnGameReady(); });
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
    if (auto* analytics = findService<IAnalytics>(world()); analytics && !Static::IsPlaySpecialLevel())
        analytics->LogLevelStartEvent(std::to_string(level()));
}

// Later choices override earlier ones: the LevelInfo already held, or else the catalogue's record;
// then the test record; then the special one. With _isTest set and no test record the result is
// null, even if the catalogue had one.
LevelInfoSO* GamePlayController::RecordToPlay() const {
    auto* configs = LevelConfigs::I();
    LevelInfoSO* record = LevelInfo;
    if (!record && configs) record = configs->Get(level());
    if (_isTest) record = _levelInfoTest;
    // A special level wins over the test override.
    if (Static::IsPlaySpecialLevel() && configs) record = configs->GetSpecial(levelSpecial());
    return record;
}

void GamePlayController::OnGameReady() {
    if (auto* ads = findService<IAdsManager>(world())) ads->LoadBanner();
    LevelInfo = RecordToPlay();
    // Lets the next ReloadGame leave special mode. It is set before the null check, so a special
    // level without a record is left on reload as well.
    if (Static::IsPlaySpecialLevel()) Static::IsPlayedSpecialLevel() = true;
    if (!LevelInfo) {
        eng::log::error("GamePlayController: no level record to play for level " + std::to_string(level()) +
                        " (is the level catalogue loaded?)");
        return;
    }
    // Needs the LevelInfo assigned above, since the counter is looked up by that record's kind.
    int counter = GetLevelGameType();
    // The play time reported at a win is the time spent in this level.
    _timeStartGame = now();
    StartLevel(counter);
}

// The callbacks look the manager up when they run instead of holding a pointer, so a result
// reported when there is no manager does nothing.
void GamePlayController::StartLevel(int counter) {
    // The level reports its end to the session of the world it runs in.
    LevelResult result([] { if (auto* m = GamePlayManager::I()) m->GameWin(); },
                       [] { if (auto* m = GamePlayManager::I()) m->GameOver(); });
    levelKinds(world()).Start(LevelStart{world(), *LevelInfo, counter, _isTest, std::move(result)});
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
        // A missing counter counts as 0, so a first win stores 1, and a stored 4 becomes 5.
        // Nothing is saved here; GamePlayManager::GameWin saves after this call.
        record->SetLevelByGameType(kind, eng::saturatingAdd(record->FindLevelByGameType(kind).value_or(0), 1));
    }
    Static::FailCount() = 0;
    std::string lv = std::to_string(level());
    if (auto* analytics = findService<IAnalytics>(world())) {
        if (Static::IsPlaySpecialLevel()) {
            analytics->LogEventCheckPoint("_special_" + lv);
        } else {
            analytics->LogLevelCompleteEvent(lv, int(now() - _timeStartGame));
            // LEVEL was raised before this call, so the win that takes it from 19 to 20 sends the
            // last checkpoint, and 20 to 21 sends none.
            if (level() <= kLastCheckPointLevel) analytics->LogEventCheckPoint(lv);
        }
    }
    if (auto* attribution = findService<IAttribution>(world()))
        attribution->SendEvent("af_level_achieved", {{"level", lv}});
}

void GamePlayController::GameOver() {
    // Raised before logging, so the first loss after a win reports 1. Losses in special levels
    // count too, though they are not logged.
    Static::FailCount() += 1;
    if (auto* analytics = findService<IAnalytics>(world()); analytics && !Static::IsPlaySpecialLevel())
        analytics->LogLevelFailEvent(std::to_string(level()), std::to_string(Static::FailCount()));
}

}  // namespace game
