// The start-up reminder: how many days ahead and at what time of day it is set, that each start leaves
// one reminder, and that a reminder missed while the game was closed is shown in the game.
#include <gtest/gtest.h>

#include "monetisation/call_notifications.h"
#include "monetisation/time_of_day.h"
#include "platform/core/runtime.h"
#include "platform/platform_services.h"
#include "platform/services/fake_device_facts.h"
#include "platform/services/memory_notification_scheduler.h"
#include "platform/ui/ui_text.h"

namespace {

constexpr int kDay = 86400;

class Reminder : public ::testing::Test {
protected:
    Reminder() {
        engine::services().device = &device;
        engine::services().notifications = &scheduler;
        Modules::indexLanguage = 0;
    }
    ~Reminder() override { engine::services() = {}; }

    // A week where every day allows reminders at `time`, unless `allowed` says otherwise (Monday first).
    CallNotifications& Component(const std::string& time = "19:00:00", std::vector<bool> allowed = {}) {
        auto& c = rt.create("CallNotifications").add<CallNotifications>();
        static const char* names[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
        for (int i = 0; i < 7; ++i)
            c.dayOfWeek.push_back({names[i], allowed.empty() ? true : bool(allowed[i]), time});
        return c;
    }
    // Wednesday 3 January 2024 at h:m:s.
    void At(int h, int m, int s, int weekday = 3) { device.setLocalNow({2024, 1, 3, h, m, s, weekday}); }
    const engine::MemoryNotificationScheduler::Pending& Pending() const { return scheduler.pending().at(1); }

    engine::Runtime rt;
    engine::FakeDeviceFacts device;
    engine::MemoryNotificationScheduler scheduler;
};

TEST_F(Reminder, EveryDayAllowedSetsItMinDateDaysAheadAtTheirTime) {
    struct Case {
        int h, m, s;
        int expected;
    } cases[] = {
        {12, 0, 0, 4 * kDay + 7 * 3600},                 // 19:00 still ahead today
        {19, 0, 0, 4 * kDay},                            // exactly now
        {21, 30, 15, 4 * kDay - (2 * 3600 + 30 * 60 + 15)},  // already passed: less than four days
    };
    auto& c = Component("19:00:00");
    for (const Case& k : cases) {
        At(k.h, k.m, k.s);
        c.ScheduleReminder();
        EXPECT_EQ(c.timeDelay, k.expected) << k.h << ":" << k.m;
        EXPECT_EQ(Pending().delaySeconds, k.expected);
        EXPECT_EQ(Pending().intervalSeconds, k.expected) << "first delay and repeat are the same";
    }
}

TEST_F(Reminder, TheDayMovesToTheNextAllowedWeekdayAndTakesItsTime) {
    // Only Friday (index 4) allows reminders; the others' times must not be used.
    auto& c = Component("08:00", {false, false, false, false, true, false, false});
    c.dayOfWeek[4].time = "18:00";
    At(18, 0, 0, 3);  // Wednesday; four days ahead is Sunday, the next Friday five days later
    EXPECT_EQ(c.CountToDate(c.minDate + 3), 5);
    c.ScheduleReminder();
    EXPECT_EQ(c.timeDelay, 9 * kDay);
    At(18, 0, 0, 0);  // Sunday; four days ahead is Thursday, Friday the day after
    c.ScheduleReminder();
    EXPECT_EQ(c.timeDelay, 5 * kDay);
    // No day allowed at all: the least delay stands.
    for (DayOfWeek& d : c.dayOfWeek) d.alowRemind = false;
    EXPECT_EQ(c.CountToDate(c.minDate + 3), 0);
}

TEST_F(Reminder, AOneOffReminderIsInexactAndCarriesTheLocalisedTexts) {
    auto& c = Component();
    c.loopRemind = false;
    At(10, 0, 0);
    Modules::indexLanguage = 7;
    c.ScheduleReminder();
    const auto& p = Pending();
    EXPECT_EQ(p.intervalSeconds, 0);
    EXPECT_EQ(p.timing, engine::NotificationTiming::inexact);
    EXPECT_EQ(p.notification.title, AllLanguages::notifiTitle[7]);
    EXPECT_EQ(p.notification.message, AllLanguages::notifiContent[7]);
    EXPECT_EQ(p.notification.largeIcon, "app_icon");
    EXPECT_EQ(p.notification.accentColour, (std::array<std::uint8_t, 4>{255, 68, 68, 255}));
}

TEST_F(Reminder, TwoStartsLeaveOneReminderTheLaterOne) {
    At(9, 0, 0);
    Component().onFirstFrame();
    At(10, 0, 0);
    Component().onFirstFrame();
    ASSERT_EQ(scheduler.pending().size(), 1u);
    EXPECT_EQ(Pending().delaySeconds, 4 * kDay + 9 * 3600);
}

TEST_F(Reminder, AMissedReminderIsShownInTheGame) {
    engine::SceneObject& notice = rt.create("Notice");
    notice.setShown(false);
    auto& title = rt.create("Title", &notice).add<engine::UiText>();
    auto& message = rt.create("Message", &notice).add<engine::UiText>();
    auto& c = Component();
    c.panelNotice = &notice;
    c.textNoticeTitle = &title;
    c.textNoticeMessage = &message;
    engine::LocalNotification missed;
    missed.id = 1;
    missed.title = "Zorvik! ";
    missed.message = "Come back";
    scheduler.addMissed(missed);
    c.onFirstFrame();
    EXPECT_TRUE(notice.shownSelf());
    EXPECT_EQ(title.text, "Zorvik! ");
    EXPECT_EQ(message.text, "Come back");
    EXPECT_EQ(scheduler.pending().size(), 1u) << "and the next reminder is set";
}

TEST(TimeOfDayText, ReadsTheCommonFormsAndRefusesTheRest) {
    struct Case {
        const char* text;
        bool ok;
        int h, m, s;
    } cases[] = {
        {"19:00", true, 19, 0, 0},          {"7:05:09", true, 7, 5, 9},
        {"7:30 PM", true, 19, 30, 0},       {"12:15 am", true, 0, 15, 0},
        {"2024-01-05 18:45:30", true, 18, 45, 30}, {"2024-01-05T06:00:00Z", true, 6, 0, 0},
        {"", false, 0, 0, 0},               {"noon", false, 0, 0, 0},
        {"25:00", false, 0, 0, 0},          {"13:00 PM", false, 0, 0, 0},
        {"10:75", false, 0, 0, 0},
    };
    for (const Case& k : cases) {
        auto t = ParseTimeOfDay(k.text);
        ASSERT_EQ(t.has_value(), k.ok) << k.text;
        if (!t) continue;
        EXPECT_EQ(t->hour, k.h) << k.text;
        EXPECT_EQ(t->minute, k.m) << k.text;
        EXPECT_EQ(t->second, k.s) << k.text;
    }
}

TEST_F(Reminder, AnUnreadableTimeCountsAsMidnight) {
    auto& c = Component("whenever");
    At(1, 0, 0);
    EXPECT_EQ(c.SecondOnDate(0), -3600);
}

}  // namespace
