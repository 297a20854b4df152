/*
 * Works out the delay to a reminder on a permitted weekday and hands the localized notification to
 * the scheduler. On the first frame missed notifications are shown first, then ScheduleReminder
 * replaces the pending one. CountToDate chooses the day and SecondOnDate corrects for the time of
 * day. The device counts weekdays from Sunday as 0, but dayOfWeek starts at Monday, so indexes are
 * converted between the two.
 */
#include "monetisation/call_notifications.h"

#include "flow/local_text.h"
#include "monetisation/time_of_day.h"
#include "platform/log.h"
#include "platform/platform_services.h"
#include "platform/services/device_facts.h"
#include "platform/services/notification_scheduler.h"
#include "platform/ui/ui_text.h"

namespace {

constexpr int kDaysInWeek = 7;
constexpr int kSecondsInDay = 86400;

engine::LocalDateTime Now() {
    engine::DeviceFacts* device = engine::services().device;
    return device ? device->localNow() : engine::LocalDateTime{};
}

}  // namespace

int CallNotifications::CountToDate(int minDateRemind) const {
    // 1. Entry m − 1 is the weekday minDate days from today.
    int m = minDateRemind;
    if (m >= 8) m -= kDaysInWeek;
    // On a Wednesday (3) with minDate 4 the argument is 7, so the search starts at entry 6,
    // Sunday. On a Friday (5) it is 9, reduced to 2, which gives entry 1, Tuesday. Adding a week
    // before the last remainder keeps the index from going negative.
    const int start = ((m - 1) % kDaysInWeek + kDaysInWeek) % kDaysInWeek;
    // 2. The first weekday from there that allows reminders, into the next week if need be.
    for (int k = 0; k < kDaysInWeek; ++k) {
        const int i = (start + k) % kDaysInWeek;
        // A weekday without an entry counts as not allowed, so a short list is never read past its
        // end.
        if (i < static_cast<int>(dayOfWeek.size()) && dayOfWeek[i].alowRemind) return k;
    }
    return 0;  // no weekday allows reminders: the least delay stands
}

int CallNotifications::SecondOnDate(int index) const {
    TimeOfDay at;  // text that does not parse counts as midnight
    if (index >= 0 && index < static_cast<int>(dayOfWeek.size()))
        if (std::optional<TimeOfDay> parsed = ParseTimeOfDay(dayOfWeek[index].time)) at = *parsed;
    const engine::LocalDateTime now = Now();
    // At 18:00 an entry of 09:30 gives -32400 + 1800 = -30600 seconds.
    return (at.hour - now.hour) * 3600 + (at.minute - now.minute) * 60 + (at.second - now.second);
}

void CallNotifications::ScheduleReminder() {
    engine::NotificationScheduler* scheduler = engine::services().notifications;
    if (!scheduler) {
        engine::logLine("no notification scheduler: no reminder set");
        return;
    }
    // 1.
    scheduler->cancel(kNotificationId);
    // 2.
    const int w = Now().dayOfWeek;
    // 3.
    const int days = minDate + CountToDate(minDate + w);
    // 4. The time of day is the reminder's own weekday's (index 0 Monday).
    const int reminderDay = (w + days + kDaysInWeek - 1) % kDaysInWeek;
    // The difference in time of day may shorten the whole days: 4 days and -30600 seconds make
    // 345600 - 30600 = 315000.
    timeDelay = days * kSecondsInDay + SecondOnDate(reminderDay);
    // 5.
    engine::logLine("=====\nRimind after: " + std::to_string(days) + " days count down: " + std::to_string(timeDelay) +
                    " secs\n======");
    // 6.
    engine::LocalNotification reminder;
    reminder.id = kNotificationId;
    // The texts are fixed at scheduling, so a later language change reaches the reminder only when
    // this method runs again.
    reminder.title = LocalText(AllLanguages::notifiTitle);
    reminder.message = LocalText(AllLanguages::notifiContent);
    reminder.accentColour = {255, 68, 68, 255};
    reminder.sound = reminder.vibration = reminder.lights = true;
    reminder.largeIcon = "app_icon";
    // 7.
    if (loopRemind) scheduler->scheduleRepeating(reminder, timeDelay, timeDelay);
    else scheduler->scheduleOnce(reminder, timeDelay, engine::NotificationTiming::inexact);
}

void CallNotifications::ShowMissed(const engine::LocalNotification& notification) {
    engine::SceneObject* panel = panelNotice.get();
    if (!panel) return;
    SetPlainText(textNoticeTitle.get(), notification.title);
    if (auto* message = textNoticeMessage.get()) {
        message->font = LocalText(AllLanguages::listFontLangB);
        message->text = notification.message;
    }
    panel->setShown(false);  // showing again restarts its animation
    panel->setShown(true);
}

void CallNotifications::onFirstFrame() {
    if (engine::NotificationScheduler* scheduler = engine::services().notifications)
        for (const engine::LocalNotification& missed : scheduler->takeMissed()) ShowMissed(missed);
    ScheduleReminder();
}
