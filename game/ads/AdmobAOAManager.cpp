/*
 * Keeps one app-open advertisement in a slot and renews it in a cycle: LoadAd fills the slot, sets
 * the expiry and attaches the handlers, ShowAd shows it while fresh, and closing it starts the
 * next load.
 */
#include "game/ads/AdmobAOAManager.h"

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/sdk/SdkServices.h"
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
    // The remote configuration wins when present; the deployment file is the fallback, and without
    // either the identifier is empty.
    if (const auto* rc = RemoteConfigControl::Instance()) return rc->OPEN_AD_UNIT_ID;
    auto* sdk = eng::sdk::SdkServices::of(world());
    return sdk ? sdk->deploy().mobileAdsUnits.appOpen : std::string();
}

void AdmobAOAManager::DestroyAd() { appOpen_.destroy(); }

void AdmobAOAManager::LoadAd() {
    auto* ads = service();
    appOpen_.load(ads, eng::sdk::AdFormat::AppOpen, ads ? GetID() : "", handle<AdmobAOAManager>(),
                  [this](FullScreenAd&) {
                      // Counted from the moment the load succeeds: an ad loaded at 10:00 can be
                      // shown until just before 14:00.
                      _expireTime = world().wallClock().nowUtc() + TIMEOUT;
                      // Attached on each load, because the handlers belong to the ad now held.
                      RegisterEventHandlers();
                  });
}

void AdmobAOAManager::ShowAd() {
    if (appOpen_.canShow() && world().wallClock().nowUtc() < _expireTime) {
        eng::log::info("Showing app open ad.");
        appOpen_.ad()->show();
        return;
    }
    eng::log::error("App open ad is not ready yet.");
}

void AdmobAOAManager::RegisterEventHandlers() {
    appOpen_.watch(
        [this] {
            LoadAd();  // the service keeps the closed ad alive until its notice is over
            if (auto* ads = AdsManager::Instance()) ads->TimeCloseAOA = world().wallClock().nowUtc();
        },
        {});
}

void AdmobAOAManager::LogResponseInfo() const {
    if (auto* ad = appOpen_.ad()) eng::log::info("App open ad response : " + ad->responseInfo());
}

}  // namespace game
