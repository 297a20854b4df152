/*
 * Keeps the pending reminders in a map that is mirrored to a JSON file, and hands them to systemd
 * user timers where the desktop allows it. The constructor chooses the show program and the mode
 * once, then loads the stored records. Scheduling cancels the id, records it, saves and then
 * starts the timer; when that command fails, its callback hands the record back to the game, and
 * takeMissed() returns it once it is due.
 */
#include "platform/services/desktop_notification_scheduler.h"

#include <sys/stat.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "platform/services/atomic_file.h"

namespace engine {
namespace {

constexpr const char* kFileName = "/reminders.json";
constexpr const char* kUnitPrefix = "zorvik-reminder-";

// A GVariant text-format string literal, so gdbus takes the text as it is.
std::string GVariantString(const std::string& text) {
    // Quotes and backslashes would end or change the literal, so they are escaped: a"b becomes
    // "a\"b" with its outer quotes.
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
    return out + "\"";
}

bool SocketExists(const std::string& path) {
    // stat() follows symbolic links, so a link to a socket counts; a missing path or an ordinary
    // file does not.
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

// A user service manager answers on its private socket under the runtime folder.
bool UserManagerReachable(const EnvironmentLookup& environment) {
    // Both programs are required because systemd-run starts the timers and systemctl stops them.
    // An unset or empty runtime folder means no manager.
    const std::optional<std::string> runtime = environment("XDG_RUNTIME_DIR");
    if (!runtime || runtime->empty()) return false;
    return SocketExists(*runtime + "/systemd/private") && programInPath("systemd-run", environment) &&
           programInPath("systemctl", environment);
}

nlohmann::json ToJson(const LocalNotification& n) {
    // The keys must match those FromJson() reads.
    return {{"id", n.id},           {"title", n.title},   {"message", n.message}, {"accent", n.accentColour},
            {"sound", n.sound},     {"vibration", n.vibration}, {"lights", n.lights}, {"largeIcon", n.largeIcon}};
}

LocalNotification FromJson(const nlohmann::json& j) {
    LocalNotification n;
    // The id is the one required key: at() throws without it, and load() then drops the whole
    // schedule. The other keys fall back to defaults when absent.
    n.id = j.at("id").get<int>();
    n.title = j.value("title", std::string());
    n.message = j.value("message", std::string());
    n.accentColour = j.value("accent", n.accentColour);
    n.sound = j.value("sound", true);
    n.vibration = j.value("vibration", true);
    n.lights = j.value("lights", true);
    n.largeIcon = j.value("largeIcon", std::string());
    return n;
}

}  // namespace

DesktopNotificationScheduler::DesktopNotificationScheduler(DesktopNotificationOptions options)
    : options_(std::move(options)), path_(options_.dataDirectory + kFileName) {
    if (!options_.runner) options_.runner = std::make_shared<ProcessCommandRunner>();
    // notify-send is preferred to gdbus. With neither, showProgram_ stays empty and timers are
    // off, since a timer would have no command to run.
    if (programInPath("notify-send", options_.environment)) showProgram_ = "notify-send";
    else if (programInPath("gdbus", options_.environment)) showProgram_ = "gdbus";
    useTimers_ = !showProgram_.empty() && UserManagerReachable(options_.environment);
    load();
}

// Starting and stopping a timer both use this name, so it must depend on the id alone: id 7 gives
// zorvik-reminder-7.
std::string DesktopNotificationScheduler::unitName(int id) { return kUnitPrefix + std::to_string(id); }

long long DesktopNotificationScheduler::nowSeconds() const {
    // Due times are stored and compared in this unit, whole seconds since the clock's epoch.
    return std::chrono::duration_cast<std::chrono::seconds>(options_.clock->now().time_since_epoch()).count();
}

std::vector<std::string> DesktopNotificationScheduler::showCommand(const LocalNotification& n) const {
    if (showProgram_ == "notify-send") {
        std::vector<std::string> argv{"notify-send", "--app-name=" + options_.appName};
        if (!n.largeIcon.empty()) argv.push_back("--icon=" + n.largeIcon);
        argv.push_back(n.sound ? "--hint=string:sound-name:message-new-instant" : "--hint=boolean:suppress-sound:true");
        // The "--" ends the options, so a title that begins with a dash is still taken as text.
        argv.insert(argv.end(), {"--", n.title, n.message});
        return argv;
    }
    if (showProgram_ == "gdbus") {
        // The values after the method name are Notify's parameters in order: application, id to
        // replace (0 for a new notification), icon, title, message, actions, hints and timeout. A
        // timeout of -1 leaves the duration to the notification service.
        return {"gdbus", "call", "--session", "--dest=org.freedesktop.Notifications",
                "--object-path=/org/freedesktop/Notifications", "--method=org.freedesktop.Notifications.Notify",
                GVariantString(options_.appName), "0", GVariantString(n.largeIcon), GVariantString(n.title),
                GVariantString(n.message), "[]",
                n.sound ? "{'sound-name': <'message-new-instant'>}" : "{'suppress-sound': <true>}", "int32 -1"};
    }
    return {};
}

void DesktopNotificationScheduler::cancel(int id) {
    // The stop is sent even when no record has this id, because a timer can outlive the schedule
    // that named it.
    if (useTimers_) options_.runner->run({"systemctl", "--user", "stop", unitName(id) + ".timer"});
    if (records_.erase(id) > 0) save();
}

void DesktopNotificationScheduler::scheduleOnce(const LocalNotification& n, long long delaySeconds,
                                                NotificationTiming timing) {
    schedule(n, delaySeconds, 0, timing);
}

void DesktopNotificationScheduler::scheduleRepeating(const LocalNotification& n, long long firstDelaySeconds,
                                                     long long intervalSeconds) {
    // A zero or negative interval becomes 0, which makes the reminder fire once.
    schedule(n, firstDelaySeconds, intervalSeconds > 0 ? intervalSeconds : 0, NotificationTiming::exact);
}

void DesktopNotificationScheduler::schedule(const LocalNotification& n, long long delaySeconds,
                                            long long intervalSeconds, NotificationTiming timing) {
    cancel(n.id);  // one pending notification per id, the newest
    // A time already passed fires at once rather than never.
    const long long delay = delaySeconds > 0 ? delaySeconds : 1;
    // At second 1000 a delay of 60 gives a due time of 1060, and a delay of -5 is raised to 1 and
    // gives 1001. byTimer assumes that the timer will start; the callback in startTimer() clears
    // it on failure.
    Record record{n, nowSeconds() + delay, intervalSeconds, useTimers_};
    records_[n.id] = record;
    save();
    if (useTimers_) startTimer(record, delay, timing);
}

void DesktopNotificationScheduler::startTimer(const Record& record, long long delaySeconds, NotificationTiming timing) {
    // With --collect systemd unloads the unit even after it failed, which frees its name for the
    // next reminder with this id.
    std::vector<std::string> argv{"systemd-run",
                                  "--user",
                                  "--quiet",
                                  "--collect",
                                  "--unit=" + unitName(record.notification.id),
                                  "--description=" + options_.appName + " reminder",
                                  "--on-active=" + std::to_string(delaySeconds) + "s"};
    // Repeats are counted from the last time the shown command's unit was activated, not from the
    // first due time.
    if (record.intervalSeconds > 0) argv.push_back("--on-unit-active=" + std::to_string(record.intervalSeconds) + "s");
    // systemd may fire the timer anywhere inside this window, which lets it group wake-ups for
    // inexact reminders.
    argv.push_back(std::string("--timer-property=AccuracySec=") + (timing == NotificationTiming::inexact ? "5min" : "1s"));
    // The notification service is found on the session bus this game runs on.
    if (std::optional<std::string> bus = options_.environment("DBUS_SESSION_BUS_ADDRESS"); bus && !bus->empty())
        argv.push_back("--setenv=DBUS_SESSION_BUS_ADDRESS=" + *bus);
    argv.push_back("--");
    for (std::string& part : showCommand(record.notification)) argv.push_back(std::move(part));
    const int id = record.notification.id;
    // The exit code arrives later, when the record may have been cancelled or replaced, so the
    // callback takes copies of the id and due time instead of a reference. It also holds a plain
    // this, so the scheduler must still exist when it runs.
    const long long due = record.dueEpochSeconds;
    options_.runner->run(std::move(argv), [this, id, due](int exitCode) {
        if (exitCode == 0) return;
        // The timer was refused: keep the reminder for the game's next start instead of losing it.
        logLine("reminder timer not set (exit " + std::to_string(exitCode) + "); the game shows it at its next start");
        auto found = records_.find(id);
        // A different due time means the id was scheduled again since, and this result belongs to
        // the older request.
        if (found == records_.end() || found->second.dueEpochSeconds != due) return;
        found->second.byTimer = false;
        save();
    });
}

std::vector<LocalNotification> DesktopNotificationScheduler::takeMissed() {
    std::vector<LocalNotification> missed;
    const long long now = nowSeconds();
    bool changed = false;
    for (auto it = records_.begin(); it != records_.end();) {
        Record& r = it->second;
        // A record with a timer is passed over even when overdue, because the timer shows it and
        // the game would show it twice.
        if (r.byTimer || r.dueEpochSeconds > now) {
            ++it;
            continue;
        }
        missed.push_back(r.notification);
        changed = true;
        // With due 100, interval 60 and now 250, 150 / 60 + 1 = 3 intervals are added and the next
        // due time is 280. The extra one keeps it later than now even when now falls exactly on a
        // repeat, as at 220.
        if (r.intervalSeconds > 0) {
            // Shown once for all the repeats that passed; the next one is still ahead.
            r.dueEpochSeconds += ((now - r.dueEpochSeconds) / r.intervalSeconds + 1) * r.intervalSeconds;
            ++it;
        } else {
            it = records_.erase(it);
        }
    }
    // Saved before the list is returned, so the stored schedule no longer holds these reminders as
    // due when the game shows them.
    if (changed) save();
    return missed;
}

std::size_t DesktopNotificationScheduler::poll() { return options_.runner->poll(); }

void DesktopNotificationScheduler::load() {
    const std::optional<std::string> text = readWholeFile(path_);
    // No readable file means an empty schedule.
    if (!text) return;
    try {
        const nlohmann::json doc = nlohmann::json::parse(*text);
        for (const nlohmann::json& entry : doc.at("reminders")) {
            Record r;
            r.notification = FromJson(entry.at("notification"));
            r.dueEpochSeconds = entry.at("due").get<long long>();
            r.intervalSeconds = entry.value("interval", 0LL);
            // Without this key the record belongs to the game, so takeMissed() can still return
            // it.
            r.byTimer = entry.value("byTimer", false);
            records_[r.notification.id] = r;
        }
    } catch (const nlohmann::json::exception& e) {
        // Entries read before the error are dropped too, so a schedule is loaded whole or not at
        // all. The file itself stays until the next save().
        records_.clear();
        logLine(std::string("reminder schedule unreadable, starting without one: ") + e.what());
    }
}

void DesktopNotificationScheduler::save() const {
    // Created as an array so that an empty schedule is written as [].
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [id, r] : records_)
        list.push_back({{"notification", ToJson(r.notification)},
                        {"due", r.dueEpochSeconds},
                        {"interval", r.intervalSeconds},
                        {"byTimer", r.byTimer}});
    writeFileAtomically(path_, nlohmann::json{{"reminders", list}}.dump(1));
}

}  // namespace engine
