/*
 * Shows the direct service's banner, plus one interstitial and one rewarded advertisement used as
 * a fallback. Init() opens the gate for LoadBanner() and starts the first interstitial load; a
 * rewarded load waits for LoadRewarded(), which ShowRewarded() calls when it finds nothing ready.
 * Each full-screen slot is given a callback that runs the matching Register method, whose handlers
 * later pick up the completions the Show method stored. Those members are therefore set before
 * show() and emptied as they are run.
 */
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

// Null when the world has no SDK services; LoadBanner and both full-screen loads test this before
// they reach for sdk_->deploy().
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

// Needs a service to exist: LoadBanner checks for one before it calls this.
void AdmobManager::CreateBannerView() {
    eng::log::info("Creating banner view.");
    // This method is public, so a view may already be there; releasing it first keeps to a single
    // banner.
    if (_bannerView) DestroyBanner();
    _bannerView = service()->createBanner(sdk_->deploy().mobileAdsUnits.banner, eng::sdk::AdViewPosition::BottomCenter);
    ListenToAdEvents();
    eng::log::info("Banner view created.");
}

void AdmobManager::ListenToAdEvents() {
    bannerLinks_.clear();
    auto& ev = _bannerView->events();
    // The handler is registered on the view's own events, so capturing a shared_ptr here could
    // make the view keep itself alive after _bannerView is reset.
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
    // The connections go before destroy(), so the handlers are not still attached while the view
    // is being torn down.
    bannerLinks_.clear();
    _bannerView->destroy();
    _bannerView.reset();
}

// ---- interstitial -------------------------------------------------------------------------

void AdmobManager::DestroyInterstitial() { interstitial_.destroy(); }

void AdmobManager::LoadInterstitial() {
    auto* ads = service();
    // Without a service the slot receives a null pointer and an empty unit id; the conditional
    // keeps sdk_ from being dereferenced.
    interstitial_.load(ads, AdFormat::Interstitial, ads ? sdk_->deploy().mobileAdsUnits.interstitial : "",
                       handle<AdmobManager>(), [this](FullScreenAd&) { RegisterEventHandlersInterstitial(); });
}

void AdmobManager::ShowInterstitial(std::function<void()> callBackInters, std::function<void()> callBackCloseInters) {
    // A stored completion doubles as the sign that an advertisement is on screen; overwriting it
    // would lose the first caller's callback.
    if (_callBackInters) {
        // The one on screen keeps its completion; this request has nothing to show.
        eng::log::error("Interstitial ad is not ready yet.");
        if (callBackInters) callBackInters();
        return;
    }
    _callBackInters = std::move(callBackInters);
    _callBackIntersClose = std::move(callBackCloseInters);
    if (interstitial_.canShow()) {
        eng::log::info("Showing interstitial ad.");
        interstitial_.ad()->show();
        return;
    }
    // This load serves a later request; the current one does not wait for it and completes just
    // below.
    LoadInterstitial();
    eng::log::error("Interstitial ad is not ready yet.");
    // The member is emptied before the call, so a callback that asks for another interstitial is
    // not mistaken for a second request during a show.
    if (_callBackInters) std::exchange(_callBackInters, {})();
}

void AdmobManager::RegisterEventHandlersInterstitial() {
    // The second handler, for an advertisement that failed to open, runs the completion alone; the
    // close callback belongs to the first handler.
    interstitial_.watch(
        [this] {
            if (_callBackInters) std::exchange(_callBackInters, {})();
            if (_callBackIntersClose) std::exchange(_callBackIntersClose, {})();
        },
        [this] {
            if (_callBackInters) std::exchange(_callBackInters, {})();
        });
}

// ---- rewarded -----------------------------------------------------------------------------

void AdmobManager::DestroyRewarded() { rewarded_.destroy(); }

void AdmobManager::LoadRewarded() {
    auto* ads = service();
    rewarded_.load(ads, AdFormat::Rewarded, ads ? sdk_->deploy().mobileAdsUnits.rewarded : "", handle<AdmobManager>(),
                   [this](FullScreenAd&) { RegisterEventHandlersRewarded(); });
}

void AdmobManager::ShowRewarded(std::function<void()> callBack, std::function<void()> callBackClose) {
    _callBackRewardClose = std::move(callBackClose);
    if (rewarded_.canShow()) {
        eng::log::info("Showing rewarded ad.");
        OnceAction reward(std::move(callBack));  // a repeated reward notice must not pay twice
        rewarded_.ad()->show([reward](const eng::sdk::Reward& r) {
            reward();
            eng::log::info("Rewarded ad granted a reward: " + std::to_string(r.amount) + " " + r.label);
        });
        return;
    }
    // callBack is dropped without running, since nothing was watched; the load is for a later
    // request.
    LoadRewarded();
    eng::log::error("Rewarded ad is not ready yet.");
}

void AdmobManager::RegisterEventHandlersRewarded() {
    // Closing reports only the close. The reward travels through the callback given to show(), so
    // an advertisement closed before the reward is granted pays nothing.
    rewarded_.watch(
        [this] {
            if (_callBackRewardClose) std::exchange(_callBackRewardClose, {})();
        },
        {});
}

}  // namespace game
