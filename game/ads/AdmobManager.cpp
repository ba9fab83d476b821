#include "game/ads/AdmobManager.h"

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/sdk/SdkServices.h"
#include "game/ads/AdNoticeLog.h"
#include "game/ads/AdmobAOAManager.h"
#include "game/ads/OnceAction.h"

namespace game {

using eng::sdk::AdError;
using eng::sdk::AdFormat;
using eng::sdk::FullScreenAd;

void AdmobManager::onCreated() {
    world().services().provide<AdmobManager>(*this);
    sdk_ = eng::sdk::SdkServices::of(world());
    if (!sdk_) eng::log::warn("AdmobManager: no mobile ads service; no banner and no fallback advertisements");
}

void AdmobManager::onDestroy() {
    world().services().withdraw(this);
    DestroyBanner();
}

eng::sdk::MobileAds* AdmobManager::service() const { return sdk_ ? &sdk_->mobileAds() : nullptr; }

void AdmobManager::Init() {
    if (_isInitialized) return;
    _isInitialized = true;
    LoadInterstitial();
    if (auto* aoa = AdmobAOAManager::I()) aoa->LoadAd();
}

// ---- banner -------------------------------------------------------------------------------

void AdmobManager::LoadBanner() {
    if (!_isInitialized || !service()) return;
    if (!_bannerView) CreateBannerView();
    eng::sdk::AdRequest request;
    request.extras["collapsible"] = "bottom";
    eng::log::info("Loading banner ad.");
    _bannerView->load(request);
}

void AdmobManager::CreateBannerView() {
    eng::log::info("Creating banner view.");
    if (_bannerView) DestroyBanner();
    _bannerView = service()->createBanner(sdk_->deploy().mobileAdsUnits.banner, eng::sdk::AdViewPosition::BottomCenter);
    ListenToAdEvents();
    eng::log::info("Banner view created.");
}

void AdmobManager::ListenToAdEvents() {
    bannerLinks_.clear();
    auto& ev = _bannerView->events();
    std::weak_ptr<eng::sdk::BannerView> view = _bannerView;
    bannerLinks_.push_back(ev.loaded.add([view] {
        if (auto v = view.lock()) eng::log::info("Banner view loaded an ad with response : " + v->responseInfo());
    }));
    bannerLinks_.push_back(ev.loadFailed.add(
        [](const AdError& e) { eng::log::error("Banner view failed to load an ad with error : " + e.text()); }));
    logAdNotices(ev, "Banner view", bannerLinks_);
    bannerLinks_.push_back(ev.closed.add([] { eng::log::info("Banner view full screen content closed."); }));
}

void AdmobManager::ShowBannerAds() {
    if (_bannerView) _bannerView->show();
}

void AdmobManager::HideBannerAds() {
    if (_bannerView) _bannerView->hide();
}

void AdmobManager::DestroyBanner() {
    if (!_bannerView) return;
    eng::log::info("Destroying banner view.");
    bannerLinks_.clear();
    _bannerView->destroy();
    _bannerView.reset();
}

// ---- interstitial -------------------------------------------------------------------------

void AdmobManager::DestroyInterstitial() {
    if (!_interstitialAd) return;
    eng::log::info("Destroying interstitial ad.");
    interLinks_.clear();
    _interstitialAd->destroy();
    _interstitialAd.reset();
}

void AdmobManager::LoadInterstitial() {
    DestroyInterstitial();
    eng::log::info("Loading interstitial ad.");
    auto* ads = service();
    if (!ads) return;
    auto self = handle<AdmobManager>();
    ads->load(AdFormat::Interstitial, sdk_->deploy().mobileAdsUnits.interstitial, {},
              [self](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
                  if (!self) return;
                  if (error) return eng::log::error("Interstitial ad failed to load an ad with error : " + error->text());
                  if (!ad) return eng::log::error("Unexpected error: Interstitial load event fired with null ad and null error.");
                  eng::log::info("Interstitial ad loaded with response : " + ad->responseInfo());
                  self->interLinks_.clear();
                  self->_interstitialAd = std::move(ad);
                  self->RegisterEventHandlersInterstitial(*self->_interstitialAd);
              });
}

void AdmobManager::ShowInterstitial(std::function<void()> callBackInters, std::function<void()> callBackCloseInters) {
    if (_callBackInters) {
        // The one on screen keeps its completion; this request has nothing to show.
        eng::log::error("Interstitial ad is not ready yet.");
        if (callBackInters) callBackInters();
        return;
    }
    _callBackInters = std::move(callBackInters);
    _callBackIntersClose = std::move(callBackCloseInters);
    if (_interstitialAd && _interstitialAd->canShow()) {
        eng::log::info("Showing interstitial ad.");
        _interstitialAd->show();
        return;
    }
    LoadInterstitial();
    eng::log::error("Interstitial ad is not ready yet.");
    if (_callBackInters) std::exchange(_callBackInters, {})();
}

void AdmobManager::RegisterEventHandlersInterstitial(FullScreenAd& ad) {
    auto& ev = ad.events();
    logAdNotices(ev, "Interstitial ad", interLinks_);
    interLinks_.push_back(ev.closed.add([this] {
        eng::log::info("Interstitial ad full screen content closed.");
        if (_callBackInters) std::exchange(_callBackInters, {})();
        if (_callBackIntersClose) std::exchange(_callBackIntersClose, {})();
    }));
    interLinks_.push_back(ev.failedToOpen.add([this](const AdError& e) {
        eng::log::error("Interstitial ad failed to open full screen content with error : " + e.text());
        if (_callBackInters) std::exchange(_callBackInters, {})();
    }));
}

// ---- rewarded -----------------------------------------------------------------------------

void AdmobManager::DestroyRewarded() {
    if (!_rewardedAd) return;
    eng::log::info("Destroying rewarded ad.");
    rewardedLinks_.clear();
    _rewardedAd->destroy();
    _rewardedAd.reset();
}

void AdmobManager::LoadRewarded() {
    DestroyRewarded();
    eng::log::info("Loading rewarded ad.");
    auto* ads = service();
    if (!ads) return;
    auto self = handle<AdmobManager>();
    ads->load(AdFormat::Rewarded, sdk_->deploy().mobileAdsUnits.rewarded, {},
              [self](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
                  if (!self) return;
                  if (error) return eng::log::error("Rewarded ad failed to load an ad with error : " + error->text());
                  if (!ad) return eng::log::error("Unexpected error: Rewarded load event fired with null ad and null error.");
                  eng::log::info("Rewarded ad loaded with response : " + ad->responseInfo());
                  self->rewardedLinks_.clear();
                  self->_rewardedAd = std::move(ad);
                  self->RegisterEventHandlersRewarded(*self->_rewardedAd);
              });
}

void AdmobManager::ShowRewarded(std::function<void()> callBack, std::function<void()> callBackClose) {
    _callBackRewardClose = std::move(callBackClose);
    if (_rewardedAd && _rewardedAd->canShow()) {
        eng::log::info("Showing rewarded ad.");
        OnceAction reward(std::move(callBack));  // a repeated reward notice must not pay twice
        _rewardedAd->show([reward](const eng::sdk::Reward& r) {
            reward();
            eng::log::info("Rewarded ad granted a reward: " + std::to_string(r.amount) + " " + r.label);
        });
        return;
    }
    LoadRewarded();
    eng::log::error("Rewarded ad is not ready yet.");
}

void AdmobManager::RegisterEventHandlersRewarded(FullScreenAd& ad) {
    auto& ev = ad.events();
    logAdNotices(ev, "Rewarded ad", rewardedLinks_);
    rewardedLinks_.push_back(ev.closed.add([this] {
        eng::log::info("Rewarded ad full screen content closed.");
        if (_callBackRewardClose) std::exchange(_callBackRewardClose, {})();
    }));
    rewardedLinks_.push_back(ev.failedToOpen.add([](const AdError& e) {
        eng::log::error("Rewarded ad failed to open full screen content with error : " + e.text());
    }));
}

}  // namespace game
