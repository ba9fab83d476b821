// The game's one entry point for advertisements. Drives the ad mediation service
// (interstitial, rewarded, medium rectangle), falls back to AdmobManager when mediation has
// no interstitial or rewarded advertisement ready, forwards the banner to AdmobManager and
// decides when an app-open advertisement may show. Owns the pacing: the gap between
// interstitials, the interstitial loop with its warning, and the app-open conditions, all
// read from RemoteConfigControl at the moment of use. Reports every paid impression to
// analytics and attribution.
//
// Guarantees to callers: ShowInterstitial's actionDone runs exactly once on every path
// (shown, skipped by the gap, failed, nothing to show); ShowRewarded's actionDone runs at
// most once, and only when the reward is granted, however often the service repeats it.
//
// Clocks: the interstitial gap is measured on the app's running clock (real seconds since
// start, not slowed by the time scale); the app-open gap and the pause on the UTC wall
// clock. Scheduled reloads are delayed calls on game time.
#pragma once

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/core/Component.h"
#include "engine/base/Handle.h"
#include "engine/sdk/AdTypes.h"
#include "engine/base/Multicast.h"
#include "engine/time/WallClock.h"
#include "game/ads/OnceAction.h"
#include "engine/base/Multicast.h"

namespace eng::sdk {
class SdkServices;
class AdMediation;
}  // namespace eng::sdk

namespace game {

class AdsManager : public eng::Component {
public:
    using TimePoint = eng::WallClock::TimePoint;

    static AdsManager* Instance() { return eng::currentService<AdsManager>(); }
    // True about 3 s before a loop interstitial; false when it has finished or was skipped.
    static eng::Multicast<bool>& OnPrepareShowLoopIntersAds() { return eng::worldEvent<AdsManager, bool>(); }

    // Whether an app-open advertisement may show now: false while an interstitial or
    // rewarded request made here has not completed.
    bool IsCanShowAOAWhenBackToGame = false;
    TimePoint TimeCloseAOA{};              // UTC; written by AdmobAOAManager on each close
    TimePoint TimePause = TimePoint::min();  // UTC; the last app pause
    // Starts the interstitial loop at the first game-ready (scene wiring; off by default).
    bool _startLoopOnGameReady = false;

    int CountOpenGame() const;  // launches, stored under "CountOpenGame"
    void SetCountOpenGame(int value);

    void ShowInterstitial(std::function<void()> actionDone, const std::string& position, bool ignoreCapping = false);
    void ShowRewarded(std::function<void()> actionDone, const std::string& position);
    void ShowBanner();
    void HideBanner();
    void LoadAndShowMREC(eng::sdk::AdViewPosition adViewPosition);
    void HideMRec();
    bool IsCanShowAOA() const;
    void ShowAOA();
    void Init();  // after consent: starts the mediation service again, once per run
    void StartLoopIntersAds();
    void StopLoopIntersAds();

    void LoadInterstitial();
    void LoadRewardedAd();
    void LoadBanner();
    void ReInitAdSdk();
    void TryInitAndRequestAd();
    bool CheckInternet() const;
    void ShowMessage(const std::string& msg);

    // State read by tests and the inspector.
    double timeCloseIntersAds() const { return _timeCloseIntersAds; }
    eng::sdk::AdViewPosition mrecViewPosition() const { return _mrecViewPosition; }
    int interstitialRetryAttempt() const { return _interstitialRetryAttempt; }
    int rewardedRetryAttempt() const { return _rewardedRetryAttempt; }
    bool isLoopRunning() const;

    // Back-off after the n-th consecutive load failure: 2, 4, 8, 16, 32, then 64 seconds.
    static double retryDelaySeconds(int attempt);

protected:
    void onCreated() override;
    void start() override;
    void onDestroy() override;
    void onAppPause(bool paused) override;

private:
    eng::Routine IE_LoopIntersAds();
    void OnSdkInitialized();
    void SubscribeInterstitial();
    void SubscribeRewarded();
    void SubscribeBanner();
    void CreateMRec(eng::sdk::AdViewPosition position);
    void OnAdRevenuePaidEvent(const eng::sdk::AdInfo& impression);
    void OnInterstitialHidden();
    void OnInterstitialDisplayFailed();
    void OnRewardedHidden();
    void OnRewardReceived();
    void scheduleLoad(void (AdsManager::*load)(), double delaySeconds);
    void sendAttribution(const std::string& eventName);
    double runningClock() const;
    TimePoint nowUtc() const;
    eng::sdk::AdMediation* mediation() const;


    eng::sdk::SdkServices* sdk_ = nullptr;
    std::string interUnit_, rewardedUnit_, bannerUnit_, mrecUnit_;
    std::function<void()> _callBackInters;
    OnceAction _callBackReward;  // at most once per show, whatever the service repeats
    int _interstitialRetryAttempt = 0, _rewardedRetryAttempt = 0, _bannerRetryAttempt = 0;
    double _timeCloseIntersAds = -999;
    eng::sdk::AdViewPosition _mrecViewPosition = eng::sdk::AdViewPosition::Centered;
    bool _mrecCreated = false;
    bool bannerCreated_ = false;  // the mediation banner (nothing in the game asks for it)
    bool _isCallInit = false;
    bool _sdkSetUp = false;  // the initialised notice's set-up ran (once per run)
    eng::RoutineId _coLoopIntersAds = 0;
    std::vector<eng::Connection> links_, bannerLinks_;
    eng::Multicast<>::Connection gameReady_;
};

}  // namespace game
