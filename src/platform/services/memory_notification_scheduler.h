#pragma once
#include <map>
#include <vector>

#include "platform/services/notification_scheduler.h"

namespace engine {

// Keeps the schedule in memory and shows nothing: for headless runs and tests. Tests read what is
// pending and may hand the game missed notifications.
class MemoryNotificationScheduler final : public NotificationScheduler {
public:
    struct Pending {
        LocalNotification notification;
        long long delaySeconds = 0;
        long long intervalSeconds = 0;  // 0: once
        NotificationTiming timing = NotificationTiming::exact;
    };

    void cancel(int id) override { pending_.erase(id); }
    void scheduleOnce(const LocalNotification& n, long long delaySeconds, NotificationTiming timing) override {
        pending_[n.id] = {n, delaySeconds, 0, timing};
    }
    void scheduleRepeating(const LocalNotification& n, long long firstDelaySeconds, long long intervalSeconds) override {
        pending_[n.id] = {n, firstDelaySeconds, intervalSeconds, NotificationTiming::exact};
    }
    std::vector<LocalNotification> takeMissed() override {
        std::vector<LocalNotification> out;
        out.swap(missed_);
        return out;
    }

    const std::map<int, Pending>& pending() const { return pending_; }
    void addMissed(LocalNotification n) { missed_.push_back(std::move(n)); }

private:
    std::map<int, Pending> pending_;
    std::vector<LocalNotification> missed_;
};

}  // namespace engine
