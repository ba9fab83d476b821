// The device's local notification service: channels, notifications scheduled for a local
// delivery time, cancelling one or all, the notifications already shown in the
// notification area, and whether this launch came from a tap on one. The stand-in keeps
// what it is given in memory and writes one log line per change; a delivery time that has
// passed counts as shown. The openedFromNotification setting says whether this launch came
// from a tap on a reminder.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace eng::sdk {

struct SdkContext;

struct NotificationChannel {
    std::string id, name, description;
};

struct DeviceNotification {
    int id = 0;
    std::string channelId, title, body, group, smallIcon, largeIcon;
    std::optional<int> badgeNumber;
    std::chrono::system_clock::time_point deliveryTime{};
};

class LocalNotifications {
public:
    explicit LocalNotifications(SdkContext& ctx) : ctx_(ctx) {}

    void registerChannels(const std::vector<NotificationChannel>& channels);
    const std::vector<NotificationChannel>& channels() const { return channels_; }
    // Replaces a scheduled notification with the same identifier.
    void schedule(const DeviceNotification& n);
    void cancel(int id);
    void cancelAll();
    // Removes the notifications already shown from the notification area.
    void cancelAllDisplayed();
    bool openedFromNotification() const;

    std::vector<DeviceNotification> scheduled() const;  // not shown yet
    std::vector<DeviceNotification> displayed() const;

private:
    bool shown(const DeviceNotification& n) const;

    SdkContext& ctx_;
    std::vector<NotificationChannel> channels_;
    std::vector<DeviceNotification> all_;
};

}  // namespace eng::sdk
