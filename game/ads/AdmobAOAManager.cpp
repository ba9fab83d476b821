#include "game/ads/AdmobAOAManager.h"

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/sdk/SdkServices.h"
#include "game/ads/AdNoticeLog.h"
#include "game/ads/AdsManager.h"
#include "game/services/RemoteConfigControl.h"

namespace game {

using eng::sdk::AdError;
using eng::sdk::FullScreenAd;

eng::sdk::MobileAds* AdmobAOAManager::service() const {
    auto* sdk = eng::sdk::SdkServices::of(world());
    return sdk ? &sdk->mobileAds() : nullptr;
}

std::string AdmobAOAManager::GetID() const {
    if (const auto* rc = RemoteConfigControl::Instance()) return rc->OPEN_AD_UNIT_ID;
    auto* sdk = eng::sdk::SdkServices::of(world());
    return sdk ? sdk->deploy().mobileAdsUnits.appOpen : std::string();
}

void AdmobAOAManager::DestroyAd() {
    if (!_appOpenAd) return;
    eng::log::info("Destroying app open ad.");
    links_.clear();
    _appOpenAd->destroy();
    _appOpenAd.reset();
}

void AdmobAOAManager::LoadAd() {
    DestroyAd();
    eng::log::info("Loading app open ad.");
    auto* ads = service();
    if (!ads) return;
    auto self = handle<AdmobAOAManager>();
    ads->load(eng::sdk::AdFormat::AppOpen, GetID(), {}, [self](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
        if (!self) return;
        if (error) return eng::log::error("App open ad failed to load an ad with error : " + error->text());
        if (!ad) return eng::log::error("Unexpected error: App open ad load event fired with  null ad and null error.");
        eng::log::info("App open ad loaded with response : " + ad->responseInfo());
        self->links_.clear();
        self->_appOpenAd = std::move(ad);
        self->_expireTime = self->world().wallClock().nowUtc() + TIMEOUT;
        self->RegisterEventHandlers(*self->_appOpenAd);
    });
}

void AdmobAOAManager::ShowAd() {
    if (_appOpenAd && _appOpenAd->canShow() && world().wallClock().nowUtc() < _expireTime) {
        eng::log::info("Showing app open ad.");
        _appOpenAd->show();
        return;
    }
    eng::log::error("App open ad is not ready yet.");
}

void AdmobAOAManager::RegisterEventHandlers(FullScreenAd& ad) {
    auto& ev = ad.events();
    logAdNotices(ev, "App open ad", links_);
    links_.push_back(ev.closed.add([this] {
        eng::log::info("App open ad full screen content closed.");
        LoadAd();  // the service keeps the closed ad alive until its notice is over
        if (auto* ads = AdsManager::Instance()) ads->TimeCloseAOA = world().wallClock().nowUtc();
    }));
    links_.push_back(ev.failedToOpen.add([](const AdError& e) {
        eng::log::error("App open ad failed to open full screen content with error : " + e.text());
    }));
}

void AdmobAOAManager::LogResponseInfo() const {
    if (_appOpenAd) eng::log::info("App open ad response : " + _appOpenAd->responseInfo());
}

}  // namespace game
