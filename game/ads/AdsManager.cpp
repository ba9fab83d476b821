/*
 * Chooses which service shows an advertisement and when, and passes the outcome back to the
 * caller. Creation hooks the initialised notice and starts mediation; that notice attaches the
 * event handlers and begins the first loads, and the handlers then schedule the next load after a
 * close or a failure. A mediation show stores its completion before calling show(), and a later
 * event runs it. Interstitial and rewarded requests lower IsCanShowAOAWhenBackToGame and their
 * completion raises it, which ShowAOA() checks when the app returns from a pause. Both formats
 * also stamp _timeCloseIntersAds, from which the interstitial gap is measured.
 */
#include "game/ads/AdsManager.h"

#include "engine/base/Saturating.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/sdk/SdkServices.h"
#include "game/ads/AdmobAOAManager.h"
#include "game/ads/AdmobManager.h"
#include "game/ads/WallTime.h"
#include "game/flow/EventManager.h"
#include "game/services/AppsFlyerManager.h"
#include "game/services/RemoteConfigControl.h"

namespace game {

namespace {

using eng::sdk::AdFormat;
using eng::sdk::AdInfo;
using eng::sdk::AdViewPosition;

constexpr const char* kCountOpenGame = "CountOpenGame";
constexpr double kReloadAfterClose = 0.5;

// The pacing values, read at the moment of use; the built-in defaults when there is no
// remote configuration component.
struct Pacing {
    bool openAdOn = true;
    int interCapping = 30, openCapping = 30, loop = 30, pauseToShow = 15;
};
// Returns a fresh copy on each call, so a changed remote value counts from the next decision on,
// without a restart.
Pacing pacing() {
    Pacing p;
    if (const RemoteConfigControl* rc = RemoteConfigControl::Instance()) {
        p.openAdOn = rc->open_ad_on_off;
        p.interCapping = rc->inter_ad_capping_time;
        p.openCapping = rc->open_ad_capping_time;
        p.loop = rc->inter_ad_loop_time;
        p.pauseToShow = rc->open_ad_time_pause_to_show;
    }
    return p;
}

// Gives the shortest text that reads back as the same double, with a point whatever the locale:
// 0.0125 becomes "0.0125", while a very small 0.00001 becomes "1e-05".
std::string decimalText(double v) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

}  // namespace

// The cap sits on the exponent, so attempt 7 gives 2^6 = 64 just as attempt 6 does, and the delay
// stays bounded however long loads keep failing.
double AdsManager::retryDelaySeconds(int attempt) { return std::pow(2.0, std::min(6, attempt)); }

// Null exactly when sdk_ is null; the public methods test it, while the handlers attached after
// initialisation rely on it being set.
eng::sdk::AdMediation* AdsManager::mediation() const { return sdk_ ? &sdk_->mediation() : nullptr; }
double AdsManager::runningClock() const { return world().clock().realtimeSinceStartup(); }
AdsManager::TimePoint AdsManager::nowUtc() const { return world().wallClock().nowUtc(); }

int AdsManager::CountOpenGame() const { return world().platform().preferences().getInt(kCountOpenGame, 0); }
void AdsManager::SetCountOpenGame(int value) { world().platform().preferences().setInt(kCountOpenGame, value); }

// ---- start-up ---------------------------------------------------------------------------

void AdsManager::onCreated() {
    world().services().provide<AdsManager>(*this);
    sdk_ = eng::sdk::SdkServices::of(world());
    if (!sdk_) {
        eng::log::warn("AdsManager: no ad mediation service; advertisements stay off");
        return;
    }
    const auto& units = sdk_->deploy().mediationUnits;
    interUnit_ = units.interstitial;
    rewardedUnit_ = units.rewarded;
    bannerUnit_ = units.banner;
    mrecUnit_ = units.mrec;
    auto& med = sdk_->mediation();
    // Connected before initialize() below, so the notice is caught even if the service reports
    // back during that call.
    links_.push_back(med.initialized().add([this] { OnSdkInitialized(); }));
    med.setUserId(sdk_->attribution().deviceId());
    med.setSdkKey(sdk_->deploy().mediationSdkKey);
    med.initialize();
}

void AdsManager::start() {
    // Places the last close 3661 seconds in the past, so with the default gap of 30 seconds the
    // first return to the game is not refused for a close that never happened.
    TimeCloseAOA = nowUtc() - std::chrono::hours(1) - std::chrono::minutes(1) - std::chrono::seconds(1);
    // Same idea on the running clock: -999 + 30 = -969 lies before any start-up time, so the
    // default gap does not hold back the first interstitial.
    _timeCloseIntersAds = -999;
    // IsCanShowAOA() needs a count of at least 2. Starting from an empty store, the first launch
    // writes 1 and is spared app-open advertisements; the second writes 2 and may show them.
    SetCountOpenGame(eng::saturatingAdd(CountOpenGame(), 1));
    IsCanShowAOAWhenBackToGame = true;
    if (_startLoopOnGameReady)
        gameReady_ = EventManager::OnGameReady().add([this] {
            gameReady_.disconnect();  // the loop keeps itself going from then on
            StartLoopIntersAds();
        });
}

void AdsManager::onDestroy() {
    world().services().withdraw(this);
}

void AdsManager::OnSdkInitialized() {
    eng::log::info("AppLovin MAX SDK initialized");
    // Init() starts the service again, and it then reports itself initialised again; the
    // handlers and the medium rectangle are set up once.
    if (_sdkSetUp) return;
    // Set before the work below, so a further notice arriving while the set-up is under way cannot
    // attach the handlers twice.
    _sdkSetUp = true;
    if (auto* appsFlyer = AppsFlyerManager::Instance()) appsFlyer->Init();
    // Cannot be null here: onCreated connects this handler only after it has found the services.
    auto& med = *mediation();
    // One handler serves all four formats; it reads the format from the impression itself.
    for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner, AdFormat::MRec})
        links_.push_back(med.events(f).revenuePaid.add([this](const AdInfo& a) { OnAdRevenuePaidEvent(a); }));
    SubscribeInterstitial();
    LoadInterstitial();
    SubscribeRewarded();
    // Starts half a second after the interstitial load rather than together with it.
    scheduleLoad(&AdsManager::LoadRewardedAd, 0.5);
    SubscribeBanner();
    CreateMRec(AdViewPosition::Centered);
}

