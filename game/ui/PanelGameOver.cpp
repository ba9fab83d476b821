/*
 * Runs the losing side of a level. Opening the panel starts two independent timers, one for the
 * coin penalty and one for the retry button. From there the player either earns a pass over the
 * level through a rewarded advertisement or reloads with progress untouched.
 */
#include "game/ui/PanelGameOver.h"

#include <algorithm>
#include <cstdint>
#include "engine/base/Saturating.h"

#include "game/flow/GamePlayController.h"
#include "game/flow/GamePlayManager.h"
#include "game/flow/LevelInfoSO.h"
#include "game/flow/Static.h"
#include "game/flow/IProgressRecord.h"
#include "game/flow/Services.h"
#include "game/ui/PanelFeedback.h"

namespace game::ui {

namespace {

// Passes over the lost level without recording a win.
void continueReward() {
    GamePlayManager* m = GamePlayManager::I();
    if (!m) return;
    // A special level advances only its own counter; an ordinary one advances LEVEL and the
    // counter of its kind.
    if (Static::IsPlaySpecialLevel()) {
        m->SetLEVELSPECIAL(eng::saturatingAdd(m->LEVELSPECIAL(), 1));
    } else {
        m->SetLEVEL(eng::saturatingAdd(m->LEVEL(), 1));
        GamePlayController* c = GamePlayController::I();
        IProgressRecord* record = findService<IProgressRecord>(m->world());
        if (c && c->LevelInfo && record) {
            const int kind = int(c->LevelInfo->TypeLevel);
            // A kind with no stored counter starts from 0, so its first pass stores 1; saturation
            // keeps the largest int from wrapping.
            record->SetLevelByGameType(kind, eng::saturatingAdd(record->FindLevelByGameType(kind).value_or(0), 1));
        }
    }
    m->ReloadGame();
    clickHaptic();
    clickSound();
}

}  // namespace

void PanelGameOver::onEnable() { showMRecInsteadOfBanner(world(), AdViewPosition::Centered); }
void PanelGameOver::onDisable() { showBannerInsteadOfMRec(world()); }

void PanelGameOver::ActiveMe(Callback callBack) {
    // The base call comes first, so the object is already active when the routines start.
    PanelBase::ActiveMe(std::move(callBack));
    startRoutine(IE_ShowBtnTryAgain());
    startRoutine(IE_AddFollower());
}

eng::Routine PanelGameOver::IE_ShowBtnTryAgain() {
    if (_btnTryAgain) _btnTryAgain->setActive(false);
    co_await eng::WaitSeconds{kTryAgainDelay};
    if (_btnTryAgain) _btnTryAgain->setActive(true);
}

eng::Routine PanelGameOver::IE_AddFollower() {
    co_await eng::WaitSeconds{kPenaltyDelay};
    // The balance never goes below zero: a player with fewer coins loses what is left.
    if (GamePlayManager* m = GamePlayManager::I())
        m->SetCOIN(std::max<std::int64_t>(0, eng::saturatingAdd(m->COIN(), -std::int64_t(kPenalty))));
}

void PanelGameOver::Continue_OnClick() { requestRewarded(world(), continueReward); }

void PanelGameOver::Next_OnClick() {
    // PanelBase::ActiveMe clears this flag, so each opening allows one reload and one interstitial
    // request.
    if (!takeTransition()) return;
    reloadGame();
    clickSound();  // sound before haptic here, unlike the continue reward
    clickHaptic();
    requestInterstitial(world(), false);
}

}  // namespace game::ui
