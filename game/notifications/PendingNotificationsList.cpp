/*
 * Loads the pending notifications of a folder, sorts them by delivery time and formats each as a
 * line of text. printPendingNotifications prints those lines and turns the damaged flag into the
 * exit code.
 */
#include "game/notifications/PendingNotificationsList.h"

#include <algorithm>
#include <cstdio>

#include "engine/time/WallClock.h"
#include "game/notifications/PendingNotificationsFile.h"

namespace game {

namespace {
constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
}

std::vector<std::string> describePendingNotifications(const std::string& dataFolder, const eng::TimeZone& zone,
                                                      bool* damaged) {
    auto list = PendingNotificationsFile(FileManager(dataFolder)).load(damaged);
    // Sorted by instant, not by printed time, so when clocks go back a line for 01:50 may precede
    // one for 01:10. Equal times keep their file order.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        return a.Notification.DeliveryTime < b.Notification.DeliveryTime;
    });
    std::vector<std::string> lines;
    for (const PendingNotification& p : list) {
        const GameNotification& n = p.Notification;
        eng::DateTime t = eng::WallClock::toDateTime(zone.toLocal(n.DeliveryTime));
        // The date, time and day take 21 characters for a four-digit year.
        char when[40];
        std::snprintf(when, sizeof when, "%04d-%02d-%02d %02d:%02d  %s", t.year, t.month, t.day, t.hour, t.minute,
                      kDays[t.dayOfWeek % 7]);
        lines.push_back(std::string(when) + "  " + n.Title + "  " + n.Body);
    }
    return lines;
}

int printPendingNotifications(const std::string& dataFolder, const eng::TimeZone& zone) {
    bool damaged = false;
    auto lines = describePendingNotifications(dataFolder, zone, &damaged);
    for (const std::string& l : lines) std::printf("%s\n", l.c_str());
    // Also printed for a damaged file, whose list is empty; only the exit code differs.
    if (lines.empty()) std::printf("No pending notifications.\n");
    return damaged ? 1 : 0;
}

}  // namespace game
