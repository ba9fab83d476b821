// One local notification as the game's notifications manager keeps it: what the device
// shows, when, and whether it is to be scheduled again after the device forgets it.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace game {

struct GameNotification {
    std::optional<int> Id;  // given from the current time when scheduled without one
    std::string Title, Body, Group, ChannelId, SmallIcon, LargeIcon;
    std::optional<int> BadgeNumber;
    std::chrono::system_clock::time_point DeliveryTime{};  // UTC
    bool operator==(const GameNotification&) const = default;
};

struct PendingNotification {
    GameNotification Notification;
    bool Reschedule = false;
    bool operator==(const PendingNotification&) const = default;
};

}  // namespace game
