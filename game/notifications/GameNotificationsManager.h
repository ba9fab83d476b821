// The game's notifications manager: registers the notification channels with the device,
// creates, schedules and cancels local notifications, and keeps the list of those still
// pending in "notifications.bin" in the data folder, so a restart knows them.
//
// Every operation before Initialize() is refused with the error line "Must call
// Initialize() first.". A notification scheduled without an identifier gets one derived
// from the current time (the next free one when that is taken). Initialize() loads the
// pending list and drops what has been delivered since; changes are written at the end of
// the frame they happen in (one write for a whole schedule) and when the app pauses or
// quits.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/sdk/LocalNotifications.h"
#include "game/notifications/GameNotification.h"

namespace game {

class GameNotificationsManager : public eng::Component {
public:
    static constexpr const char* kNotInitialized = "Must call Initialize() first.";

    void Initialize(const std::vector<eng::sdk::NotificationChannel>& channels);
    bool Initialized() const { return initialized_; }

    // A blank notification to fill in; nothing before Initialize().
    std::optional<GameNotification> CreateNotification();
    // Schedules it on the device and records it as pending; null when refused. The
    // pointer is valid until the next change of the pending list.
    PendingNotification* ScheduleNotification(GameNotification notification);
    void CancelNotification(int id);
    void CancelAllNotifications();
    // Removes the notifications already shown in the notification area.
    void DismissAllNotifications();
    // Whether this launch came from a tap on a notification.
    bool OpenedFromNotification() const;

    const std::vector<PendingNotification>& PendingNotifications() const { return pending_; }

protected:
    void lateUpdate() override { saveIfChanged(); }
    void onAppPause(bool paused) override {
        if (paused) saveIfChanged();
    }
    void onAppQuit() override { saveIfChanged(); }
    void onDestroy() override { saveIfChanged(); }

private:
    bool refuseBeforeInit() const;
    int newId() const;
    eng::sdk::LocalNotifications* device() const;
    void saveIfChanged();

    bool initialized_ = false;
    bool changed_ = false;
    std::vector<PendingNotification> pending_;
};

}  // namespace game