void AdsManager::Init() {
    if (_isCallInit) return;
    _isCallInit = true;
    // Deliberately does not ask isInitialized(): the service is started again after consent even
    // if it is already running, and _sdkSetUp absorbs the second notice.
    if (auto* med = mediation()) med->initialize();
}

// Takes a member pointer so that both formats share one delayed call. The load runs its own checks
// when the delay ends, not when it is scheduled.
void AdsManager::scheduleLoad(void (AdsManager::*load)(), double delaySeconds) {
    invoke([this, load] { (this->*load)(); }, float(delaySeconds));
}

void AdsManager::sendAttribution(const std::string& eventName) {
    if (sdk_) sdk_->attribution().sendEvent(eventName);
}

// ---- interstitial -----------------------------------------------------------------------

void AdsManager::SubscribeInterstitial() {
    auto& ev = mediation()->events(AdFormat::Interstitial);
    links_.push_back(ev.loaded.add([this](const AdInfo&) {
        _interstitialRetryAttempt = 0;
        sendAttribution("af_inters_successfullyloaded");
    }));
    links_.push_back(ev.loadFailed.add([this](const std::string&, const eng::sdk::AdError&) {
        // Raised before it is used, so the first failure after a success waits 2^1 = 2 seconds and
        // the third 8; a successful load sets it back to 0.
        ++_interstitialRetryAttempt;
        scheduleLoad(&AdsManager::LoadInterstitial, retryDelaySeconds(_interstitialRetryAttempt));
    }));
    links_.push_back(ev.displayed.add([this](const AdInfo&) { sendAttribution("af_inters_displayed"); }));
    links_.push_back(ev.displayFailed.add([this](const AdInfo&, const eng::sdk::AdError&) { OnInterstitialDisplayFailed(); }));
    links_.push_back(ev.hidden.add([this](const AdInfo&) { OnInterstitialHidden(); }));
}

