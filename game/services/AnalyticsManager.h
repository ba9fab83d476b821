// The game's thin layer over the analytics service: one operation per kind of event, each
// building the event's parameters (in the order the reports expect) and sending it.
// Analytics never breaks the game: every call to the service is guarded, and a service
// that throws costs one error line per call. It also reports, once per installation, how
// long the app ran before its very first pause.
//
// The first-pause time is stored under the preference "FIRSTTIME" in ISO 8601; a value an
// earlier version wrote in the device locale's text still reads (DateTimeText.h). An
// unreadable value counts as none: the report is sent again and the value rewritten.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/sdk/Analytics.h"
#include "engine/time/WallClock.h"

namespace game {

class AnalyticsManager : public eng::Component {
public:
    static AnalyticsManager* Instance() { return eng::currentService<AnalyticsManager>(); }
    static constexpr const char* FIRSTTIME = "FIRSTTIME";

    // Local times; the first-pause time is the minimum date (year 1) while none is known.
    eng::DateTime firstTimeOnTheGame{1, 1, 1};
    eng::DateTime timeStart;
    eng::WallClock::TimePoint timeStartUtc{};  // the same moment, to measure the first session

    void LogLevelStartEvent(const std::string& level);
    void LogLevelCompleteEvent(const std::string& level, int timePlay);
    void LogLevelFailEvent(const std::string& level, const std::string& failCount);
    // "level_checkpoint" followed directly by `level` is the event's name.
    void LogEventCheckPoint(const std::string& level);
    void LogEvent(const std::string& eventName);
    void LogEventTimesInFirstSection(int seconds);
    void LogLevelStartNoParamEvent();
    void LogLevelCompleteNoParamEvent();
    void LogLevelFailNoParamEvent();
    void LogEarnVirtualCurrencyEvent(const std::string& virtualCurrencyName, const std::string& value,
                                     const std::string& source);
    void LogSpendVirtualCurrencyEvent(const std::string& virtualCurrencyName, const std::string& value,
                                      const std::string& item_name);
    // With a placement: "placement" and "error"; with neither: an empty "placement"; with
    // only an error: no parameters.
    void LogAdsEvent(const std::string& eventName, const std::string& placement, const std::string& error);
    void SetUserproperties(const std::string& level);

protected:
    void onCreated() override;
    void onDestroy() override;
    void onAppPause(bool paused) override;

private:
    void send(const char* operation, const std::string& name, const std::vector<eng::sdk::Parameter>& parameters = {});
    template <class F>
    void guarded(const char* operation, F&& call);
    eng::sdk::Analytics* service() const;
    void readFirstTime();
};

}  // namespace game
