#pragma once
#include <vector>

#include "monetisation/day_of_week.h"
#include "platform/core/component.h"
#include "state/modules.h"

namespace engine {
struct LocalNotification;
}

// Replaces the one pending reminder (id 1) with a new one some days ahead every time the game starts,
// so a player who comes back keeps pushing it forward. A reminder whose time passed while nothing on
// the device could show it is shown here, in the game, as a notice.
class CallNotifications : public engine::Cloneable<CallNotifications> {
public:
    static constexpr int kNotificationId = 1;

    std::vector<DayOfWeek> dayOfWeek;  // index 0 Monday … 6 Sunday
    int minDate = 4;
    int timeDelay = 10;
    bool loopRemind = true;
    // The in-game notice for missed reminders.
    ObjectHandle panelNotice;
    TextHandle textNoticeTitle, textNoticeMessage;

    // Extra days beyond minDate to the first weekday that allows reminders, on or after the day
    // minDate days ahead (minDateRemind = minDate + today's weekday, Sunday 0).
    int CountToDate(int minDateRemind) const;
    // Seconds from the current time of day to entry `index`'s time of day; negative once it passed.
    int SecondOnDate(int index) const;
    // The scheduling step (at start): the reminder for the current language.
    void ScheduleReminder();

    void onFirstFrame() override;

private:
    void ShowMissed(const engine::LocalNotification& notification);
};
