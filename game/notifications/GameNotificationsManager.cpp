/*
 * Keeps the list of pending notifications in step with the device and with a file. Initialize()
 * must come first: it loads the list, and the other operations refuse to work until then.
 * Scheduling and cancelling change the device and pending_ together and raise changed_, which
 * saveIfChanged() later turns into a single write. Without SDK services the list is still
 * maintained, just without a device behind it.
 */
#include "game/notifications/GameNotificationsManager.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/sdk/SdkServices.h"
#include "game/notifications/PendingNotificationsFile.h"

namespace game {

namespace {

eng::sdk::DeviceNotification toDevice(const GameNotification& n) {
    eng::sdk::DeviceNotification d;
    // ScheduleNotification() fills in the identifier before converting, so the 0 is not used on
    // that path.
    d.id = n.Id.value_or(0);
    d.channelId = n.ChannelId;
    d.title = n.Title;
    d.body = n.Body;
    d.group = n.Group;
    d.smallIcon = n.SmallIcon;
    d.largeIcon = n.LargeIcon;
    d.badgeNumber = n.BadgeNumber;
    d.deliveryTime = n.DeliveryTime;
    return d;
}

PendingNotificationsFile fileOf(eng::World& w) { return PendingNotificationsFile(FileManager(w.platform().dataPath())); }

}  // namespace

eng::sdk::LocalNotifications* GameNotificationsManager::device() const {
    auto* sdk = eng::sdk::SdkServices::of(world());
    return sdk ? &sdk->notifications() : nullptr;
}

bool GameNotificationsManager::refuseBeforeInit() const {
    if (initialized_) return false;
    eng::log::error(kNotInitialized);
    return true;
}

void GameNotificationsManager::Initialize(const std::vector<eng::sdk::NotificationChannel>& channels) {
    // A second call does nothing; reloading would replace pending changes not yet written.
    if (initialized_) return;
    initialized_ = true;
    if (auto* d = device()) d->registerChannels(channels);
    // With no data folder the list lives in memory only, as saveIfChanged() skips writing too.
    if (world().platform().dataPath().empty()) return;
    pending_ = fileOf(world()).load();
    auto now = world().wallClock().nowUtc();
    std::size_t before = pending_.size();
    // One due exactly now is dropped as well. If anything was dropped, changed_ makes the next
    // save store the shorter list.
    std::erase_if(pending_, [now](const PendingNotification& p) { return p.Notification.DeliveryTime <= now; });
    changed_ = pending_.size() != before;
}

std::optional<GameNotification> GameNotificationsManager::CreateNotification() {
    if (refuseBeforeInit()) return std::nullopt;
    return GameNotification{};
}

int GameNotificationsManager::newId() const {
    // From the current time, as the device's own identifiers are; the next free number
    // when a notification of this same second has it already.
    auto seconds = world().wallClock().unixSeconds();
    // The remainder fits a 32-bit int: 1700000123 seconds becomes 700000123, or 700000124 if a
    // pending notification holds that.
    int id = int(seconds % 1000000000);
    auto taken = [this](int candidate) {
        return std::any_of(pending_.begin(), pending_.end(),
                           [candidate](const PendingNotification& p) { return p.Notification.Id == candidate; });
    };
    while (taken(id)) ++id;
    return id;
}

PendingNotification* GameNotificationsManager::ScheduleNotification(GameNotification notification) {
    if (refuseBeforeInit()) return nullptr;
    if (!notification.Id) notification.Id = newId();
    // Drops an entry with the same identifier, so pending_ holds at most one for the notification
    // being scheduled.
    std::erase_if(pending_, [&](const PendingNotification& p) { return p.Notification.Id == notification.Id; });
    // Must precede the push_back below, which moves the texts out of notification.
    if (auto* d = device()) d->schedule(toDevice(notification));
    pending_.push_back({std::move(notification), false});
    changed_ = true;
    return &pending_.back();
}

void GameNotificationsManager::CancelNotification(int id) {
    if (refuseBeforeInit()) return;
    if (auto* d = device()) d->cancel(id);
    // The device is told even when the identifier is not in the list. |= keeps an earlier unsaved
    // change when nothing is erased here.
    changed_ |= std::erase_if(pending_, [id](const PendingNotification& p) { return p.Notification.Id == id; }) > 0;
}

void GameNotificationsManager::CancelAllNotifications() {
    if (refuseBeforeInit()) return;
    if (auto* d = device()) d->cancelAll();
    changed_ |= !pending_.empty();
    pending_.clear();
}

void GameNotificationsManager::DismissAllNotifications() {
    if (refuseBeforeInit()) return;
    // Leaves pending_ untouched, so nothing needs saving.
    if (auto* d = device()) d->cancelAllDisplayed();
}

bool GameNotificationsManager::OpenedFromNotification() const {
    if (refuseBeforeInit()) return false;
    auto* d = device();
    return d && d->openedFromNotification();
}

void GameNotificationsManager::saveIfChanged() {
    // Cheap enough to run every frame: without a change it returns before touching the file.
    if (!changed_ || world().platform().dataPath().empty()) return;
    changed_ = false;
    fileOf(world()).save(pending_);
}

}  // namespace game
