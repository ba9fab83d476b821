/*
 * Holds configuration as text in three layers: defaults_, fetched_ and active_. fetch() fills
 * fetched_ from a file, activate() moves that into active_, and value() looks in active_ before
 * defaults_, so fetched values have no effect until activated. Fetch outcomes are recorded in
 * info_, and the time of the last success decides whether a later fetch is answered from the
 * cache.
 */
#include "engine/sdk/LocalRemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include <filesystem>

#include "engine/data/FieldReader.h"
#include "engine/data/JsonFile.h"
#include "engine/sdk/SdkContext.h"

namespace eng::sdk {

// Ignores case, and any text outside this list is false, including "2" and an empty text. The
// lambda takes unsigned char because tolower is undefined for negative values.
bool ConfigValue::asBool() const {
    std::string t = text;
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return t == "1" || t == "true" || t == "t" || t == "yes" || t == "y" || t == "on";
}

double ConfigValue::asDouble() const {
    double d = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, d);
    // The whole text must be a number: "1e3" gives 1000, but "12abc", "+1", " 1" and an empty text
    // give 0.
    return ec == std::errc() && ptr == end ? d : 0;
}

std::string_view toString(LastFetchStatus s) {
    switch (s) {
        case LastFetchStatus::NoFetchYet: return "NoFetchYet";
        case LastFetchStatus::Success: return "Success";
        case LastFetchStatus::Failure: return "Failure";
        case LastFetchStatus::Pending: return "Pending";
    }
    return "?";
}

std::string_view toString(FetchFailureReason r) {
    switch (r) {
        case FetchFailureReason::None: return "None";
        case FetchFailureReason::Throttled: return "Throttled";
        case FetchFailureReason::Error: return "Error";
    }
    return "?";
}

namespace {

std::string textOf(const ConfigDefault& v) {
    struct Visitor {
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(std::int64_t i) const { return std::to_string(i); }
        // Gives the short form that a number in the values file also gets: 0.1 becomes "0.1",
        // where std::to_string would give "0.100000".
        std::string operator()(double d) const { return nlohmann::json(d).dump(); }
        std::string operator()(const std::string& s) const { return s; }
    };
    return std::visit(Visitor{}, v);
}

}  // namespace

LocalRemoteConfig::LocalRemoteConfig(SdkContext& ctx) : ctx_(ctx) {}

void LocalRemoteConfig::setDefaults(const std::map<std::string, ConfigDefault>& defaults, std::function<void()> done) {
    // Merges into the earlier defaults; keys not named in this call keep their values.
    for (auto& [key, v] : defaults) defaults_[key] = textOf(v);
    if (done) ctx_.scheduler.after(0, std::move(done));
}

std::optional<LocalRemoteConfig::Values> LocalRemoteConfig::readValuesFile(const std::string& file,
                                                                           std::string& error) {
    nlohmann::json json;
    JsonFileStatus status = readJsonFile(file, json, error);
    // A missing file is a successful fetch of no values. Activating it empties active_, so every
    // key falls back to its default.
    if (status == JsonFileStatus::Missing) return Values{};
    if (status == JsonFileStatus::Invalid) return std::nullopt;
    FieldReader r(json, file);
    Values values;
    if (r.ok())
        for (auto& [key, v] : json.items()) {
            if (v.is_boolean() || v.is_number()) values[key] = v.dump();
            else if (v.is_string()) values[key] = v.get<std::string>();
            else r.fail(key, "must be a boolean, a number or a text (got " + jsonExcerpt(v) + ")");
        }
    if (r.ok()) return values;
    error = r.error();
    return std::nullopt;
}

std::optional<LocalRemoteConfig::Values> LocalRemoteConfig::readValues() const {
    std::string error, file = ctx_.dataFile(kFileName);
    std::error_code ec;
    // The error_code overload does not throw; a path that cannot be checked counts as absent and
    // the content folder is used.
    if (!std::filesystem::exists(file, ec)) file = ctx_.contentDir + "/" + kFileName;
    auto values = readValuesFile(file, error);
    if (!values) log::error(error + "; the fetch fails");
    return values;
}

void LocalRemoteConfig::fetch(double cacheExpirySeconds, std::function<void(TaskOutcome)> done) {
    double now = ctx_.scheduler.now();
    // With a success at 100 s and an expiry of 60, a call at 150 s is answered from the cache and
    // one at 160 s fetches again. An expiry of 0 always fetches, as does a lastSuccess_ of -1,
    // meaning no success yet.
    if (cacheExpirySeconds > 0 && lastSuccess_ >= 0 && now - lastSuccess_ < cacheExpirySeconds) {
        // Fresh enough: answered from the cache, nothing new to activate.
        ctx_.scheduler.after(0, [done = std::move(done)] {
            if (done) done(TaskOutcome::Completed);
        });
        return;
    }
    info_.lastFetchStatus = LastFetchStatus::Pending;
    ctx_.scheduler.after(ctx_.settings.remoteConfig.fetchDelaySeconds, [this, done = std::move(done)] {
        TaskOutcome outcome = finishFetch();
        if (done) done(outcome);
    });
}

TaskOutcome LocalRemoteConfig::finishFetch() {
    const RemoteConfigSettings& s = ctx_.settings.remoteConfig;
    auto nowUtc = ctx_.world.wallClock().nowUtc();
    auto failWith = [&](FetchFailureReason reason) {
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFetchFailureReason = reason;
        return TaskOutcome::Faulted;
    };
    // A running block outlasts a change of mode, and retries do not extend it: with 60 seconds, a
    // retry after 20 still leaves 40. A new block starts only once the old one has ended.
    bool throttledNow = info_.throttledEndTime > nowUtc;
    if (s.mode == FetchMode::Throttled || throttledNow) {
        if (!throttledNow)
            info_.throttledEndTime = nowUtc + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                                  std::chrono::duration<double>(s.throttleSeconds));
        return failWith(FetchFailureReason::Throttled);
    }
    if (s.mode == FetchMode::Failure) return failWith(FetchFailureReason::Error);
    // Returns before lastSuccess_ is set, so this completion does not satisfy the cache check of
    // the next fetch.
    if (s.mode == FetchMode::Pending) return TaskOutcome::Completed;  // the status stays Pending
    std::optional<Values> values = readValues();
    if (!values) return failWith(FetchFailureReason::Error);
    // Replaces values still waiting for activation. The failing paths above leave both fetched_
    // and active_ untouched.
    fetched_ = std::move(values);
    info_.lastFetchStatus = LastFetchStatus::Success;
    info_.lastFetchFailureReason = FetchFailureReason::None;
    info_.fetchTime = nowUtc;
    lastSuccess_ = ctx_.scheduler.now();
    return TaskOutcome::Completed;
}

void LocalRemoteConfig::activate(std::function<void(bool)> done) {
    ctx_.scheduler.after(ctx_.settings.remoteConfig.activateDelaySeconds, [this, done = std::move(done)] {
        // Looked up when the delay ends, so a fetch that finishes during the delay is activated
        // too.
        bool changed = fetched_.has_value();
        if (changed) {
            // Replaces the whole set: a key absent from the new values returns to its default. The
            // reset below makes a second activate() report false until another fetch succeeds.
            active_ = std::move(*fetched_);
            fetched_.reset();
        }
        if (done) done(changed);
    });
}

ConfigValue LocalRemoteConfig::value(const std::string& key) const {
    if (auto it = active_.find(key); it != active_.end()) return {it->second, ValueSource::Remote};
    if (auto it = defaults_.find(key); it != defaults_.end()) return {it->second, ValueSource::Default};
    return {};
}

}  // namespace eng::sdk