void AdsManager::LoadInterstitial() {
    eng::log::info("Load Full Ads");
    auto* med = mediation();
    if (!med || !med->isInitialized()) return;
    // Several paths can ask for a load, such as a reload after closing and the loop, so an
    // advertisement already in stock is kept.
    if (med->isReady(AdFormat::Interstitial, interUnit_)) {
        eng::log::info("Load Full Ads - AdsIsReady - Not Load");
        return;
    }
    med->load(AdFormat::Interstitial, interUnit_);
}

void AdsManager::ShowInterstitial(std::function<void()> actionDone, const std::string& /*position*/,
                                  bool ignoreCapping) {
    // Lowered before any check, because a full-screen advertisement can itself pause the app and
    // the return must not bring up an app-open one. Each way out has to see that it is raised
    // again.
    IsCanShowAOAWhenBackToGame = false;
    double t = runningClock();
    // The comparison is strict: after a close at 100 s with a gap of 30, a request at 129.9 s is
    // skipped and one at 130 s goes ahead.
    if (t < _timeCloseIntersAds + double(pacing().interCapping) && !ignoreCapping) {
        eng::log::info("miss time");
        IsCanShowAOAWhenBackToGame = true;
        if (actionDone) actionDone();
        return;
    }
    // Sent once the gap has been passed and before readiness is known, so it counts requests that
    // were allowed, not advertisements shown.
    sendAttribution("af_inters_logicgame");
    auto* med = mediation();
    if (_callBackInters) {
        // One is on screen already: a second show would fail and take the first one's
        // completion with it, so this request completes at once instead.
        eng::log::info("Interstitial already showing");
        // The flag stays lowered here: the advertisement on screen raises it when it closes or
        // fails.
        if (actionDone) actionDone();
        return;
    }
    if (med && med->isReady(AdFormat::Interstitial, interUnit_)) {
        eng::log::info("ad ready, show ad");
        // An empty action is replaced by one that does nothing, because a non-empty
        // _callBackInters is what marks an advertisement as showing. It is stored before show() so
        // that a failure reported at once still finds it.
        _callBackInters = actionDone ? std::move(actionDone) : [] {};
        med->show(AdFormat::Interstitial, interUnit_);
        return;
    }
    // AdmobManager may hold this completion until its advertisement closes, so it carries a handle
    // rather than this; the caller's action runs even if this manager has gone by then.
    auto self = handle<AdsManager>();
    std::function<void()> done = [self, actionDone = std::move(actionDone)] {
        if (actionDone) actionDone();
        if (self) self->IsCanShowAOAWhenBackToGame = true;
    };
    if (auto* admob = AdmobManager::Instance()) admob->ShowInterstitial(std::move(done), [] {});
    else done();  // no fallback manager: nothing to show anywhere
}

void AdsManager::OnInterstitialDisplayFailed() {
    // Emptied before it is called, so an action that requests another interstitial is not turned
    // away as already showing.
    if (_callBackInters) std::exchange(_callBackInters, {})();
    IsCanShowAOAWhenBackToGame = true;
    scheduleLoad(&AdsManager::LoadInterstitial, kReloadAfterClose);
}

void AdsManager::OnInterstitialHidden() {
    if (_callBackInters) {
        auto done = std::exchange(_callBackInters, {});
        // Stamped before done() runs, so a request made from inside the completion already meets
        // the new gap, and a loop restarted there counts from the same moment.
        _timeCloseIntersAds = runningClock();
        done();
    }
    IsCanShowAOAWhenBackToGame = true;
    scheduleLoad(&AdsManager::LoadInterstitial, kReloadAfterClose);
}

// ---- rewarded ---------------------------------------------------------------------------

