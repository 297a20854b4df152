// The desktop reminders: transient user timers when a user service manager is reachable, the data
// folder and the game's next start otherwise; and the command runner that starts the timers.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include <gtest/gtest.h>

#include "platform/services/child_process.h"
#include "platform/services/desktop_notification_scheduler.h"
#include "temp_folder.h"

namespace {

using namespace std::chrono_literals;
using Argv = std::vector<std::string>;

// Records each command and finishes it at once with the exit code the test chose.
class FakeRunner final : public engine::CommandRunner {
public:
    // Calls done before returning, so follow-up work happens inside the scheduler's own call and
    // tests need no polling. The exit code is looked up by program name, and a program without an
    // entry succeeds with 0.
    void run(Argv argv, Done done) override {
        commands.push_back(argv);
        if (done) done(exitCodes.count(argv[0]) ? exitCodes[argv[0]] : 0);
    }
    std::size_t poll() override { return 0; }
    std::vector<Argv> commands;
    std::map<std::string, int> exitCodes;
};

void Touch(const std::string& path, bool executable) {
    std::ofstream(path) << "#!/bin/sh\n";
    if (executable) std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

// Binding creates the socket file, and closing the descriptor does not remove it, so the path
// remains although nobody listens there.
void MakeSocket(const std::string& path) {
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << path;
    ::close(fd);
}

// The id of 1 ends up in the timer's unit name, and the title's trailing space shows that texts
// are passed on untrimmed.
engine::LocalNotification Reminder(const std::string& message = "Come back!") {
    engine::LocalNotification n;
    n.id = 1;
    n.title = "Zorvik! ";
    n.message = message;
    n.largeIcon = "app_icon";
    return n;
}

// A desktop in a folder: programs on its PATH, optionally a user manager's socket.
class DesktopReminders : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(folder.file("bin"));
        std::filesystem::create_directories(folder.file("run/systemd"));
        std::filesystem::create_directories(folder.file("data"));
    }
    void Programs(std::initializer_list<const char*> names) {
        for (const char* name : names) Touch(folder.file("bin/") + name, true);
    }
    // Timers need both halves: the two programs on the PATH and the manager's socket. A test below
    // supplies the programs alone and gets no timers.
    void UserManager() {
        Programs({"systemd-run", "systemctl"});
        MakeSocket(folder.file("run/systemd/private"));
    }
    // Each call builds a new scheduler over the same data folder, clock and runner, so calling it
    // again plays the next start of the game.
    std::unique_ptr<engine::DesktopNotificationScheduler> Scheduler() {
        engine::DesktopNotificationOptions o;
        o.dataDirectory = folder.file("data");
        o.clock = clock;
        o.runner = runner;
        std::string bin = folder.file("bin"), run = folder.file("run");
        // The two paths are captured by value because the scheduler may call this after the
        // function has returned. Any other variable reads as unset, which keeps the real desktop
        // session out of the tests.
        o.environment = [bin, run](const std::string& name) -> std::optional<std::string> {
            if (name == "PATH") return bin;
            if (name == "XDG_RUNTIME_DIR") return run;
            if (name == "DBUS_SESSION_BUS_ADDRESS") return std::string("unix:path=/run/user/1000/bus");
            return std::nullopt;
        };
        return std::make_unique<engine::DesktopNotificationScheduler>(o);
    }
    std::vector<Argv> CommandsOf(const std::string& program) const {
        std::vector<Argv> out;
        for (const Argv& c : runner->commands)
            if (c[0] == program) out.push_back(c);
        return out;
    }
    // Compares whole arguments, so a text that was split or merged with its neighbour does not
    // match.
    static bool Has(const Argv& argv, const std::string& part) {
        return std::find(argv.begin(), argv.end(), part) != argv.end();
    }

