// What the result panels, the level map and the in-game panel ask of the ad mediation
// manager: interstitials under its pacing, rewarded advertisements, and the swap between
// the bottom banner and the medium rectangle while a panel is on screen.
#pragma once

#include <functional>
#include <string>

#include "engine/sdk/AdTypes.h"

namespace game {

using eng::sdk::AdViewPosition;  // where an ad view sits on the screen

class IAdsMediation {
public:
    virtual ~IAdsMediation() = default;
    // `actionDone` runs exactly once, whether an advertisement is shown, skipped by the
    // pacing, fails or is missing. `position` is a placement name (accepted, unused).
    virtual void ShowInterstitial(std::function<void()> actionDone, const std::string& position,
                                  bool ignoreCapping) = 0;
    // `actionDone` runs only when the reward is granted.
    virtual void ShowRewarded(std::function<void()> actionDone, const std::string& position) = 0;
    virtual void LoadAndShowMREC(AdViewPosition position) = 0;
    virtual void HideMRec() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
};

}  // namespace game
