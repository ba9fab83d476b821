// The direct mobile-ads manager: owns the game's only visible banner (an adaptive,
// collapsible banner at the bottom) and keeps one interstitial and one rewarded
// advertisement as the fallback when the mediation service has none ready. Nothing loads
// before Init(), which the consent flow calls once the direct service has started.
//
// The fallback's promises: ShowInterstitial's callBackInters runs exactly once (when the
// advertisement closes or fails to open, or at once when there is none); ShowRewarded's
// callBack runs at most once, when the reward is granted, and never without an ad.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/core/Component.h"
#include "engine/base/Handle.h"
#include "engine/sdk/MobileAds.h"
#include "game/ads/FullScreenAdSlot.h"
#include "engine/base/Multicast.h"

namespace eng::sdk {
class SdkServices;
}

namespace game {

class AdmobManager : public eng::Component {
public:
    static AdmobManager* Instance() { return eng::currentService<AdmobManager>(); }

    void Init();
    void LoadBanner();
    void ShowBannerAds();
    void HideBannerAds();
    void ShowBanner() { ShowBannerAds(); }
    void HideBanner() { HideBannerAds(); }
    void ShowInterstitial(std::function<void()> callBackInters, std::function<void()> callBackCloseInters);
    void ShowRewarded(std::function<void()> callBack, std::function<void()> callBackClose);

    void LoadInterstitial();
    void LoadRewarded();
    void CreateBannerView();
    void DestroyBanner();
    void DestroyInterstitial();
    void DestroyRewarded();

    bool isInitialized() const { return _isInitialized; }
    bool hasBannerView() const { return bool(_bannerView); }

protected:
    void onCreated() override;
    void onDestroy() override;

private:
    void ListenToAdEvents();
    void RegisterEventHandlersInterstitial();  // on the ad held
    void RegisterEventHandlersRewarded();
    eng::sdk::MobileAds* service() const;


    eng::sdk::SdkServices* sdk_ = nullptr;
    std::shared_ptr<eng::sdk::BannerView> _bannerView;
    FullScreenAdSlot interstitial_{{"Interstitial ad", "interstitial ad",
                                    "Unexpected error: Interstitial load event fired with null ad and null error."}};
    FullScreenAdSlot rewarded_{{"Rewarded ad", "rewarded ad",
                                "Unexpected error: Rewarded load event fired with null ad and null error."}};
    std::function<void()> _callBackInters, _callBackIntersClose, _callBackRewardClose;
    bool _isInitialized = false;
    std::vector<eng::Connection> bannerLinks_;
};

}  // namespace game
