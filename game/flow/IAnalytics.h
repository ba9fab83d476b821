// The level-progress and panel events the game reports to the analytics manager. Numbers are passed
// as the decimal text the events carry; the play time is whole seconds.
#pragma once

#include <string>

namespace game {

class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void LogLevelStartEvent(const std::string& level) = 0;
    virtual void LogLevelCompleteEvent(const std::string& level, int timePlay) = 0;
    virtual void LogLevelFailEvent(const std::string& level, const std::string& failCount) = 0;
    virtual void LogEventCheckPoint(const std::string& suffix) = 0;
    // An event without parameters ("play_special_level", "skip_special_level").
    virtual void LogEvent(const std::string& eventName) { (void)eventName; }
};

}  // namespace game
