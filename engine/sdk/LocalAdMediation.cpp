/*
 * Simulates an ad mediation service for two kinds of unit: full-screen units, which need a new
 * load for each showing, and on-screen views, which are created, loaded, and shown or hidden.
 * Results reach listeners through the events of the unit's format. Loading depends on initialize
 * having finished: a full-screen load before that is answered with an error, while views created
 * early wait and load when the start completes. A view can be shown before or after its load ends,
 * and its revenue event is raised once it is both loaded and visible.
 */
#include "engine/sdk/LocalAdMediation.h"

#include "engine/sdk/FullScreenPresenter.h"
#include "engine/sdk/SdkContext.h"

namespace eng::sdk {

LocalAdMediation::LocalAdMediation(SdkContext& ctx) : ctx_(ctx) {}

// The click handlers given to the overlay capture this object, so its views are taken off the
// overlay before it goes.
LocalAdMediation::~LocalAdMediation() {
    for (auto& [unit, v] : views_) ctx_.overlay.removeView(v.overlayId);
}

// A refused start never sets initializing_, so the call can be repeated, for example after a key
// has been set. Calls made while a start is pending are ignored.
void LocalAdMediation::initialize() {
    if (initializing_) return;
    const StartSettings& s = ctx_.settings.mediation.init;
    if (s.fails || sdkKey_.empty()) {
        ctx_.warn(sdkKey_.empty() ? "sdk: mediation cannot start without an SDK key"
                                  : "sdk: mediation initialisation failed (stand-in setting)");
        return;
    }
    initializing_ = true;
    // Like the real service, starting again once started reports "initialised" again.
    ctx_.scheduler.after(s.delaySeconds, [this] {
        initializing_ = false;
        initialized_ = true;
        ctx_.info("sdk: mediation initialised");
        initializedSignal_.raise();
        // Views created before the start have had no load yet. A view created by a handler of the
        // signal above has already begun loading, because initialized_ was set first, and the
        // loading check keeps it from loading twice. Views whose earlier load failed are tried
        // again here too.
        for (auto& [unit, v] : views_)
            if (!v.loaded && !v.loading) loadView(unit);
    });
}

const FormatSettings& LocalAdMediation::settingsFor(AdFormat format) const {
    const MediationSettings& m = ctx_.settings.mediation;
    switch (format) {
        case AdFormat::Rewarded: return m.rewarded;
        case AdFormat::Banner: return m.banner;
        case AdFormat::MRec: return m.mrec;
        // Formats without a case of their own share the interstitial settings.
        default: return m.interstitial;
    }
}

AdInfo LocalAdMediation::info(AdFormat format, const std::string& adUnitId, const std::string& placement) const {
    const FormatSettings& s = settingsFor(format);
    return {adUnitId, format, s.network, placement, s.revenue};
}

bool LocalAdMediation::isFullScreenFormat(AdFormat format, const char* call) const {
    if (format == AdFormat::Interstitial || format == AdFormat::Rewarded) return true;
    ctx_.warn(std::string("sdk: mediation ") + call + " takes an interstitial or rewarded format");
    return false;
}

// A unit that is already loading or ready ignores the call and raises no event. try_emplace keeps
// an existing entry together with the format it was first loaded with.
void LocalAdMediation::load(AdFormat format, const std::string& adUnitId) {
    if (!isFullScreenFormat(format, "load")) return;
    FullScreenUnit& u = units_.try_emplace(adUnitId, FullScreenUnit{format}).first->second;
    if (u.loading || u.ready) return;
    if (!initialized_) {
        // The entry is left neither loading nor ready, so the same unit can be loaded once the
        // service has started.
        ctx_.scheduler.after(0, [this, format, adUnitId] {
            events(format).loadFailed.raise(adUnitId, {AdError::kNotInitialized, "SDK not initialised"});
        });
        return;
    }
    u.loading = true;
    ctx_.scheduler.after(settingsFor(format).loadDelaySeconds, [this, format, adUnitId] { answerLoad(format, adUnitId); });
}

void LocalAdMediation::answerLoad(AdFormat format, const std::string& adUnitId) {
    FullScreenUnit& u = units_[adUnitId];
    // Cleared before any event is raised, so a handler of loadFailed can call load again at once
    // and is not turned away as still loading.
    u.loading = false;
    const FormatSettings& s = settingsFor(format);
    // The failure roll comes first and the fill roll applies only to what is left. If a roll
    // succeeds with the chance it is given, a fail rate of 0.1 and a fill rate of 0.9 give 10%
    // network errors, 9% no fill and 81% loaded.
    if (ctx_.roll(s.loadFailRate))
        return events(format).loadFailed.raise(adUnitId, {AdError::kNetwork, "Network error"});
    if (!ctx_.roll(s.fillRate)) return events(format).loadFailed.raise(adUnitId, {AdError::kNoFill, "No fill"});
    u.ready = true;
    events(format).loaded.raise(info(format, adUnitId));
}

// The format must match the one stored for the unit; a unit loaded as rewarded is not ready as an
// interstitial.
bool LocalAdMediation::isReady(AdFormat format, const std::string& adUnitId) const {
    auto it = units_.find(adUnitId);
    return it != units_.end() && it->second.format == format && it->second.ready;
}

// Refuses a unit that is not ready with a displayFailed event; otherwise it uses up the loaded
// advertisement and translates the presenter's callbacks into mediation events.
void LocalAdMediation::show(AdFormat format, const std::string& adUnitId, const std::string& placement,
                            const std::string& /*customData*/) {
    if (!isFullScreenFormat(format, "show")) return;
    AdInfo ad = info(format, adUnitId, placement);
    MediationAdEvents& ev = events(format);
    if (!isReady(format, adUnitId)) {
        ctx_.scheduler.after(0, [&ev, ad] { ev.displayFailed.raise(ad, {AdError::kNotReady, "Ad not ready"}); });
        return;
    }
    // Cleared before presenting, so a display that fails uses the advertisement up as well.
    units_[adUnitId].ready = false;  // an advertisement is shown once; the next needs a load
    PresentCallbacks cb;
    // These callbacks run after show has returned, so each holds its own copy of ad. ev refers to
    // an element of events_, which lives as long as this object.
    cb.opened = [&ev, ad] {
        ev.displayed.raise(ad);
        ev.revenuePaid.raise(ad);
    };
    cb.failed = [&ev, ad](const AdError& e) { ev.displayFailed.raise(ad, e); };
    cb.rewarded = [&ev, ad] { ev.rewardReceived.raise(ad, Reward{"coins", 1}); };
    cb.closed = [&ev, ad] { ev.hidden.raise(ad); };
    presentFullScreen(ctx_, format, settingsFor(format), std::move(cb));
}

// Gives null for an unknown unit after a warning that names the calling method, so callers just
// skip their work.
LocalAdMediation::ViewUnit* LocalAdMediation::findView(const std::string& adUnitId, const char* call) {
    auto it = views_.find(adUnitId);
    if (it != views_.end()) return &it->second;
    ctx_.warn(std::string("sdk: mediation ") + call + " on an ad view that was not created: " + adUnitId);
    return nullptr;
}

void LocalAdMediation::createAdView(AdFormat format, const std::string& adUnitId, AdViewPosition position) {
    if (format != AdFormat::Banner && format != AdFormat::MRec) {
        ctx_.warn("sdk: mediation ad views are banners or medium rectangles");
        return;
    }
    if (views_.count(adUnitId)) {
        ctx_.warn("sdk: mediation ad view created twice: " + adUnitId);
        return;
    }
    ViewUnit v{format};
    // The click handler looks the unit up by its id when the click comes, so a click on a view
    // that has been destroyed does nothing.
    v.overlayId = ctx_.overlay.addView(format, position, [this, adUnitId] {
        auto it = views_.find(adUnitId);
        if (it == views_.end()) return;
        AdInfo ad = info(it->second.format, adUnitId);
        MediationAdEvents& ev = events(it->second.format);
        ctx_.scheduler.after(0, [&ev, ad] { ev.clicked.raise(ad); });
    });
    // The entry must exist before loadView, which fetches it with at() and would throw for an
    // unknown unit.
    views_.emplace(adUnitId, std::move(v));
    if (initialized_) loadView(adUnitId);
}

void LocalAdMediation::loadView(const std::string& adUnitId) {
    ViewUnit& v = views_.at(adUnitId);
    // Set before the delay starts, so that showAdView does not begin a second load while this one
    // is pending.
    v.loading = true;
    ctx_.scheduler.after(settingsFor(v.format).loadDelaySeconds, [this, adUnitId] {
        auto it = views_.find(adUnitId);
        if (it == views_.end()) return;  // destroyed meanwhile
        ViewUnit& view = it->second;
        view.loading = false;
        const FormatSettings& s = settingsFor(view.format);
        MediationAdEvents& ev = events(view.format);
        // A failed load leaves loaded false and schedules no retry; the next showAdView or a
        // repeated initialize loads the view again.
        if (ctx_.roll(s.loadFailRate)) return ev.loadFailed.raise(adUnitId, {AdError::kNetwork, "Network error"});
        if (!ctx_.roll(s.fillRate)) return ev.loadFailed.raise(adUnitId, {AdError::kNoFill, "No fill"});
        view.loaded = true;
        view.impressionPaid = false;
        ctx_.overlay.setViewFilled(view.overlayId, true);
        ev.loaded.raise(info(view.format, adUnitId));
        // Covers a view that was shown before its load finished; for the opposite order,
        // showAdView makes this call.
        if (view.visible) payViewImpression(adUnitId);
    });
}

// Both ends of the race call this, and the guard lets only the later one through. A view shown at
// 0 s and loaded at 2 s is paid for at 2 s; hiding and showing it again pays nothing, since
// impressionPaid is cleared only by a load that fills.
void LocalAdMediation::payViewImpression(const std::string& adUnitId) {
    ViewUnit& v = views_.at(adUnitId);
    if (v.impressionPaid || !v.loaded || !v.visible) return;
    v.impressionPaid = true;
    AdInfo ad = info(v.format, adUnitId);
    MediationAdEvents& ev = events(v.format);
    ctx_.scheduler.after(0, [&ev, ad] { ev.revenuePaid.raise(ad); });
}

void LocalAdMediation::setAdViewExtraParameter(const std::string& adUnitId, const std::string& key,
                                               const std::string& value) {
    if (auto* v = findView(adUnitId, "setAdViewExtraParameter")) v->extras[key] = value;
}

void LocalAdMediation::setAdViewBackgroundColor(const std::string& adUnitId, Color color) {
    if (auto* v = findView(adUnitId, "setAdViewBackgroundColor")) ctx_.overlay.setViewBackground(v->overlayId, color);
}

void LocalAdMediation::setAdViewWidth(const std::string& adUnitId, float widthPixels) {
    if (auto* v = findView(adUnitId, "setAdViewWidth")) ctx_.overlay.setViewWidth(v->overlayId, widthPixels);
}

void LocalAdMediation::showAdView(const std::string& adUnitId) {
    auto* v = findView(adUnitId, "showAdView");
    if (!v) return;
    v->visible = true;
    ctx_.overlay.setViewVisible(v->overlayId, true);
    // A view shown before the service has started is only marked visible; the end of initialize
    // loads it.
    if (initialized_ && !v->loaded && !v->loading) loadView(adUnitId);
    payViewImpression(adUnitId);
}

void LocalAdMediation::hideAdView(const std::string& adUnitId) {
    auto* v = findView(adUnitId, "hideAdView");
    if (!v) return;
    v->visible = false;
    ctx_.overlay.setViewVisible(v->overlayId, false);
}

void LocalAdMediation::destroyAdView(const std::string& adUnitId) {
    auto* v = findView(adUnitId, "destroyAdView");
    if (!v) return;
    ctx_.overlay.removeView(v->overlayId);
    views_.erase(adUnitId);
}

// Units come out sorted by id within each group, full-screen ones first. Ready or loaded is tested
// before loading, and a unit whose load failed reads "not loaded".
std::vector<std::string> LocalAdMediation::describe() const {
    std::vector<std::string> lines;
    lines.push_back(std::string("mediation: ") + (initialized_ ? "initialised" : "not initialised"));
    for (auto& [unit, u] : units_)
        lines.push_back("mediation " + std::string(toString(u.format)) + " " + unit + ": " +
                        (u.ready ? "ready" : u.loading ? "loading" : "not loaded"));
    for (auto& [unit, v] : views_)
        lines.push_back("mediation " + std::string(toString(v.format)) + " " + unit + ": " +
                        (v.loaded ? "loaded" : v.loading ? "loading" : "not loaded") +
                        (v.visible ? ", shown" : ", hidden"));
    return lines;
}

}  // namespace eng::sdk
