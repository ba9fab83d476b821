/*
 * Holds the advertising settings in fields that pass through three sources in turn. Creation loads
 * them from the preferences, Init() hands those same fields to the remote service as its defaults
 * and starts a fetch, and a successful fetch is activated before RefrectProperties() copies the
 * remote values over the fields and stores them for the next run. LoadData() therefore has to come
 * before Init(), or the registered defaults would not be the stored values. Both asynchronous
 * steps hold a handle to the component and do nothing once it is gone.
 */
#include "game/services/RemoteConfigControl.h"

#include <cmath>
#include <cstdio>
#include <map>

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/sdk/SdkServices.h"

namespace game {

namespace {

namespace key {
constexpr const char* kOpenAdOnOff = "open_ad_on_off";
constexpr const char* kInterCapping = "inter_ad_capping_time";
constexpr const char* kOpenCapping = "open_ad_capping_time";
constexpr const char* kLoopRemote = "ads_inters_loop";
constexpr const char* kLoopStored = "inter_ad_loop_time";
constexpr const char* kPauseToShow = "open_ad_time_pause_to_show";
constexpr const char* kOpenUnit = "OPEN_AD_UNIT_ID";
constexpr const char* kNativeUnit = "NATIVE_AD_UNIT_ID";
}  // namespace key

// Zero-padded so that the text has a fixed shape, such as "2024-03-05 07:08:09": 19 characters and
// the terminator, well inside the buffer. A longer result would be cut by snprintf, not overrun
// it.
std::string timeText(eng::WallClock::TimePoint tp) {
    eng::DateTime d = eng::WallClock::toDateTime(tp);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", d.year, d.month, d.day, d.hour, d.minute,
                  d.second);
    return buf;
}

// The longest gap the pacing accepts: a day. Longer, negative or non-finite values come
// from a broken or hostile file and would overflow the pacing's arithmetic.
constexpr int kMaxSeconds = 24 * 60 * 60;

// Takes a double so that stored integers and remote numbers share one rule. Both ends are allowed:
// 0 and 86400 pass, while 86401, -1 and NaN do not.
bool inRange(double seconds) { return std::isfinite(seconds) && seconds >= 0 && seconds <= kMaxSeconds; }

// Remote numbers may carry a fraction; the settings are whole seconds, cut toward zero. A
// value out of range keeps `current`, with one warning line.
int remoteSeconds(double v, int current, const char* key) {
    // The range check has to come before the cast, because converting NaN or a number too large
    // for int is undefined. 12.9 becomes 12, but -0.5 is refused rather than cut to 0.
    if (inRange(v)) return int(std::trunc(v));
    eng::log::warn(std::string("RemoteConfig: ") + key + " must be 0 to " + std::to_string(kMaxSeconds) +
                   " seconds; kept " + std::to_string(current));
    return current;
}

// A stored number of seconds, or the built-in one when the preferences file was edited out of range.
int storedSeconds(eng::PreferenceStore& prefs, const char* key, int builtIn) {
    // Falls back without a log line, unlike remoteSeconds(), and to the built-in number, since no
    // earlier value exists at load time.
    int v = prefs.getInt(key, builtIn);
    return inRange(v) ? v : builtIn;
}

}  // namespace

void RemoteConfigControl::onCreated() {
    world().services().provide<RemoteConfigControl>(*this);
    LoadData();
}

void RemoteConfigControl::onDestroy() {
    world().services().withdraw(this);
}

// Null when the world has no SDK services; each caller tests for it before use.
eng::sdk::RemoteConfig* RemoteConfigControl::service() const {
    auto* sdk = eng::sdk::SdkServices::of(world());
    return sdk ? &sdk->remoteConfig() : nullptr;
}

void RemoteConfigControl::LoadData() {
    auto& prefs = world().platform().preferences();
    // These stay empty without SDK services, so an identifier that was never stored is then empty
    // too.
    std::string openUnit, nativeUnit;
    if (auto* sdk = eng::sdk::SdkServices::of(world())) {
        openUnit = sdk->deploy().mobileAdsUnits.appOpen;
        nativeUnit = sdk->deploy().mobileAdsUnits.native;
    }
    // Only a stored 1 means on. A missing entry takes the default 1 and so is on; any other number
    // reads as off.
    open_ad_on_off = prefs.getInt(key::kOpenAdOnOff, 1) == 1;
    inter_ad_capping_time = storedSeconds(prefs, key::kInterCapping, 30);
    open_ad_capping_time = storedSeconds(prefs, key::kOpenCapping, 30);
    inter_ad_loop_time = storedSeconds(prefs, key::kLoopStored, 30);
    open_ad_time_pause_to_show = storedSeconds(prefs, key::kPauseToShow, 15);
    OPEN_AD_UNIT_ID = prefs.getString(key::kOpenUnit, openUnit);
    NATIVE_AD_UNIT_ID = prefs.getString(key::kNativeUnit, nativeUnit);
}

