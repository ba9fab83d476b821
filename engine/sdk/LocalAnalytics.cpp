/*
 * Records analytics events and user properties as JSON in a journal, each with a readable summary,
 * and answers the platform dependency check. Both recording calls first pass through
 * throwIfBroken, so in the broken setting they throw before anything is written. The dependency
 * check keeps its own count of calls and replies through the scheduler.
 */
#include "engine/sdk/LocalAnalytics.h"

#include "engine/sdk/SdkContext.h"

namespace eng::sdk {

std::string_view toString(DependencyStatus s) {
    switch (s) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "?";
}

namespace {

// Visits whichever type the parameter holds, so numbers stay numbers in the record and do not
// become text.
nlohmann::ordered_json toJson(const Parameter& p) {
    return std::visit([](const auto& v) { return nlohmann::ordered_json(v); }, p.value);
}

}  // namespace

LocalAnalytics::LocalAnalytics(SdkContext& ctx) : ctx_(ctx), journal_(ctx, "analytics.jsonl", "analytics: ") {}

void LocalAnalytics::throwIfBroken() const {
    if (ctx_.settings.analytics.throwOnCall) throw ServiceError("analytics service unavailable (stand-in setting)");
}

void LocalAnalytics::logEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    throwIfBroken();
    nlohmann::ordered_json record, params = nlohmann::ordered_json::object();
    std::string summary = name;
    for (const Parameter& p : parameters) {
        // When a name occurs twice, the later value replaces the earlier one in the record, while
        // the summary shows both.
        params[p.name] = toJson(p);
        summary += " " + p.name + "=" + params[p.name].dump();
    }
    record["event"] = name;
    record["params"] = std::move(params);
    journal_.write(record, summary);
}

void LocalAnalytics::setUserProperty(const std::string& name, const std::string& value) {
    throwIfBroken();
    nlohmann::ordered_json record;
    record["userProperty"] = name;
    record["value"] = value;
    journal_.write(record, "user property " + name + "=" + nlohmann::json(value).dump());
}

// Calls are counted when made, not when answered, so overlapping checks keep their order. With
// unavailableChecks at 2, checks 1 and 2 report unavailable and check 3 available; a negative
// setting means the services never become available.
void LocalPlatformServices::checkAndFixDependencies(std::function<void(DependencyStatus)> done) {
    const PlatformServicesSettings& s = ctx_.settings.platformServices;
    int n = ++checks_;
    bool available = s.unavailableChecks >= 0 && n > s.unavailableChecks;
    ctx_.scheduler.after(s.checkDelaySeconds, [done = std::move(done), available] {
        if (done) done(available ? DependencyStatus::Available : DependencyStatus::UnavailableOther);
    });
}

}  // namespace eng::sdk
