// What the panels' buttons share: the click feedback, the game's managers and services,
// and the swap of the bottom banner for a medium rectangle while a result panel is shown.
#pragma once

#include <functional>
#include <string>

#include "game/flow/IAdsMediation.h"
#include "engine/core/Fwd.h"

namespace game::ui {

void clickHaptic();  // light impact
void clickSound();   // SFX_Click

void reloadGame();
IAdsMediation* adsMediation(eng::World& w);
// An interstitial under the pacing that nobody waits for.
void requestInterstitial(eng::World& w, bool ignoreCapping);
// A rewarded advertisement; `reward` runs only when it is granted.
void requestRewarded(eng::World& w, std::function<void()> reward);
void logAnalytics(eng::World& w, const std::string& eventName);

// When a result panel is enabled: unless the rating panel is on screen, the medium
// rectangle at `position` replaces the banner. When it is disabled: the banner is back.
void showMRecInsteadOfBanner(eng::World& w, AdViewPosition position);
void showBannerInsteadOfMRec(eng::World& w);

}  // namespace game::ui
