/*
 * Keeps one manager alive across scenes and refills the queue of reminders at launch. start()
 * registers the component, sets up the channels and runs the scheduling routine, which clears the
 * old reminders and walks through the coming days. Each day picks its hours and kind, and each
 * hour becomes one notification handed to the platform manager. The day being scheduled is shared
 * through dateValue, so it must be set before FireTime is called.
 */
#include "game/notifications/NotificationManager.h"

#include <chrono>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

namespace game {

namespace {

// The local calendar date `days` after `d` (civil arithmetic: no hours involved).
eng::DateTime addDays(const eng::DateTime& d, int days) {
    using namespace std::chrono;
    // Going through sys_days carries over month and year ends: 30 January plus 3 days is 2
    // February. The conversion back also supplies the dayOfWeek that scheduleDay switches on.
    sys_days day = sys_days{year{d.year} / month(unsigned(d.month)) / std::chrono::day(unsigned(d.day))} + std::chrono::days(days);
    return eng::WallClock::toDateTime(day);
}

}  // namespace

void NotificationManager::onCreated() {
    eng::DateTime today = world().wallClock().local();
    currentDay = today.day;
    currentMonth = today.month;
    currentYear = today.year;
    random_.seed(std::uint64_t(world().wallClock().unixSeconds()));
}

void NotificationManager::onDestroy() { world().services().withdraw(this); }

// A second manager destroys its own object and returns before it schedules, so the reminders of
// the registered one are not cancelled and drawn again.
void NotificationManager::start() {
    NotificationManager* registered = instance();
    if (registered && registered != this) {
        gameObject().destroy();
        return;
    }
    world().services().provide<NotificationManager>(*this);
    world().dontDestroyOnLoad(gameObject());
    if (!isInited) OnInitChannelNoti();
    I_OnInit();
}

// Builds one channel per record, or an empty list when no data is set. Both start() and
// ScheduleNotification() test isInited first, so channels are set up before any reminder names
// one, whichever is called first.
void NotificationManager::OnInitChannelNoti() {
    std::vector<eng::sdk::NotificationChannel> channels;
    if (data)
        for (const NotiData& d : data->dataList) channels.push_back({d.channelID, d.channelName, d.channelDes});
    if (manager) manager->Initialize(channels);
    isInited = true;
}

void NotificationManager::I_OnInit() {
    ScheduleNotification();
    if (manager && manager->OpenedFromNotification()) manager->DismissAllNotifications();
}

void NotificationManager::ScheduleNotification() {
    if (!isInited) OnInitChannelNoti();
    startRoutine(I_Schedule());
}

// Cancelling has to come first, since afterwards it would remove the new reminders too. All the
// work is done before the one co_await, so the cancel and the refill are not split across frames.
eng::Routine NotificationManager::I_Schedule() {
    if (manager) manager->CancelAllNotifications();
    for (int d = 1; d <= kDays; ++d) scheduleDay(d);
    co_await eng::NextFrame{};
}

// dateValue is written first because FireTime reads its year, month and day. With a launch on a
// Thursday, daysAhead 1 gives a Friday and so reminders at 18:00 and 22:00.
void NotificationManager::scheduleDay(int daysAhead) {
    dateValue = addDays(world().wallClock().local(), daysAhead);
    switch (dateValue.dayOfWeek) {
        case 5:  // Friday
            for (int hour : {18, 22}) SendNotification(NotiType::Friday, FireTime(hour));
            break;
        case 6:  // Saturday
        case 0:  // Sunday
            for (int hour : {11, 15, 19, 22}) SendNotification(NotiType::Weekend, FireTime(hour));
            break;
        default:  // Monday to Thursday
            for (int hour : {15, 20}) SendNotification(NotiType::Monday_Thursday, FireTime(hour));
            break;
    }
}

eng::WallClock::TimePoint NotificationManager::FireTime(int hourTarget) const {
    return world().wallClock().fromLocal(dateValue.year, dateValue.month, dateValue.day, hourTarget, 0, 0);
}

// The index relies on range leaving out its upper bound: a pool of four needs 0 to 3. The result
// refers to the pool's own string, so the caller copies it to keep it.
template <std::size_t N>
const std::string& NotificationManager::pick(const std::array<std::string, N>& pool) {
    return pool[std::size_t(random_.range(0, int(N)))];
}

// A kind without a record is skipped silently, even with the built-in pools on, because the title,
// channel and icons come from the record. Exceptions are caught here for each reminder, so one
// that fails is logged and the rest of the month is still scheduled.
void NotificationManager::SendNotification(NotiType notiType, eng::WallClock::TimePoint fireTime) {
    try {
        const NotiData* entry = data ? data->FindByType(notiType) : nullptr;
        if (!entry) return;
        if (entry->content.empty()) throw std::runtime_error("the record of " + std::string(toString(notiType)) + " has no texts");
        // Drawn even when a pool text replaces it below, so a reminder with _isUseForceConfig set
        // takes two draws from random_.
        std::string body = entry->content[std::size_t(random_.range(0, int(entry->content.size())))];
        if (_isUseForceConfig) {
            switch (notiType) {
                case NotiType::Friday: body = pick(_contentNotiFriday); break;
                case NotiType::Monday_Thursday: body = pick(_contentNotiModay2Thursday); break;
                default: body = pick(_contentNotiWeekend); break;
            }
        }
        SendNotification(entry->title, body, fireTime, std::nullopt, false, entry->channelID, entry->smallIconName,
                         entry->largeIconName);
    } catch (const std::exception& e) {
        eng::log::error(std::string("NotificationManager: a reminder was not scheduled: ") + e.what());
    }
}

void NotificationManager::SendNotification(const std::string& title, const std::string& body,
                                           eng::WallClock::TimePoint deliveryTime, std::optional<int> badgeNumber,
                                           bool reschedule, const std::string& channel, const std::string& smallIcon,
                                           const std::string& largeIcon) {
    if (!manager) return;
    std::optional<GameNotification> n = manager->CreateNotification();
    if (!n) return;
    n->Title = title;
    n->Body = body;
    // The channel doubles as the group; an empty one leaves Group as CreateNotification set it.
    if (!channel.empty()) n->Group = channel;
    n->ChannelId = channel;
    n->DeliveryTime = deliveryTime;
    n->SmallIcon = smallIcon;
    n->LargeIcon = largeIcon;
    if (badgeNumber) n->BadgeNumber = badgeNumber;
    // Reschedule belongs to the pending entry, not to the notification, so it can be set only
    // after scheduling, and only if an entry came back. n is moved from here and must not be used
    // afterwards.
    if (PendingNotification* pending = manager->ScheduleNotification(std::move(*n))) pending->Reschedule = reschedule;
}

void NotificationManager::CancelPendingNotificationItem(int itemToCancel) {
    if (manager) manager->CancelNotification(itemToCancel);
}

}  // namespace game
