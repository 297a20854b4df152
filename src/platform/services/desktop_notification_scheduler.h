#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/child_process.h"
#include "platform/services/clock.h"
#include "platform/services/data_directory.h"
#include "platform/services/notification_scheduler.h"

namespace engine {

struct DesktopNotificationOptions {
    std::string dataDirectory;  // where the schedule is kept (reminders.json)
    std::shared_ptr<const Clock> clock = std::make_shared<SystemClock>();
    EnvironmentLookup environment = processEnvironment();
    std::shared_ptr<CommandRunner> runner;  // none: real child processes
    std::string appName = "Zorvik!";
};

// The desktop's reminders. With a user service manager (systemd --user) and a way to reach the
// desktop notification service (notify-send or gdbus), each notification becomes a transient user
// timer named after its id (zorvik-reminder-<id>) that shows it even while the game is closed;
// scheduling an id stops its old timer first, so one per id is ever pending. Without them the
// schedule is only kept in the data folder and the game shows a notification whose time has passed at
// its next start (takeMissed). The schedule file is replaced atomically, so a crash leaves the old or
// the new schedule, never a mix.
class DesktopNotificationScheduler final : public NotificationScheduler {
public:
    explicit DesktopNotificationScheduler(DesktopNotificationOptions options);

    void cancel(int id) override;
    void scheduleOnce(const LocalNotification& notification, long long delaySeconds,
                      NotificationTiming timing) override;
    void scheduleRepeating(const LocalNotification& notification, long long firstDelaySeconds,
                           long long intervalSeconds) override;
    std::vector<LocalNotification> takeMissed() override;

    // Advances the timer commands; once a frame. Returns how many are still waiting or running.
    std::size_t poll();

    bool usesTimers() const { return useTimers_; }
    static std::string unitName(int id);
    // The command that shows a notification on the desktop now, or empty when there is none.
    std::vector<std::string> showCommand(const LocalNotification& notification) const;

private:
    struct Record {
        LocalNotification notification;
        long long dueEpochSeconds = 0;
        long long intervalSeconds = 0;  // 0: once
        bool byTimer = false;           // a user timer shows it; else the game does, at its next start
    };
    void schedule(const LocalNotification& notification, long long delaySeconds, long long intervalSeconds,
                  NotificationTiming timing);
    void startTimer(const Record& record, long long delaySeconds, NotificationTiming timing);
    long long nowSeconds() const;
    void load();
    void save() const;

    DesktopNotificationOptions options_;
    std::string path_;
    std::string showProgram_;  // "notify-send", "gdbus" or empty
    bool useTimers_ = false;
    std::map<int, Record> records_;
};

}  // namespace engine