void AdsManager::SubscribeRewarded() {
    auto& ev = mediation()->events(AdFormat::Rewarded);
    links_.push_back(ev.loaded.add([this](const AdInfo&) {
        eng::log::info("Rewarded ad loaded");
        _rewardedRetryAttempt = 0;
        sendAttribution("af_rewarded_successfullyloaded");
    }));
    links_.push_back(ev.loadFailed.add([this](const std::string&, const eng::sdk::AdError&) {
        ++_rewardedRetryAttempt;
        scheduleLoad(&AdsManager::LoadRewardedAd, retryDelaySeconds(_rewardedRetryAttempt));
    }));
    links_.push_back(ev.displayed.add([this](const AdInfo&) { sendAttribution("af_rewarded_displayed"); }));
    links_.push_back(ev.displayFailed.add([this](const AdInfo&, const eng::sdk::AdError&) {
        // A display failure leaves actionDone unrun, since no reward was granted, and only
        // restocks and raises the flag.
        scheduleLoad(&AdsManager::LoadRewardedAd, kReloadAfterClose);
        IsCanShowAOAWhenBackToGame = true;
    }));
    links_.push_back(ev.clicked.add([](const AdInfo&) { eng::log::info("Rewarded ad clicked"); }));
    links_.push_back(ev.hidden.add([this](const AdInfo&) { OnRewardedHidden(); }));
    links_.push_back(ev.rewardReceived.add([this](const AdInfo&, const eng::sdk::Reward&) { OnRewardReceived(); }));
}

void AdsManager::LoadRewardedAd() {
    auto* med = mediation();
    // Unlike LoadInterstitial this does not look for one already in stock; it passes the request
    // on whenever the service is initialised.
    if (med && med->isInitialized()) med->load(AdFormat::Rewarded, rewardedUnit_);
}

void AdsManager::ShowRewarded(std::function<void()> actionDone, const std::string& /*position*/) {
    IsCanShowAOAWhenBackToGame = false;
    sendAttribution("af_rewarded_logicgame");
    auto* med = mediation();
    if (med && med->isReady(AdFormat::Rewarded, rewardedUnit_)) {
        // A new OnceAction replaces the one from the previous show, so each show can pay once. It
        // is in place before show(), ahead of any reward notice.
        _callBackReward = OnceAction(std::move(actionDone));
        med->show(AdFormat::Rewarded, rewardedUnit_);
        return;
    }
    // The action is handed over whole; AdmobManager wraps it in a OnceAction of its own, so the
    // fallback keeps the same promise.
    if (auto* admob = AdmobManager::Instance()) admob->ShowRewarded(std::move(actionDone), [] {});
}

void AdsManager::OnRewardReceived() {
    _callBackReward();  // runs once per show; a repeated notice finds it spent
    IsCanShowAOAWhenBackToGame = true;
}

void AdsManager::OnRewardedHidden() {
    _timeCloseIntersAds = runningClock();  // a rewarded ad restarts the interstitial gap too
    scheduleLoad(&AdsManager::LoadRewardedAd, kReloadAfterClose);
    IsCanShowAOAWhenBackToGame = true;
}

// ---- banner and medium rectangle ----------------------------------------------------------

void AdsManager::ShowBanner() {
    if (auto* admob = AdmobManager::Instance()) admob->ShowBannerAds();
}

void AdsManager::HideBanner() {
    if (auto* admob = AdmobManager::Instance()) admob->HideBannerAds();
}

