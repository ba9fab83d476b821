/*
 * Simulates an attribution service: events and ad revenue go to a journal, and a start leads to
 * one delayed conversion answer. initialize must come before start, as it stores the callbacks
 * that the answer uses. Preferences hold what has to survive a restart, namely the device
 * identifier and the mark that an earlier launch took place.
 */
#include "engine/sdk/LocalAttribution.h"

#include "engine/platform/PreferenceStore.h"
#include "engine/sdk/SdkContext.h"

namespace eng::sdk {

std::string_view toString(MediationNetwork n) {
    switch (n) {
        case MediationNetwork::ApplovinMax: return "applovin_max";
        case MediationNetwork::GoogleAdMob: return "google_admob";
        case MediationNetwork::Custom: return "custom";
    }
    return "?";
}

// Parsing runs with exceptions off, so malformed text yields an empty result, as does JSON that is
// not an object. Strings are copied without quotes and other values as JSON text:
// {"a":"x","b":true} gives a=x and b=true.
TextValues Attribution::callbackTextToValues(const std::string& text) {
    auto json = nlohmann::json::parse(text, nullptr, false);
    TextValues out;
    if (!json.is_object()) return out;
    for (auto& [k, v] : json.items()) out[k] = v.is_string() ? v.get<std::string>() : v.dump();
    return out;
}

namespace {

// Each pair starts with a space, so the result can be appended directly to a name. Values are
// quoted and escaped as JSON, which keeps spaces and line breaks inside them unambiguous.
std::string summaryOf(const TextValues& values) {
    std::string s;
    for (auto& [k, v] : values) s += " " + k + "=" + nlohmann::json(v).dump();
    return s;
}

}  // namespace

LocalAttribution::LocalAttribution(SdkContext& ctx) : ctx_(ctx), journal_(ctx, "attribution.jsonl", "attribution: ") {}

// An empty key only causes a warning. A repeated call replaces the callbacks, and a conversion
// answer still pending goes to the new ones.
void LocalAttribution::initialize(const std::string& devKey, const std::string&, ConversionCallbacks callbacks) {
    if (devKey.empty()) ctx_.warn("sdk: attribution initialised without a developer key");
    callbacks_ = std::move(callbacks);
    initialized_ = true;
}

void LocalAttribution::start() {
    if (!initialized_) {
        ctx_.warn("sdk: attribution started before initialisation");
        return;
    }
    // Keeps a repeated start from delivering the conversion answer twice.
    if (started_) return;
    started_ = true;
    ctx_.info("sdk: attribution started");
    ctx_.scheduler.after(ctx_.settings.attribution.conversionDelaySeconds, [this] { deliverConversion(); });
}

void LocalAttribution::deliverConversion() {
    if (ctx_.settings.attribution.conversionFails) {
        if (callbacks_.onConversionDataFail) callbacks_.onConversionDataFail("Conversion data unavailable (stand-in setting)");
        return;
    }
    // Read before the mark is written, or no launch would ever count as the first. A failed
    // conversion returns above without setting the mark, so the next successful one still reports
    // a first launch.
    bool first = !ctx_.preferences().hasKey(kLaunchedKey);
    ctx_.preferences().setInt(kLaunchedKey, 1);
    nlohmann::ordered_json data;
    data["af_status"] = "Organic";
    data["is_first_launch"] = first;
    if (callbacks_.onConversionDataSuccess) callbacks_.onConversionDataSuccess(data.dump());
}

// Although const, the first call creates the identifier from the time and a random number and
// writes it to the preferences; later calls return the stored text.
std::string LocalAttribution::deviceId() const {
    PreferenceStore& prefs = ctx_.preferences();
    if (prefs.hasKey(kIdKey)) return prefs.getString(kIdKey);
    auto& gen = ctx_.random.engine();
    std::string id = std::to_string(ctx_.unixSeconds() * 1000) + "-" + std::to_string(gen() % 10000000000000000000ull);
    prefs.setString(kIdKey, id);
    return id;
}

void LocalAttribution::sendEvent(const std::string& name, const TextValues& values) {
    nlohmann::ordered_json record;
    record["event"] = name;
    record["values"] = values;
    journal_.write(record, name + summaryOf(values));
}

void LocalAttribution::logAdRevenue(const AdRevenueData& data, const TextValues& additional) {
    nlohmann::ordered_json record, revenue;
    revenue["monetizationNetwork"] = data.monetizationNetwork;
    revenue["mediationNetwork"] = toString(data.mediationNetwork);
    revenue["currency"] = data.currency;
    revenue["revenue"] = data.revenue;
    record["adRevenue"] = std::move(revenue);
    record["values"] = additional;
    journal_.write(record, "ad revenue " + data.monetizationNetwork + " " + nlohmann::json(data.revenue).dump() +
                               " " + data.currency + summaryOf(additional));
}

// Goes to the log only; nothing is written to the journal.
void LocalAttribution::log(const std::string& method, const std::string& text) {
    ctx_.info("attribution log: " + method + ": " + text);
}

}  // namespace eng::sdk
