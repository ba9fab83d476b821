/*
 * Ties the offer to the ad layout and to a reload of the game. Accepting reloads from inside the
 * reward callback, while declining reloads straight from the tap.
 */
#include "game/ui/PanelSpecialLevel.h"

#include "game/flow/Static.h"
#include "game/ui/PanelFeedback.h"

namespace game::ui {

void PanelSpecialLevel::onEnable() { showMRecInsteadOfBanner(world(), AdViewPosition::BottomCenter); }
void PanelSpecialLevel::onDisable() { showBannerInsteadOfMRec(world()); }

void PanelSpecialLevel::ActiveMe(Callback callBack) {
    PanelBase::ActiveMe(std::move(callBack));
    startRoutine(IE_ShowBtnNoThanks());
}

eng::Routine PanelSpecialLevel::IE_ShowBtnNoThanks() {
    // Both steps test the handle, as the button may be unset or gone after the wait.
    if (_btnNoThanks) _btnNoThanks->setActive(false);
    co_await eng::WaitSeconds{kNoThanksDelay};
    if (_btnNoThanks) _btnNoThanks->setActive(true);
}

void PanelSpecialLevel::Play_OnClick() {
    requestRewarded(world(), [] {
        // Set ahead of the reload, so the flag already holds true when reloading begins.
        Static::IsPlaySpecialLevel() = true;
        reloadGame();
        clickHaptic();
        clickSound();
    });
    logAnalytics(world(), "play_special_level");
}

void PanelSpecialLevel::NoThanks_OnClick() {
    if (!takeTransition()) return;
    reloadGame();
    clickSound();
    requestInterstitial(world(), false);
    logAnalytics(world(), "skip_special_level");
}

}  // namespace game::ui
