// The flow's analytics slot (IAnalytics) filled by AnalyticsManager: level and panel
// events reach the analytics service while the manager exists, and are dropped otherwise.
#pragma once

#include "game/flow/IAnalytics.h"
#include "game/services/AnalyticsManager.h"

namespace game {

class AnalyticsSlot final : public IAnalytics {
public:
    void LogLevelStartEvent(const std::string& level) override {
        if (auto* m = AnalyticsManager::Instance()) m->LogLevelStartEvent(level);
    }
    void LogLevelCompleteEvent(const std::string& level, int timePlay) override {
        if (auto* m = AnalyticsManager::Instance()) m->LogLevelCompleteEvent(level, timePlay);
    }
    void LogLevelFailEvent(const std::string& level, const std::string& failCount) override {
        if (auto* m = AnalyticsManager::Instance()) m->LogLevelFailEvent(level, failCount);
    }
    void LogEventCheckPoint(const std::string& suffix) override {
        if (auto* m = AnalyticsManager::Instance()) m->LogEventCheckPoint(suffix);
    }
    void LogEvent(const std::string& eventName) override {
        if (auto* m = AnalyticsManager::Instance()) m->LogEvent(eventName);
    }
};

}  // namespace game