void AdsManager::SubscribeBanner() {
    // TryInitAndRequestAd() can come here again, so these connections have a list of their own
    // that is replaced each time; otherwise one failure would schedule several rebuilds.
    bannerLinks_.clear();
    auto& ev = mediation()->events(AdFormat::Banner);
    bannerLinks_.push_back(ev.loaded.add([this](const AdInfo& a) {
        _bannerRetryAttempt = 0;
        eng::log::info("Banner Loaded:" + sdk_->deploy().redact(a.adUnitId));
    }));
    bannerLinks_.push_back(ev.loadFailed.add([this](const std::string&, const eng::sdk::AdError&) {
        ++_bannerRetryAttempt;
        // The view does not reload by itself: make it again after the back-off.
        invoke([this] {
            // The old view goes first and the flag is lowered next, since LoadBanner() returns at
            // once while bannerCreated_ is true.
            if (auto* med = mediation()) med->destroyAdView(bannerUnit_);
            bannerCreated_ = false;
            LoadBanner();
        }, float(retryDelaySeconds(_bannerRetryAttempt)));
    }));
}

void AdsManager::LoadBanner() {
    auto* med = mediation();
    // The unit id names a single view, so a repeated call changes nothing until the failure
    // handler has cleared the flag.
    if (!med || bannerCreated_) return;
    bannerCreated_ = true;
    med->createAdView(AdFormat::Banner, bannerUnit_, AdViewPosition::BottomCenter);
    med->setAdViewExtraParameter(bannerUnit_, "adaptive_banner", "false");
    med->setAdViewBackgroundColor(bannerUnit_, eng::Color{0, 0, 0, 1});
    med->setAdViewWidth(bannerUnit_, sdk_->overlay().viewSize().x);
}

void AdsManager::CreateMRec(AdViewPosition position) {
    mediation()->createAdView(AdFormat::MRec, mrecUnit_, position);
    _mrecViewPosition = position;
    _mrecCreated = true;
}

void AdsManager::LoadAndShowMREC(AdViewPosition adViewPosition) {
    auto* med = mediation();
    if (!med || !_mrecCreated) return;  // made when the service is ready
    // The position is fixed when the view is created, so moving it means building it anew: a
    // request for BottomCenter after the initial Centered destroys and recreates the view, while a
    // repeat of the same position only shows it.
    if (adViewPosition != _mrecViewPosition) {
        med->destroyAdView(mrecUnit_);
        med->createAdView(AdFormat::MRec, mrecUnit_, adViewPosition);
    }
    _mrecViewPosition = adViewPosition;
    med->showAdView(mrecUnit_);
}

void AdsManager::HideMRec() {
    if (auto* med = mediation(); med && _mrecCreated) med->hideAdView(mrecUnit_);
}

// ---- revenue ------------------------------------------------------------------------------

void AdsManager::OnAdRevenuePaidEvent(const AdInfo& impression) {
    const std::string format(eng::sdk::toString(impression.format));
    std::vector<eng::sdk::Parameter> parameters = {
        {"ad_platform", std::string("AppLovin")}, {"ad_source", impression.networkName},
        {"ad_unit_name", impression.adUnitId},    {"ad_format", format},
        {"placement", impression.placement},      {"value", impression.revenue},
        {"currency", std::string("USD")},
    };
    // A broken analytics service must not take the revenue report (or the game) with it.
    try {
        sdk_->analytics().logEvent("ad_impression", parameters);
        sdk_->analytics().logEvent("ad_impression_abi", parameters);
    } catch (const std::exception& e) {
        eng::log::error(std::string("AdsManager: analytics failed: ") + e.what());
    }
    // Outside the try block, so attribution gets its report even when analytics has thrown. The
    // amount goes out twice: as a number in data and as text in the extra parameters.
    eng::sdk::AdRevenueData data;
    data.monetizationNetwork = impression.networkName;
    data.mediationNetwork = eng::sdk::MediationNetwork::ApplovinMax;
    data.currency = "USD";
    data.revenue = impression.revenue;
    sdk_->attribution().logAdRevenue(data, {{"ad_platform", "AppLovin"},
                                            {"ad_source", impression.networkName},
                                            {"ad_unit_name", impression.adUnitId},
                                            {"ad_format", format},
                                            {"placement", impression.placement},
                                            {"value", decimalText(impression.revenue)},
                                            {"currency", "USD"}});
}

// ---- app-open -----------------------------------------------------------------------------

