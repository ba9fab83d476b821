// The remote configuration service as the game uses it: register in-app defaults, fetch
// the remote values, activate them, read a value as bool, number or text, and look at the
// outcome of the last fetch. Values are texts on the service, converted when read; a key
// with no remote value gives the default, and a key with neither gives false, 0 or "".
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace eng::sdk {

using ConfigDefault = std::variant<bool, std::int64_t, double, std::string>;

enum class ValueSource { Static, Default, Remote };

struct ConfigValue {
    std::string text;
    ValueSource source = ValueSource::Static;

    // "1", "true", "t", "yes", "y", "on" (any case) read as true; anything else as false.
    bool asBool() const;
    // The whole text as a decimal number; 0 when it is not one.
    double asDouble() const;
    const std::string& asString() const { return text; }
};

enum class LastFetchStatus { NoFetchYet, Success, Failure, Pending };
enum class FetchFailureReason { None, Throttled, Error };
enum class TaskOutcome { Completed, Faulted, Canceled };
std::string_view toString(LastFetchStatus s);
std::string_view toString(FetchFailureReason r);

struct ConfigInfo {
    using TimePoint = std::chrono::system_clock::time_point;
    LastFetchStatus lastFetchStatus = LastFetchStatus::NoFetchYet;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::None;
    TimePoint throttledEndTime{};
    TimePoint fetchTime{};  // of the last successful fetch
};

class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    virtual void setDefaults(const std::map<std::string, ConfigDefault>& defaults, std::function<void()> done = {}) = 0;
    // Fetches unless a successful fetch is younger than `cacheExpirySeconds` (0: always).
    virtual void fetch(double cacheExpirySeconds, std::function<void(TaskOutcome)> done) = 0;
    // Makes the fetched values the ones read; `done(true)` when there were new ones.
    virtual void activate(std::function<void(bool)> done = {}) = 0;

    virtual ConfigValue value(const std::string& key) const = 0;
    bool getBool(const std::string& key) const { return value(key).asBool(); }
    double getDouble(const std::string& key) const { return value(key).asDouble(); }
    std::string getString(const std::string& key) const { return value(key).text; }

    virtual ConfigInfo info() const = 0;
};

}  // namespace eng::sdk
