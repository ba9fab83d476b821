// Reminders that invite the player back. At every launch every pending reminder is
// cancelled and new ones are scheduled for each of the next 30 days (tomorrow first), at
// fixed local hours by the day of the week: Monday to Thursday 15:00 and 20:00, Friday
// 18:00 and 22:00, Saturday and Sunday 11:00, 15:00, 19:00 and 22:00 (76 to 80 in all).
// Days are counted on the local calendar and each hour is that local hour on that day, so
// a reminder stays at its hour across a daylight-saving change. Each text is drawn at
// random from the built-in pool of its kind (or from the record's own texts when the
// built-in pools are off).
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/base/Handle.h"
#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/platform/Random.h"
#include "game/notifications/GameNotificationsManager.h"
#include "game/notifications/NotificationConfig.h"

namespace game {

class NotificationManager : public eng::Component {
public:
    static NotificationManager* instance() { return eng::currentService<NotificationManager>(); }
    static constexpr int kDays = 30;

    const NotificationConfig* data = nullptr;         // designer-set
    eng::Handle<GameNotificationsManager> manager;     // designer-set
    bool _isUseForceConfig = true;
    std::string _tittle;
    std::array<std::string, 4> _contentNotiModay2Thursday = {
        "It's time to relax! Prank your friend now! ??", "New message! ?? Reply now!",
        "New minigames updated! ?? Let's play!", "New chat pranks coming! Play now and laugh! ??"};
    std::array<std::string, 3> _contentNotiFriday = {
        "TGIF! ?? It's time for chat prank! ??", "Finish the week? We think you'll like these minigames. Play now!",
        "Friday is the right day to have fun ?? Let's go!"};
    std::array<std::string, 2> _contentNotiWeekend = {"It's party time! Text your friends and have fun now!",
                                                      "New bonus games updated! Go check 'em out!"};
    bool isInited = false;
    std::string channelId = "default_channel";
    int currentDay = 0, currentMonth = 0, currentYear = 0;
    eng::DateTime dateValue;  // local calendar day being scheduled

    void ScheduleNotification();
    void SendNotification(NotiType notiType, eng::WallClock::TimePoint fireTime);
    void SendNotification(const std::string& title, const std::string& body, eng::WallClock::TimePoint deliveryTime,
                          std::optional<int> badgeNumber, bool reschedule, const std::string& channelId,
                          const std::string& smallIcon, const std::string& largeIcon);
    // The day of dateValue at hourTarget:00:00 local time.
    eng::WallClock::TimePoint FireTime(int hourTarget) const;
    void CancelPendingNotificationItem(int itemToCancel);
    void OnInitChannelNoti();
    void I_OnInit();

protected:
    void onCreated() override;
    void start() override;
    void onDestroy() override;

private:
    eng::Routine I_Schedule();
    void scheduleDay(int daysAhead);
    template <std::size_t N>
    const std::string& pick(const std::array<std::string, N>& pool);

    // Its own draws, seeded from the launch time, so the game's shared generator (and
    // with it a seeded headless run) is not moved by the reminders.
    eng::Random random_;
};

}  // namespace game