bool AdsManager::IsCanShowAOA() const { return pacing().openAdOn && CountOpenGame() >= 2; }

void AdsManager::ShowAOA() {
    // Two separate conditions: the first is about this moment, with no request pending here, the
    // second about whether app-open advertisements are enabled for this player at all.
    if (!IsCanShowAOAWhenBackToGame || !IsCanShowAOA()) return;
    // Exactly the gap is enough: with 30 seconds configured, 29 is refused and 30 is let through.
    if (secondsBetween(TimeCloseAOA, nowUtc()) < double(pacing().openCapping)) return;
    if (auto* aoa = AdmobAOAManager::I()) aoa->ShowAd();
}

void AdsManager::onAppPause(bool paused) {
    if (paused) {
        TimePause = nowUtc();
        return;
    }
    // Only a return gets here, and the pause must be longer than the limit: with the default of
    // 15, an absence of exactly 15 seconds shows nothing. ShowAOA() then applies its own
    // conditions.
    if (secondsBetween(TimePause, nowUtc()) > double(pacing().pauseToShow)) ShowAOA();
}

// ---- loop ---------------------------------------------------------------------------------

void AdsManager::StartLoopIntersAds() {
    // Stopping first keeps a single loop alive, whether the call comes from outside or from the
    // completion of the previous round.
    StopLoopIntersAds();
    _coLoopIntersAds = startRoutine(IE_LoopIntersAds());
}

void AdsManager::StopLoopIntersAds() {
    // The id is zeroed as it is read, so a second call does nothing.
    if (_coLoopIntersAds) stopRoutine(std::exchange(_coLoopIntersAds, 0));
}

bool AdsManager::isLoopRunning() const {
    // The id is not cleared when a routine ends by itself, for instance while its interstitial is
    // still on screen, so the sequences have the last word.
    return _coLoopIntersAds && world().sequences().isRunning(_coLoopIntersAds);
}

// Plays one round and ends; the completion of its interstitial starts the next, so time spent
// watching does not count towards the interval.
eng::Routine AdsManager::IE_LoopIntersAds() {
    // Leaves 3 seconds for the warning: with the default of 30 the wait is 27, then 3 more, and
    // the request comes at 30. The value is read anew each round.
    co_await eng::WaitSeconds{double(pacing().loop - 3)};
    auto* med = mediation();
    // The warning goes out only when mediation has an advertisement ready; otherwise the last 3
    // seconds are used to try to load one.
    if (med && med->isReady(AdFormat::Interstitial, interUnit_)) OnPrepareShowLoopIntersAds().raise(true);
    else LoadInterstitial();
    co_await eng::WaitSeconds{3.0};
    auto self = handle<AdsManager>();
    // The gap still applies to the loop, and a skipped request completes too, so the chain carries
    // on. Listeners therefore get false at the end of each round, even one that raised no warning.
    ShowInterstitial([self] {
        OnPrepareShowLoopIntersAds().raise(false);
        if (self) self->StartLoopIntersAds();
    }, "loop_ads", false);
}

// ---- other --------------------------------------------------------------------------------

bool AdsManager::CheckInternet() const { return true; }  // the local services are always reachable

void AdsManager::ReInitAdSdk() {
    auto* med = mediation();
    // An initialised service is left alone, which makes this a retry after a failed start, unlike
    // Init().
    if (!med || !CheckInternet() || med->isInitialized()) return;
    med->setSdkKey(sdk_->deploy().mediationSdkKey);
    med->initialize();
}

// If initialisation has not finished when ReInitAdSdk() returns, both loads below do nothing, and
// on the first initialised notice OnSdkInitialized() makes those requests instead.
void AdsManager::TryInitAndRequestAd() {
    ReInitAdSdk();
    LoadRewardedAd();
    LoadInterstitial();
    if (mediation()) SubscribeBanner();
}

void AdsManager::ShowMessage(const std::string& msg) {
    world().platform().toast().show(msg, world().clock().realtimeSinceStartup(), eng::Toast::kShort);
}

}  // namespace game
