/*
 * Turns game events into a name and a parameter list and passes them to the analytics service
 * through send(), which looks the service up and calls it inside guarded(). Apart from that it
 * times the span from the component's creation to the first pause: onCreated() loads a stored
 * first-pause time and notes the start moment, and onAppPause() stores the time and sends the
 * elapsed seconds if none was known. onAppPause() therefore relies on onCreated() having set
 * timeStartUtc.
 */
#include "game/services/AnalyticsManager.h"

#include <chrono>
#include <exception>

#include "engine/platform/Log.h"
#include "engine/sdk/SdkServices.h"
#include "game/services/AnalyticsEvent.h"
#include "game/services/DateTimeText.h"

namespace game {

namespace {
constexpr int kLastUnknownYear = 2020;  // a first-pause time in or before this year means none
}

void AnalyticsManager::onCreated() {
    world().services().provide<AnalyticsManager>(*this);
    readFirstTime();
    // Both start fields come from a single clock reading, so they name the same moment.
    timeStartUtc = world().wallClock().nowUtc();
    timeStart = world().wallClock().localOf(timeStartUtc);
}

void AnalyticsManager::onDestroy() { world().services().withdraw(this); }

// When the preference is absent or unreadable, firstTimeOnTheGame keeps its year 1 default, which
// onAppPause() takes as "not yet measured".
void AnalyticsManager::readFirstTime() {
    auto& prefs = world().platform().preferences();
    if (!prefs.hasKey(FIRSTTIME)) return;
    if (auto t = readStoredDateTime(prefs.getString(FIRSTTIME))) {
        firstTimeOnTheGame = *t;
        return;
    }
    eng::log::error("AnalyticsManager: the stored first-pause time \"FIRSTTIME\" is unreadable; it will be "
                    "measured again at the next pause");
}

void AnalyticsManager::onAppPause(bool paused) {
    // Resuming is ignored. The default year 1 gets past this test, while a stored 2024 returns
    // here, so the report is not repeated.
    if (!paused || firstTimeOnTheGame.year > kLastUnknownYear) return;
    eng::WallClock& clock = world().wallClock();
    auto now = clock.nowUtc();
    // Setting the field as well as the preference makes a second pause in the same run return
    // above.
    firstTimeOnTheGame = clock.localOf(now);
    auto& prefs = world().platform().preferences();
    // The offset is taken for the same instant as the local time, so the two agree even near a
    // daylight-saving change.
    prefs.setString(FIRSTTIME, writeIsoDateTime(firstTimeOnTheGame, clock.zone().offsetMinutesAt(now)));
    // Subtracting UTC moments keeps a zone change during the run out of the result; 90.9 seconds
    // are reported as 90.
    auto ran = std::chrono::duration_cast<std::chrono::seconds>(now - timeStartUtc);  // toward zero
    LogEventTimesInFirstSection(int(ran.count()));
}

// Null when the world has no SDK services; callers test for it and drop the call without a log
// line.
eng::sdk::Analytics* AnalyticsManager::service() const {
    auto* sdk = eng::sdk::SdkServices::of(world());
    return sdk ? &sdk->analytics() : nullptr;
}

// Runs `call` and turns whatever it throws into one error line; `operation` serves only to name
// the caller in that line.
template <class F>
void AnalyticsManager::guarded(const char* operation, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        eng::log::error(std::string("AnalyticsManager.") + operation + ": " + e.what());
    } catch (...) {
        eng::log::error(std::string("AnalyticsManager.") + operation + ": unknown error");
    }
}

void AnalyticsManager::send(const char* operation, const std::string& name,
                            const std::vector<eng::sdk::Parameter>& parameters) {
    // The service lookup sits inside the guarded call, so an exception from it is caught too.
    guarded(operation, [&] {
        if (auto* s = service()) s->logEvent(name, parameters);
    });
}

void AnalyticsManager::LogLevelStartEvent(const std::string& level) {
    send("LogLevelStartEvent", AnalyticsEvent::LEVEL_START, {{"level", level}});
}

void AnalyticsManager::LogLevelCompleteEvent(const std::string& level, int timePlay) {
    // The play time goes out as a 64-bit integer here, whereas LogEventTimesInFirstSection() sends
    // "timeplayed" as text.
    send("LogLevelCompleteEvent", AnalyticsEvent::LEVEL_COMPLETE,
         {{"level", level}, {"timeplayed", std::int64_t(timePlay)}});
}

void AnalyticsManager::LogLevelFailEvent(const std::string& level, const std::string& failCount) {
    send("LogLevelFailEvent", AnalyticsEvent::LEVEL_FAIL, {{"level", level}, {"failcount", failCount}});
}

void AnalyticsManager::LogEventCheckPoint(const std::string& level) {
    // The level becomes part of the event name, not a parameter: level "3" gives
    // "level_checkpoint3".
    std::string name = AnalyticsEvent::LEVEL_CHECKPOINT + level;
    eng::log::info(name);
    send("LogEventCheckPoint", name);
}

void AnalyticsManager::LogEvent(const std::string& eventName) { send("LogEvent", eventName); }

void AnalyticsManager::LogEventTimesInFirstSection(int seconds) {
    send("LogEventTimesInFirstSection", AnalyticsEvent::TIMES_PER_FIRST_SECTION,
         {{"timeplayed", std::to_string(seconds)}});
}

void AnalyticsManager::LogLevelStartNoParamEvent() { send("LogLevelStartNoParamEvent", AnalyticsEvent::LEVEL_START); }

void AnalyticsManager::LogLevelCompleteNoParamEvent() {
    send("LogLevelCompleteNoParamEvent", AnalyticsEvent::LEVEL_COMPLETE);
}

void AnalyticsManager::LogLevelFailNoParamEvent() { send("LogLevelFailNoParamEvent", AnalyticsEvent::LEVEL_FAIL); }

void AnalyticsManager::LogEarnVirtualCurrencyEvent(const std::string& virtualCurrencyName, const std::string& value,
                                                   const std::string& source) {
    send("LogEarnVirtualCurrencyEvent", AnalyticsEvent::EARN_VIRTUAL_CURRENCY,
         {{"virtualCurrencyName", virtualCurrencyName}, {"value", value}, {"source", source}});
}

void AnalyticsManager::LogSpendVirtualCurrencyEvent(const std::string& virtualCurrencyName, const std::string& value,
                                                    const std::string& item_name) {
    send("LogSpendVirtualCurrencyEvent", AnalyticsEvent::SPEND_VIRTUAL_CURRENCY,
         {{"virtualCurrencyName", virtualCurrencyName}, {"value", value}, {"item_name", item_name}});
}

void AnalyticsManager::LogAdsEvent(const std::string& eventName, const std::string& placement,
                                   const std::string& error) {
    std::vector<eng::sdk::Parameter> parameters;
    // A placement sends both parameters even if the error text is empty, so "shop" with no error
    // still carries an empty "error".
    if (!placement.empty()) parameters = {{"placement", placement}, {"error", error}};
    else if (error.empty()) parameters = {{"placement", placement}};
    send("LogAdsEvent", eventName, parameters);
}

void AnalyticsManager::SetUserproperties(const std::string& level) {
    // A user property is not an event, so this skips send() and applies the guard and the null
    // test itself.
    guarded("SetUserproperties", [&] {
        if (auto* s = service()) s->setUserProperty("level", level);
    });
}

}  // namespace game
