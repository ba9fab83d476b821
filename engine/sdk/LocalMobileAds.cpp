/*
 * Turns configured delays and rates into ad objects and their events, with answers posted to the
 * context's scheduler. load() refuses until initialize() has succeeded, then hands out a
 * full-screen ad that present() puts on screen once at most; createBanner() skips that check and
 * gives a view that stays on the overlay until destroy(). Callbacks into an ad hold weak pointers,
 * so an ad its owner has dropped is skipped and not kept alive. The service too keeps only weak
 * lists, which describe() reports from and the destructor uses to take down remaining banners.
 */
#include "engine/sdk/LocalMobileAds.h"

#include <cmath>

#include "engine/sdk/FullScreenPresenter.h"
#include "engine/sdk/SdkContext.h"

namespace eng::sdk {

std::string_view toString(AdapterStatus::State state) {
    return state == AdapterStatus::State::Ready ? "Ready" : "NotReady";
}

namespace {

// The amount is a whole number of millionths, so revenue of 0.0035 becomes 3500. Rounding matters
// because the floating-point product may land just below the whole number, where a plain cast
// would lose one.
AdValue valueOf(const FormatSettings& s) { return {std::int64_t(std::llround(s.revenue * 1e6)), "USD"}; }

}  // namespace

// A loaded interstitial, rewarded or app-open advertisement.
class LocalFullScreenAd final : public FullScreenAd, public std::enable_shared_from_this<LocalFullScreenAd> {
public:
    LocalFullScreenAd(LocalMobileAds& service, AdFormat format, std::string unit)
        : service_(service), format_(format), unit_(std::move(unit)) {}

    AdFormat format() const override { return format_; }
    // Both flags only ever go from false to true, so an ad that cannot be shown never becomes
    // showable again.
    bool canShow() const override { return !shown_ && !destroyed_; }
    void show() override { present({}); }
    void show(std::function<void(const Reward&)> onReward) override { present(std::move(onReward)); }
    // Only blocks a later show(). An ad already on screen is not taken down, and its events still
    // arrive while the object lives.
    void destroy() override { destroyed_ = true; }
    std::string responseInfo() const override {
        return "{ \"adapter\": \"LocalTestAdapter\", \"network\": \"" + service_.settingsFor(format_).network + "\" }";
    }
    FullScreenAdEvents& events() override { return events_; }
    std::string describe() const {
        // Destroyed wins over shown, so an ad that was shown and then destroyed reads "destroyed".
        return "mobile ads " + std::string(toString(format_)) + " " + unit_ + ": " +
               (destroyed_ ? "destroyed" : shown_ ? "shown" : "loaded");
    }

private:
    // Both show() overloads end here; an empty onReward means no reward handler is installed. The
    // result reaches the caller through events_, apart from the reward, which goes to onReward.
    void present(std::function<void(const Reward&)> onReward) {
        SdkContext& ctx = service_.context();
        std::weak_ptr<LocalFullScreenAd> self = weak_from_this();
        if (!canShow()) {
            // The refusal is posted so that failedToOpen does not run inside the caller's own
            // show() call.
            ctx.scheduler.after(0, [self] {
                if (auto ad = self.lock())
                    ad->events_.failedToOpen.raise({AdError::kNotReady, "The ad has been shown already or destroyed"});
            });
            return;
        }
        // Set before presenting, so a second show() is refused even while the first is still
        // opening. It is not reset when presenting fails: such an ad also needs a new load.
        shown_ = true;
        AdValue value = valueOf(service_.settingsFor(format_));
        PresentCallbacks cb;
        cb.opened = [self, value] {
            if (auto ad = self.lock()) {
                ad->events_.opened.raise();
                ad->events_.impression.raise();
                ad->events_.paid.raise(value);
            }
        };
        cb.failed = [self](const AdError& e) {
            if (auto ad = self.lock()) ad->events_.failedToOpen.raise(e);
        };
        // The reward is fixed at 10 coins, whatever the ad unit. It is dropped if the ad object
        // has gone by then, so the owner must hold the ad until it closes.
        if (onReward) cb.rewarded = [self, onReward] {
            if (self.lock()) onReward(Reward{"coins", 10});
        };
        cb.closed = [self] {
            if (auto ad = self.lock()) ad->events_.closed.raise();
        };
        presentFullScreen(ctx, format_, service_.settingsFor(format_), std::move(cb));
    }