void RemoteConfigControl::SaveData() {
    auto& prefs = world().platform().preferences();
    // Written as 1 or 0 to match the comparison with 1 in LoadData().
    prefs.setInt(key::kOpenAdOnOff, open_ad_on_off ? 1 : 0);
    prefs.setInt(key::kInterCapping, inter_ad_capping_time);
    prefs.setInt(key::kOpenCapping, open_ad_capping_time);
    prefs.setInt(key::kLoopStored, inter_ad_loop_time);
    prefs.setInt(key::kPauseToShow, open_ad_time_pause_to_show);
    prefs.setString(key::kOpenUnit, OPEN_AD_UNIT_ID);
    prefs.setString(key::kNativeUnit, NATIVE_AD_UNIT_ID);
}

void RemoteConfigControl::Init() {
    // The loop period goes in under its remote key, the one RefrectProperties() reads; the
    // preference key would leave that lookup without a default.
    std::map<std::string, eng::sdk::ConfigDefault> defaults = {
        {key::kOpenAdOnOff, open_ad_on_off},
        {key::kInterCapping, std::int64_t(inter_ad_capping_time)},
        {key::kOpenCapping, std::int64_t(open_ad_capping_time)},
        {key::kOpenUnit, OPEN_AD_UNIT_ID},
        {key::kNativeUnit, NATIVE_AD_UNIT_ID},
        {key::kLoopRemote, std::int64_t(inter_ad_loop_time)},
        {key::kPauseToShow, std::int64_t(open_ad_time_pause_to_show)},
    };
    eng::log::info("RemoteConfig configured and ready!");
    auto* remote = service();
    if (!remote) {
        eng::log::warn("RemoteConfig: no remote configuration service; the stored values stay in force");
        return;
    }
    // Registered before the fetch starts, because RefrectProperties() has no fallback of its own
    // for the switch and the two unit identifiers.
    remote->setDefaults(defaults);
    FetchDataAsync();
}

void RemoteConfigControl::FetchDataAsync() {
    eng::log::info("Fetching data...");
    auto* remote = service();
    if (!remote) return;
    // The component may be destroyed while the fetch is running. The handle then tests false, and
    // neither FetchComplete() nor OnFetchDone runs.
    remote->fetch(0, [self = handle<RemoteConfigControl>()](eng::sdk::TaskOutcome outcome) {
        if (self) self->FetchComplete(outcome);
    });
}

void RemoteConfigControl::FetchComplete(eng::sdk::TaskOutcome outcome) {
    using eng::sdk::FetchFailureReason;
    using eng::sdk::LastFetchStatus;
    // The outcome only selects a log line. Whether new values are applied depends on the service's
    // own last fetch status, read below.
    switch (outcome) {
        case eng::sdk::TaskOutcome::Canceled: eng::log::info("Fetch canceled."); break;
        case eng::sdk::TaskOutcome::Faulted: eng::log::info("Fetch encountered an error."); break;
        case eng::sdk::TaskOutcome::Completed: eng::log::info("Fetch completed successfully!"); break;
    }
    if (auto* remote = service()) {
        eng::sdk::ConfigInfo info = remote->info();
        switch (info.lastFetchStatus) {
            case LastFetchStatus::Pending: eng::log::info("Latest Fetch call still pending."); break;
            case LastFetchStatus::Failure:
                if (info.lastFetchFailureReason == FetchFailureReason::Throttled)
                    eng::log::info("Fetch throttled until " + timeText(info.throttledEndTime));
                else if (info.lastFetchFailureReason == FetchFailureReason::Error)
                    eng::log::info("Fetch failed for unknown reason");
                break;
            case LastFetchStatus::Success:
                // The fields change only inside this callback, so OnFetchDone below may run while
                // they still hold the earlier values.
                remote->activate([self = handle<RemoteConfigControl>()](bool) {
                    if (self) self->RefrectProperties();
                });
                eng::log::info("Remote data loaded and ready (last fetch time " + timeText(info.fetchTime) + ").");
                break;
            case LastFetchStatus::NoFetchYet: break;
        }
    }
    // Reached after cancelled and failed fetches as well, so a listener learns that the attempt
    // ended, not that it succeeded. The test is needed because calling an empty std::function
    // throws.
    if (OnFetchDone) OnFetchDone();
}

void RemoteConfigControl::RefrectProperties() {
    auto* remote = service();
    if (!remote) return;
    open_ad_on_off = remote->getBool(key::kOpenAdOnOff);
    // Passes the field's present value along, so a number out of range leaves that one setting as
    // it was while the others still update.
    auto seconds = [&](const char* key, int current) { return remoteSeconds(remote->getDouble(key), current, key); };
    inter_ad_capping_time = seconds(key::kInterCapping, inter_ad_capping_time);
    open_ad_capping_time = seconds(key::kOpenCapping, open_ad_capping_time);
    inter_ad_loop_time = seconds(key::kLoopRemote, inter_ad_loop_time);
    open_ad_time_pause_to_show = seconds(key::kPauseToShow, open_ad_time_pause_to_show);
    OPEN_AD_UNIT_ID = remote->getString(key::kOpenUnit);
    NATIVE_AD_UNIT_ID = remote->getString(key::kNativeUnit);
    // Saved last, once all the fields are settled, so the next LoadData() starts from this set.
    SaveData();
}

}  // namespace game
