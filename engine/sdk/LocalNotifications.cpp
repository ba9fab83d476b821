/*
 * Keeps one list of notifications and splits it into scheduled and shown by comparing delivery
 * times with the world's wall clock whenever it is asked. Nothing runs when a time passes, so
 * moving that clock moves entries between the two groups.
 */
#include "engine/sdk/LocalNotifications.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/sdk/SdkContext.h"

namespace eng::sdk {

void LocalNotifications::registerChannels(const std::vector<NotificationChannel>& channels) {
    for (const NotificationChannel& c : channels) {
        std::erase_if(channels_, [&](const NotificationChannel& o) { return o.id == c.id; });
        channels_.push_back(c);
    }
    ctx_.info("notifications: " + std::to_string(channels_.size()) + " channels registered");
}

void LocalNotifications::schedule(const DeviceNotification& n) {
    // Removes a shown notification with this identifier as well as a scheduled one, so identifiers
    // stay unique in the list.
    std::erase_if(all_, [&](const DeviceNotification& o) { return o.id == n.id; });
    all_.push_back(n);
}

void LocalNotifications::cancel(int id) {
    // Applies to scheduled and shown entries alike; an unknown identifier changes nothing.
    std::erase_if(all_, [&](const DeviceNotification& o) { return o.id == id; });
}

void LocalNotifications::cancelAll() {
    std::erase_if(all_, [this](const DeviceNotification& n) { return !shown(n); });
    ctx_.info("notifications: every scheduled notification cancelled");
}

void LocalNotifications::cancelAllDisplayed() {
    std::size_t before = all_.size();
    std::erase_if(all_, [this](const DeviceNotification& n) { return shown(n); });
    ctx_.info("notifications: " + std::to_string(before - all_.size()) + " shown notifications removed");
}

bool LocalNotifications::openedFromNotification() const {
    return ctx_.settings.notifications.openedFromNotification;
}

bool LocalNotifications::shown(const DeviceNotification& n) const {
    // A delivery time equal to now counts as shown. A notification left with the default time, the
    // clock's epoch, is therefore shown at once.
    return n.deliveryTime <= ctx_.world.wallClock().nowUtc();
}

std::vector<DeviceNotification> LocalNotifications::scheduled() const {
    std::vector<DeviceNotification> out;
    std::copy_if(all_.begin(), all_.end(), std::back_inserter(out), [this](auto& n) { return !shown(n); });
    return out;
}

std::vector<DeviceNotification> LocalNotifications::displayed() const {
    std::vector<DeviceNotification> out;
    std::copy_if(all_.begin(), all_.end(), std::back_inserter(out), [this](auto& n) { return shown(n); });
    return out;
}

}  // namespace eng::sdk