    LocalMobileAds& service_;
    AdFormat format_;
    std::string unit_;
    bool shown_ = false, destroyed_ = false;
    FullScreenAdEvents events_;
};

// A banner view: visible from creation, as the real one, and filled by each load.
class LocalBannerView final : public BannerView, public std::enable_shared_from_this<LocalBannerView> {
public:
    LocalBannerView(LocalMobileAds& service, std::string unit, AdViewPosition position)
        : service_(service), unit_(std::move(unit)), position_(position) {}
    // Dropping the last pointer also removes the view. Once overlayId_ is 0 this no longer touches
    // service_, which matters for a banner that outlives the service and was destroyed by its
    // destructor.
    ~LocalBannerView() override { destroy(); }

    // Kept apart from the constructor because weak_from_this() is empty until a shared_ptr owns
    // the object. createBanner() calls it once, right after make_shared; without it overlayId_
    // stays 0 and the banner ignores load(), show() and hide().
    void attach() {
        std::weak_ptr<LocalBannerView> self = weak_from_this();
        SdkContext& ctx = service_.context();
        overlayId_ = ctx.overlay.addView(AdFormat::Banner, position_, [self, &ctx] {
            // The click is passed on in a later scheduler step, so a handler that destroys the
            // banner does not remove the view from within the overlay's own callback.
            ctx.scheduler.after(0, [self] {
                if (auto b = self.lock()) b->events_.clicked.raise();
            });
        });
        ctx.overlay.setViewVisible(overlayId_, true);
    }
    void load(const AdRequest&) override {
        if (overlayId_ == 0) return;
        SdkContext& ctx = service_.context();
        std::weak_ptr<LocalBannerView> self = weak_from_this();
        ctx.scheduler.after(service_.settingsFor(AdFormat::Banner).loadDelaySeconds, [self] {
            if (auto b = self.lock()) b->answerLoad();
        });
    }
    void show() override { setVisible(true); }
    void hide() override { setVisible(false); }
    void destroy() override {
        if (overlayId_ == 0) return;
        service_.context().overlay.removeView(overlayId_);
        overlayId_ = 0;
    }
    std::string responseInfo() const override { return "{ \"adapter\": \"LocalTestAdapter\" }"; }
    BannerViewEvents& events() override { return events_; }
    std::string describe() const {
        const AdViewBox* v = service_.context().overlay.view(overlayId_);
        if (!v) return "mobile ads BANNER " + unit_ + ": destroyed";
        return "mobile ads BANNER " + unit_ + ": " + (v->filled ? "loaded" : "not loaded") +
               (v->visible ? ", shown" : ", hidden");
    }

private:
    // Changes the overlay view only. Showing a banner that was filled while hidden raises no
    // impression or paid event.
    void setVisible(bool on) {
        if (overlayId_ != 0) service_.context().overlay.setViewVisible(overlayId_, on);
    }
    void answerLoad() {
        // Checked again because the banner may have been destroyed during the load delay; no event
        // is raised then.
        if (overlayId_ == 0) return;
        SdkContext& ctx = service_.context();
        const FormatSettings& s = service_.settingsFor(AdFormat::Banner);
        // Failure is rolled first and fill only after it. If roll(p) is true with chance p, a fail
        // rate of 0.1 and a fill rate of 0.8 give 10% network errors, 18% no fill and 72% loaded.
        // Either failure leaves an earlier fill in place.
        if (ctx.roll(s.loadFailRate)) return events_.loadFailed.raise({AdError::kNetwork, "Network error"});
        if (!ctx.roll(s.fillRate)) return events_.loadFailed.raise({AdError::kNoFill, "No fill"});
        ctx.overlay.setViewFilled(overlayId_, true);
        events_.loaded.raise();
        if (ctx.overlay.view(overlayId_)->visible) {
            events_.impression.raise();
            events_.paid.raise(valueOf(s));
        }
    }

