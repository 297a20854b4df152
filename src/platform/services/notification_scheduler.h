#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A reminder as the game asks for it. Sound, vibration, light and accent colour are requests: a
// platform without such a thing ignores them.
struct LocalNotification {
    int id = 0;
    std::string title;
    std::string message;
    std::array<std::uint8_t, 4> accentColour{255, 255, 255, 255};  // RGBA
    bool sound = true;
    bool vibration = true;
    bool lights = true;
    std::string largeIcon;  // an icon resource name, such as "app_icon"
    bool operator==(const LocalNotification&) const = default;
};

// Inexact timing lets the platform fire a little late to save power.
enum class NotificationTiming { exact, inexact };

// The device's local-notification scheduler. At most one notification per id is pending: scheduling
// an id that is pending replaces it.
class NotificationScheduler {
public:
    virtual ~NotificationScheduler() = default;

    virtual void cancel(int id) = 0;
    virtual void scheduleOnce(const LocalNotification& notification, long long delaySeconds,
                              NotificationTiming timing) = 0;
    // Fires first after firstDelaySeconds, then every intervalSeconds until cancelled.
    virtual void scheduleRepeating(const LocalNotification& notification, long long firstDelaySeconds,
                                   long long intervalSeconds) = 0;
    // Notifications whose time came while nothing on the device could show them; each is handed out
    // once, for the game to show itself.
    virtual std::vector<LocalNotification> takeMissed() = 0;
};

}  // namespace engine
