// The flow's ads slot (IAdsManager): the banner request goes to AdmobManager (the banner
// the game shows is the direct service's), the app-open questions to AdsManager. Every
// call is a no-op (and IsCanShowAOA false) while the managers are absent.
#pragma once

#include "game/ads/AdmobManager.h"
#include "game/ads/AdsManager.h"
#include "game/flow/IAdsManager.h"

namespace game {

class AdsManagerService final : public IAdsManager {
public:
    void LoadBanner() override {
        if (auto* admob = AdmobManager::Instance()) admob->LoadBanner();
    }
    bool IsCanShowAOA() override {
        auto* ads = AdsManager::Instance();
        return ads && ads->IsCanShowAOA();
    }
    void ShowAOA() override {
        if (auto* ads = AdsManager::Instance()) ads->ShowAOA();
    }
};

}  // namespace game
