/*
 * Pays the win reward on a timer started at opening, and leaves through a single accepted press
 * that reloads and then requests an interstitial.
 */
#include "game/ui/PanelGameWin.h"

#include "game/flow/GamePlayManager.h"
#include "game/ui/PanelFeedback.h"

namespace game::ui {

void PanelGameWin::onEnable() { showMRecInsteadOfBanner(world(), AdViewPosition::Centered); }
void PanelGameWin::onDisable() { showBannerInsteadOfMRec(world()); }

void PanelGameWin::ActiveMe(Callback callBack) {
    PanelBase::ActiveMe(std::move(callBack));
    startRoutine(IE_AddFollower());
}

eng::Routine PanelGameWin::IE_AddFollower() {
    co_await eng::WaitSeconds{kRewardDelay};
    if (GamePlayManager* m = GamePlayManager::I()) m->SetCOIN(m->COIN() + kReward);
}

void PanelGameWin::Next_OnClick() {
    // Later presses stop here until PanelBase::ActiveMe runs again.
    if (!takeTransition()) return;
    reloadGame();
    clickHaptic();
    clickSound();
    requestInterstitial(world(), false);
}

}  // namespace game::ui