    LocalMobileAds& service_;
    std::string unit_;
    AdViewPosition position_;
    int overlayId_ = 0;
    BannerViewEvents events_;
};

LocalMobileAds::LocalMobileAds(SdkContext& ctx) : ctx_(ctx) {}

LocalMobileAds::~LocalMobileAds() {
    for (auto& w : banners_)
        if (auto b = w.lock()) b->destroy();
}

// Returns a reference into the live settings, so callers that ask again after a delay see changes
// made meanwhile. Formats without a case of their own get the interstitial settings.
const FormatSettings& LocalMobileAds::settingsFor(AdFormat format) const {
    const MobileAdsSettings& m = ctx_.settings.mobileAds;
    switch (format) {
        case AdFormat::Rewarded: return m.rewarded;
        case AdFormat::Banner: return m.banner;
        case AdFormat::AppOpen: return m.appOpen;
        default: return m.interstitial;
    }
}

void LocalMobileAds::initialize(InitCompletion done) {
    const StartSettings& s = ctx_.settings.mobileAds.init;
    // The outcome is fixed when initialize() is called, while the adapter list is read when the
    // delay ends. A failed start leaves initialized_ as it was.
    ctx_.scheduler.after(s.delaySeconds, [this, done = std::move(done), fails = s.fails] {
        if (fails) {
            if (done) done(std::nullopt);
            return;
        }
        // Set before the completion runs, so that the completion can call load() straight away.
        initialized_ = true;
        InitializationStatus status;
        for (auto& [name, state] : ctx_.settings.mobileAds.adapters) {
            // Any text other than exactly "ready" counts as not ready.
            bool ready = state == "ready";
            status[name] = {ready ? AdapterStatus::State::Ready : AdapterStatus::State::NotReady,
                            ready ? "Ready" : "Adapter not ready (stand-in setting)", 0.05};
        }
        if (done) done(status);
    });
}

void LocalMobileAds::load(AdFormat format, const std::string& adUnitId, const AdRequest&, LoadCompletion done) {
    if (!done) return;
    // A banner format gets a warning only; the completion is not called.
    if (!isFullScreen(format)) {
        ctx_.warn("sdk: mobile ads load takes an interstitial, rewarded or app-open format");
        return;
    }
    if (!initialized_) {
        ctx_.scheduler.after(0, [done] { done(nullptr, AdError{AdError::kNotInitialized, "Mobile Ads not initialised"}); });
        return;
    }
    ctx_.scheduler.after(settingsFor(format).loadDelaySeconds, [this, format, adUnitId, done] {
        const FormatSettings& s = settingsFor(format);
        if (ctx_.roll(s.loadFailRate)) return done(nullptr, AdError{AdError::kNetwork, "Network error"});
        if (!ctx_.roll(s.fillRate)) return done(nullptr, AdError{AdError::kNoFill, "No fill"});
        auto ad = std::make_shared<LocalFullScreenAd>(*this, format, adUnitId);
        // Entries of ads that have gone are cleared at each successful load, which keeps the list
        // from growing over a long session.
        std::erase_if(ads_, [](auto& w) { return w.expired(); });
        ads_.push_back(ad);
        // This hands over the only strong reference, since ads_ holds weak ones. If the completion
        // does not keep the pointer, the ad is gone when it returns.
        done(std::move(ad), std::nullopt);
    });
}

std::shared_ptr<BannerView> LocalMobileAds::createBanner(const std::string& adUnitId, AdViewPosition position) {
    auto banner = std::make_shared<LocalBannerView>(*this, adUnitId, position);
    banner->attach();
    std::erase_if(banners_, [](auto& w) { return w.expired(); });
    banners_.push_back(banner);
    return banner;
}

std::vector<std::string> LocalMobileAds::describe() const {
    std::vector<std::string> lines;
    lines.push_back(std::string("mobile ads: ") + (initialized_ ? "initialised" : "not initialised"));
    for (auto& w : ads_)
        if (auto ad = w.lock()) lines.push_back(ad->describe());
    for (auto& w : banners_)
        if (auto b = w.lock()) lines.push_back(b->describe());
    return lines;
}

void LocalMobileAds::openAdInspector(InspectorCompletion done) {
    ctx_.scheduler.after(0, [this, done = std::move(done)] {
        if (!ctx_.settings.mobileAds.testDevice) {
            if (done) done(AdError{-1, "The ad inspector opens on test devices only"});
            return;
        }
        std::vector<std::string> lines = describe();
        if (inspectorExtra_)
            for (auto& l : inspectorExtra_()) lines.push_back(std::move(l));
        ctx_.info("sdk: ad inspector");
        for (auto& l : lines) ctx_.info("sdk:   " + l);
        if (done) done(std::nullopt);
    });
}

}  // namespace eng::sdk
