// Loads and shows the app-open advertisement of the direct mobile-ads service. AdsManager
// decides when one may show; this component only checks that its advertisement is loaded,
// showable and younger than TIMEOUT, and records each close in AdsManager's TimeCloseAOA.
// The ad unit comes from the remote configuration, so it can be changed remotely.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "game/ads/FullScreenAdSlot.h"
#include "engine/core/World.h"
#include "engine/core/Component.h"
#include "engine/base/Handle.h"
#include "engine/sdk/MobileAds.h"
#include "engine/base/Multicast.h"
#include "engine/time/WallClock.h"

namespace game {

class AdmobAOAManager : public eng::Component {
public:
    static AdmobAOAManager* I() { return eng::currentService<AdmobAOAManager>(); }
    static constexpr std::chrono::hours TIMEOUT{4};

    void LoadAd();
    void ShowAd();
    void DestroyAd();
    std::string GetID() const;
    void LogResponseInfo() const;

    bool hasAd() const { return appOpen_.ad() != nullptr; }
    eng::WallClock::TimePoint expireTime() const { return _expireTime; }

protected:
    void onCreated() override { world().services().provide<AdmobAOAManager>(*this); }
    void onDestroy() override {
        world().services().withdraw(this);
    }

private:
    void RegisterEventHandlers();  // on the ad held
    eng::sdk::MobileAds* service() const;


    eng::WallClock::TimePoint _expireTime = eng::WallClock::TimePoint::min();
    FullScreenAdSlot appOpen_{{"App open ad", "app open ad",
                               "Unexpected error: App open ad load event fired with  null ad and null error."}};
};

}  // namespace game
