/*
 * Holds the small helpers through which panels reach sound, haptics, analytics, advertisements and
 * the reload. Each looks its manager or service up at the moment of the call and does nothing when
 * there is none, so callers need no checks.
 */
#include "game/ui/PanelFeedback.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/audio/HapticManager.h"
#include "game/audio/SoundManager.h"
#include "game/flow/GamePlayManager.h"
#include "game/flow/IAnalytics.h"
#include "game/flow/Services.h"
#include "game/ui/PanelRating.h"
#include "game/ui/UIManager.h"

namespace game::ui {

void clickHaptic() {
    if (auto* h = HapticManager::I()) h->PlayHaptic(HapticPreset::LightImpact);
}

void clickSound() {
    if (auto* s = SoundManager::I()) s->PlaySFX(TypeSound::SFX_Click);
}

void reloadGame() {
    if (auto* m = GamePlayManager::I()) m->ReloadGame();
}

IAdsMediation* adsMediation(eng::World& w) { return findService<IAdsMediation>(w); }

void requestInterstitial(eng::World& w, bool ignoreCapping) {
    // The empty callback means the caller carries on at once.
    if (auto* ads = adsMediation(w)) ads->ShowInterstitial([] {}, "", ignoreCapping);
}

void requestRewarded(eng::World& w, std::function<void()> reward) {
    if (auto* ads = adsMediation(w)) ads->ShowRewarded(std::move(reward), "");
}

void logAnalytics(eng::World& w, const std::string& eventName) {
    if (auto* a = findService<IAnalytics>(w)) a->LogEvent(eventName);
}

void showMRecInsteadOfBanner(eng::World& w, AdViewPosition position) {
    UIManager* ui = UIManager::I();
    PanelRating* rating = ui ? ui->Get<PanelRating>() : nullptr;
    // Without a UI manager or a rating panel the banner stays too, because the swap needs proof
    // that the rating panel is off screen.
    if (!rating || rating->gameObject().activeInHierarchy()) return;
    if (auto* ads = adsMediation(w)) {
        ads->LoadAndShowMREC(position);
        ads->HideBanner();
    }
}

void showBannerInsteadOfMRec(eng::World& w) {
    if (auto* ads = adsMediation(w)) {
        ads->HideMRec();
        ads->ShowBanner();
    }
}

}  // namespace game::ui
