// Shows the banner advertisement while its object is active and hides it when the
// object is deactivated.
#pragma once

#include "engine/core/Component.h"
#include "game/ads/AdsManager.h"

namespace game {

class BannerAdsLoader : public eng::Component {
protected:
    void onEnable() override {
        if (auto* ads = AdsManager::Instance()) ads->ShowBanner();
    }
    void onDisable() override {
        if (auto* ads = AdsManager::Instance()) ads->HideBanner();
    }
};

}  // namespace game
