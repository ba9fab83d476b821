// The panels' mediation slot (IAdsMediation) filled by AdsManager. With no AdsManager
// (advertising off) an interstitial request still completes at once, so the caller's flow
// goes on; a rewarded request grants nothing.
#pragma once

#include "game/ads/AdsManager.h"
#include "game/flow/IAdsMediation.h"

namespace game {

class AdsMediationService final : public IAdsMediation {
public:
    void ShowInterstitial(std::function<void()> actionDone, const std::string& position, bool ignoreCapping) override {
        if (auto* ads = AdsManager::Instance()) ads->ShowInterstitial(std::move(actionDone), position, ignoreCapping);
        else if (actionDone) actionDone();
    }
    void ShowRewarded(std::function<void()> actionDone, const std::string& position) override {
        if (auto* ads = AdsManager::Instance()) ads->ShowRewarded(std::move(actionDone), position);
    }
    void LoadAndShowMREC(AdViewPosition position) override {
        if (auto* ads = AdsManager::Instance()) ads->LoadAndShowMREC(position);
    }
    void HideMRec() override {
        if (auto* ads = AdsManager::Instance()) ads->HideMRec();
    }
    void ShowBanner() override {
        if (auto* ads = AdsManager::Instance()) ads->ShowBanner();
    }
    void HideBanner() override {
        if (auto* ads = AdsManager::Instance()) ads->HideBanner();
    }
};

}  // namespace game
