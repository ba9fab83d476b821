/*
 * Turns the in-game buttons into a reload or a win, each followed by feedback and an interstitial
 * request.
 */
#include "game/ui/PanelInGame.h"

#include "game/flow/GamePlayManager.h"
#include "game/ui/PanelFeedback.h"

namespace game::ui {

void PanelInGame::Reload_OnClick() {
    reloadGame();
    clickHaptic();
    clickSound();
    requestInterstitial(world(), false);
}

void PanelInGame::Skip_OnClick() {
    if (GamePlayManager* m = GamePlayManager::I()) m->GameWin();
    clickHaptic();
    clickSound();
    // Skipping ignores the capping; reloading does not.
    requestInterstitial(world(), true);
}

}  // namespace game::ui