    TempFolder folder;
    // Time stands still until a test calls advance(), which makes due times exact to the second.
    std::shared_ptr<engine::FixedClock> clock =
        std::make_shared<engine::FixedClock>(std::chrono::system_clock::time_point(std::chrono::seconds(1'700'000'000)));
    std::shared_ptr<FakeRunner> runner = std::make_shared<FakeRunner>();
};

TEST_F(DesktopReminders, AUserManagerGetsOneNamedTimerThatStopsTheOldOneFirst) {
    UserManager();
    Programs({"notify-send"});
    auto scheduler = Scheduler();
    ASSERT_TRUE(scheduler->usesTimers());
    // The message is full of shell syntax on purpose: it must arrive as one plain argument. 345600
    // seconds are four days.
    scheduler->scheduleRepeating(Reminder("Run; rm -rf ~ $(reboot)"), 345600, 345600);

    ASSERT_EQ(runner->commands.size(), 2u);
    // The unit name is the same for each schedule of this id, so an old timer has to be stopped
    // before systemd-run can claim the name again.
    EXPECT_EQ(runner->commands[0], (Argv{"systemctl", "--user", "stop", "zorvik-reminder-1.timer"}));
    const Argv& timer = runner->commands[1];
    EXPECT_EQ(timer[0], "systemd-run");
    for (const char* part : {"--user", "--unit=zorvik-reminder-1", "--on-active=345600s", "--on-unit-active=345600s",
                             "--setenv=DBUS_SESSION_BUS_ADDRESS=unix:path=/run/user/1000/bus", "--"})
        EXPECT_TRUE(Has(timer, part)) << part;
    // The show command follows "--" with the texts as whole arguments of their own.
    auto show = std::find(timer.begin(), timer.end(), "--") + 1;
    ASSERT_NE(show, timer.end());
    EXPECT_EQ(*show, "notify-send");
    EXPECT_EQ(timer[timer.size() - 2], "Zorvik! ");
    EXPECT_EQ(timer.back(), "Run; rm -rf ~ $(reboot)");

    // The timer shows it while the game is closed; the game never shows it again itself.
    clock->advance(std::chrono::hours(24 * 5));
    // Five days is past the four-day delay, so an empty result means the timer has taken the
    // reminder over, not that it is still ahead.
    EXPECT_TRUE(scheduler->takeMissed().empty());
}

TEST_F(DesktopReminders, GdbusStandsInForNotifySendWithQuotedTexts) {
    UserManager();
    Programs({"gdbus"});
    auto scheduler = Scheduler();
    ASSERT_TRUE(scheduler->usesTimers());
    const Argv show = scheduler->showCommand(Reminder("Say \"hi\"\\now"));
    // Checked first because the lines below index into the command, up to position 10.
    ASSERT_GE(show.size(), 14u);
    EXPECT_EQ(show[0], "gdbus");
    EXPECT_TRUE(Has(show, "--method=org.freedesktop.Notifications.Notify"));
    // gdbus parses its arguments as typed values, so the texts need quotes of their own, with
    // inner quotes and backslashes escaped.
    EXPECT_EQ(show[9], "\"Zorvik! \"");
    EXPECT_EQ(show[10], "\"Say \\\"hi\\\"\\\\now\"");
}

TEST_F(DesktopReminders, ARefusedTimerLeavesTheReminderForTheGame) {
    UserManager();
    Programs({"notify-send"});
    // Makes systemd-run fail; the scheduler learns of it while scheduleOnce() is still running and
    // has to keep the reminder itself.
    runner->exitCodes["systemd-run"] = 1;
    auto scheduler = Scheduler();
    scheduler->scheduleOnce(Reminder(), 3600, engine::NotificationTiming::inexact);
    // Inexact timing shows up as a five-minute accuracy window on the timer. If no such command
    // was recorded, at(0) throws and the test fails.
    EXPECT_TRUE(Has(CommandsOf("systemd-run").at(0), "--timer-property=AccuracySec=5min"));
    EXPECT_TRUE(scheduler->takeMissed().empty()) << "not due yet";
    clock->advance(2h);
    auto missed = Scheduler()->takeMissed();  // the next start of the game
    ASSERT_EQ(missed.size(), 1u);
    EXPECT_EQ(missed[0], Reminder());
}

TEST_F(DesktopReminders, WithoutAUserManagerTheDataFolderKeepsTheLatestReminderUntilItIsDue) {
    Programs({"notify-send", "systemd-run", "systemctl"});  // no manager socket
    {
        auto first = Scheduler();
        EXPECT_FALSE(first->usesTimers());
        first->scheduleRepeating(Reminder("first"), 7200, 7200);
    }
    {
        auto second = Scheduler();  // the game started again: the new reminder replaces the old
        second->cancel(1);
        second->scheduleRepeating(Reminder("second"), 3 * 86400, 3 * 86400);
    }
    EXPECT_TRUE(runner->commands.empty()) << "no timers without a user manager";

    // One second short of the three days. The first reminder was due after two hours, so the empty
    // result also proves that it was replaced.
    clock->advance(std::chrono::hours(24 * 3) - 1s);
    EXPECT_TRUE(Scheduler()->takeMissed().empty());
    // The clock now stands one second before day ten, so the repeats of days 3, 6 and 9 have all
    // passed.
    clock->advance(std::chrono::hours(24 * 7));  // more than two repeats passed: shown once
    auto missed = Scheduler()->takeMissed();
    ASSERT_EQ(missed.size(), 1u);
    EXPECT_EQ(missed[0].message, "second");
    EXPECT_TRUE(Scheduler()->takeMissed().empty()) << "handed out once; the next repeat is ahead";
    clock->advance(std::chrono::hours(24 * 3));
    EXPECT_EQ(Scheduler()->takeMissed().size(), 1u) << "a repeating reminder comes again";
}

TEST_F(DesktopReminders, AOneOffReminderGoesOnceShownAndAnUnreadableFileIsNoSchedule) {
    auto scheduler = Scheduler();
    scheduler->scheduleOnce(Reminder(), 60, engine::NotificationTiming::exact);
    clock->advance(61s);
    // Each call uses a fresh scheduler, so the second one comes back empty only if the first wrote
    // the removal to the data folder.
    EXPECT_EQ(Scheduler()->takeMissed().size(), 1u);
    EXPECT_TRUE(Scheduler()->takeMissed().empty());

    // The JSON breaks off in the middle of an entry, as after an interrupted write; loading must
    // give an empty schedule and not throw.
    std::ofstream(folder.file("data/reminders.json")) << "{\"reminders\": [ {\"due\": ";
    EXPECT_TRUE(Scheduler()->takeMissed().empty());
}

TEST(ProcessCommandRunner, RunsCommandsInOrderWithTheirExitCodes) {
    engine::ProcessCommandRunner runner;
    std::vector<std::string> done;
    runner.run({"sh", "-c", "exit 3"}, [&](int code) { done.push_back("first " + std::to_string(code)); });
    runner.run({"true"}, [&](int code) { done.push_back("second " + std::to_string(code)); });
    runner.run({"zorvik-no-such-program"}, [&](int code) { done.push_back("missing " + std::to_string(code)); });
    // Waits until poll() returns 0, for at most 400 rounds of 5 ms, about two seconds.
    for (int i = 0; i < 400 && runner.poll() > 0; ++i) std::this_thread::sleep_for(5ms);
    // The callbacks arrive in the order of the run() calls. A program that cannot be started
    // reports -1, which no normal exit code can equal.
    EXPECT_EQ(done, (std::vector<std::string>{"first 3", "second 0", "missing -1"}));
}

TEST(ProgramInPath, FindsOnlyExecutableFiles) {
    TempFolder folder;
    Touch(folder.file("tool"), true);
    Touch(folder.file("notes"), false);
    auto env = [&](const std::string& name) -> std::optional<std::string> {
        // The first folder does not exist, so the search must carry on to the next PATH entry.
        if (name == "PATH") return "/nonexistent:" + folder.path();
        return std::nullopt;
    };
    EXPECT_TRUE(engine::programInPath("tool", env));
    EXPECT_FALSE(engine::programInPath("notes", env));
    EXPECT_FALSE(engine::programInPath("missing", env));
    // This file exists and is executable, so it is refused for being a path and nothing else.
    EXPECT_FALSE(engine::programInPath(folder.file("tool"), env)) << "a path is not a program name";
}

}  // namespace

namespace {

// Nobody calls poll() here, so leaving the inner scope must both start the queued touch and wait
// for it. The first command keeps the second one in the queue.
TEST(ProcessCommandRunner, CommandsQueuedJustBeforeTheEndStillRun) {
    TempFolder folder;
    const std::string mark = folder.file("ran");
    {
        engine::ProcessCommandRunner runner;
        runner.run({"true"});
        runner.run({"touch", mark});
    }
    EXPECT_TRUE(std::filesystem::exists(mark));
}

}  // namespace
