/*
 * Checks the facts a program asks of its device: language, stable id, local time, opening web
 * addresses and the request to quit. SystemDeviceFacts is steered through its options (data
 * folder, environment lookup, clock, opener program), and the functions for language, id and
 * addresses are also tested directly. The time zone is process-wide state instead, so TimeZone
 * swaps it for a block and restores it. Opening an address starts a separate program, so those
 * tests wait before they read what it wrote.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "log_capture.h"
#include "platform/services/atomic_file.h"
#include "platform/services/device_id.h"
#include "platform/services/fake_device_facts.h"
#include "platform/services/system_device_facts.h"
#include "platform/services/system_language.h"
#include "platform/services/url_launcher.h"
#include "temp_folder.h"

using namespace engine;
using namespace std::chrono;

namespace {

EnvironmentLookup fakeEnvironment(std::map<std::string, std::string> values) {
    // A missing name gives nullopt, which is distinct from a variable set to an empty string; the
    // cases below use both.
    return [values](const std::string& name) -> std::optional<std::string> {
        auto found = values.find(name);
        if (found == values.end()) return std::nullopt;
        return found->second;
    };
}

// Sets TZ for one test and puts the old value back.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        // Copied into a string because the pointer from getenv may not survive the setenv that
        // follows.
        if (const char* old = std::getenv("TZ")) previous_ = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    // A variable that was unset is removed again, not set to "", since an empty TZ means UTC and
    // not the system's zone. tzset then makes the C library read the restored value.
    ~TimeZone() {
        if (previous_)
            ::setenv("TZ", previous_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    // Empty when TZ was not set before.
    std::optional<std::string> previous_;
};

TEST(SystemLanguage, TakesTheFirstVariableThatNamesALanguage) {
    struct Case {
        std::map<std::string, std::string> environment;
        std::string expected;
    };
    // The order is LANGUAGE, LC_ALL, LC_MESSAGES, LANG. Empty values and the C and POSIX locales
    // name no language and are passed over: with LC_ALL "C", LC_MESSAGES "pt_BR.UTF-8@euro" gives
    // "pt". Of a list such as "cs_CZ:en_US" the first entry counts.
    const std::vector<Case> cases = {
        {{{"LANG", "ru_RU.UTF-8"}}, "ru"},
        {{{"LANGUAGE", "cs_CZ:en_US"}, {"LANG", "de_DE.UTF-8"}}, "cs"},
        {{{"LANGUAGE", ""}, {"LC_ALL", "fr_FR.UTF-8"}, {"LANG", "de_DE"}}, "fr"},
        {{{"LC_ALL", "C"}, {"LC_MESSAGES", "pt_BR.UTF-8@euro"}, {"LANG", "de_DE"}}, "pt"},
        {{{"LANG", "sr@latin"}}, "sr"},
        {{{"LANG", "EN_us"}}, "en"},
        {{{"LANG", "C.UTF-8"}}, ""},
        {{{"LC_ALL", "POSIX"}}, ""},
        {{{"LANG", "../../etc"}}, ""},
        {{}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(languageFromEnvironment(fakeEnvironment(c.environment)), c.expected);

    SystemDeviceFactsOptions options;
    options.dataDirectory = "/nonexistent";
    options.environment = fakeEnvironment({{"LANG", "ja_JP.UTF-8"}});
    EXPECT_EQ(SystemDeviceFacts(options).systemLanguage(), "ja");
}

TEST(DeviceId, IsRandomStoredOnceAndKeptAcrossStarts) {
    TempFolder folder;
    LogCapture log;
    SystemDeviceFactsOptions options;
    options.dataDirectory = folder.file("data");
    // Each temporary object stands for one start of the program, so the second one must find the
    // id the first one stored.
    std::string first = SystemDeviceFacts(options).stableDeviceId();
    EXPECT_TRUE(isDeviceId(first)) << first;
    EXPECT_EQ(SystemDeviceFacts(options).stableDeviceId(), first);
    EXPECT_EQ(readWholeFile(folder.file("data/device-id")), first + "\n");

    TempFolder other;
    // A different folder gives a different id on the same machine, so the id is not derived from
    // the hardware.
    EXPECT_NE(loadOrCreateDeviceId(other.path()), first);
}

TEST(DeviceId, DamagedFileIsReplacedByANewStoredId) {
    TempFolder folder;
    LogCapture log;
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // id is loaded.
    std::ofstream(folder.file("device-id")) << "not-hex!";
    std::string id = loadOrCreateDeviceId(folder.path());
    EXPECT_TRUE(isDeviceId(id));
    EXPECT_EQ(loadOrCreateDeviceId(folder.path()), id);
    // One message for the two loads together.
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(DeviceId, StaysTheSameForTheRunEvenWhenItCannotBeStored) {
    TempFolder folder;
    LogCapture log;
    // A plain file in the folder's place makes storing fail whatever rights the test runs with.
    std::ofstream(folder.file("blocked")) << "a file where the folder should be";
    SystemDeviceFactsOptions options;
    options.dataDirectory = folder.file("blocked");
    SystemDeviceFacts facts(options);
    std::string id = facts.stableDeviceId();
    EXPECT_TRUE(isDeviceId(id));
    // The same object is asked again, since there is no stored file from which another could read
    // the id.
    EXPECT_EQ(facts.stableDeviceId(), id);
    EXPECT_FALSE(log.lines.empty());
}

TEST(LocalNow, FollowsTheInjectedClockInTheLocalTimeZone) {
    // Two seconds before midnight on a leap day: advancing by 3 s crosses minute, hour, day and
    // month at once, to 00:00:01 on 1 March.
    auto clock = std::make_shared<FixedClock>(sys_days{year{2024} / February / 29} + hours{23} +
                                              minutes{59} + seconds{58});
    SystemDeviceFactsOptions options;
    options.dataDirectory = "/nonexistent";
    options.clock = clock;
    SystemDeviceFacts facts(options);
    {
        // The last field is the weekday counted from Sunday as 0, so Thursday is 4 and the Friday
        // after it is 5.
        TimeZone utc("UTC0");
        EXPECT_EQ(facts.localNow(), (LocalDateTime{2024, 2, 29, 23, 59, 58, 4}));  // a Thursday
        clock->advance(seconds{3});
        EXPECT_EQ(facts.localNow(), (LocalDateTime{2024, 3, 1, 0, 0, 1, 5}));
    }
    {
        // POSIX zone strings count westward, so "JST-9" is nine hours ahead of UTC and 00:00:01
        // becomes 09:00:01. The facts object was built before either zone was set, so the zone
        // must be read at each call.
        TimeZone tokyo("JST-9");
        EXPECT_EQ(facts.localNow(), (LocalDateTime{2024, 3, 1, 9, 0, 1, 5}));
    }
}

TEST(WebAddress, OnlyHttpAndHttpsWithoutSpacesAreAccepted) {
    for (const char* good : {"http://example.test", "https://example.test/p?q=1&r=a;b", "HTTPS://X.test/"})
        EXPECT_TRUE(isWebAddress(good)) << good;
    // Besides other schemes, this covers a missing host, a space, a line break, and a leading "-"
    // that an opener could take for an option.
    for (const char* bad : {"", "http://", "file:///etc/passwd", "javascript:alert(1)", "ftp://x.test",
                            "https://a b.test", "https://x.test/\n--help", "-https://x.test", "xdg-open"})
        EXPECT_FALSE(isWebAddress(bad)) << bad;
}

class UrlLauncherTest : public ::testing::Test {
protected:
    void SetUp() override {
        opener = folder.file("fake-opener");
        // The fake opener writes its argument count and first argument to opened.txt beside
        // itself. The stream is closed by the end of the statement, which matters because Linux
        // refuses to execute a file that is still open for writing.
        std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$(dirname \"$0\")/opened.txt\"\n";
        ::chmod(opener.c_str(), 0755);
    }
    // Waits until reap reports no opener left, for at most 500 x 10 ms = 5 s.
    void waitForOpeners(UrlLauncher& launcher) {
        for (int i = 0; i < 500 && launcher.reap() > 0; ++i) std::this_thread::sleep_for(milliseconds(10));
    }
    TempFolder folder;
    LogCapture log;
    std::string opener;
};

TEST_F(UrlLauncherTest, PassesTheAddressAsOneArgumentWithoutAShell) {
    // A shell would expand or split this text and run the touch commands; passed directly, it
    // stays one argument, hence the "1" expected below.
    const std::string url = "https://example.test/a?b=1&c=$(touch${IFS}pwned);touch`pwned2`'\"|x";
    UrlLauncher launcher(opener);
    ASSERT_TRUE(launcher.open(url));
    waitForOpeners(launcher);
    EXPECT_EQ(readWholeFile(folder.file("opened.txt")), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists(folder.file("pwned")));
    // A relative name in a touch command would land in the working directory, so that is checked
    // as well as the temporary folder.
    EXPECT_FALSE(std::filesystem::exists("pwned"));
    EXPECT_FALSE(std::filesystem::exists("pwned2"));
}

TEST_F(UrlLauncherTest, RefusesOtherSchemesAndReportsAMissingOpener) {
    UrlLauncher launcher(opener);
    EXPECT_FALSE(launcher.open("file:///etc/passwd"));
    EXPECT_FALSE(std::filesystem::exists(folder.file("opened.txt")));

    UrlLauncher missing(folder.file("no-such-opener"));
    // Drops whatever the refusal above logged, so that the count covers only the missing opener.
    log.lines.clear();
    EXPECT_FALSE(missing.open("https://example.test"));
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(UrlLauncherTest, SystemFactsOpenThroughTheConfiguredOpenerAndRecordQuit) {
    SystemDeviceFactsOptions options;
    options.dataDirectory = folder.path();
    options.urlOpener = opener;
    SystemDeviceFacts facts(options);
    EXPECT_FALSE(facts.openUrl("mailto:a@b.test"));
    ASSERT_TRUE(facts.openUrl("https://privacy.example.test/policy"));
    const std::string expected = "1\nhttps://privacy.example.test/policy\n";
    // Compares the whole content, not just the file's existence, because the opener may have
    // created the file without having finished writing it.
    for (int i = 0; i < 500 && readWholeFile(folder.file("opened.txt")) != expected; ++i)
        std::this_thread::sleep_for(milliseconds(10));
    EXPECT_EQ(readWholeFile(folder.file("opened.txt")), expected);

    EXPECT_FALSE(facts.quitRequested());
    // The request is only recorded; the process runs on, and it is for the caller to ask
    // quitRequested.
    facts.requestQuit();
    EXPECT_TRUE(facts.quitRequested());
}

TEST(FakeDeviceFacts, AnswersWhatTheTestSetsAndRecordsRequests) {
    FakeDeviceFacts facts;
    facts.setDeviceId("abcde");
    facts.setSystemLanguage("cs");
    facts.setLocalNow({2030, 12, 31, 23, 59, 59, 2});
    EXPECT_EQ(facts.stableDeviceId(), "abcde");
    EXPECT_EQ(facts.systemLanguage(), "cs");
    EXPECT_EQ(facts.localNow().year, 2030);
    EXPECT_TRUE(facts.openUrl("https://a.test"));
    EXPECT_FALSE(facts.openUrl("file:///x"));
    // The refused address leaves no entry.
    EXPECT_EQ(facts.openedUrls(), std::vector<std::string>{"https://a.test"});
    facts.requestQuit();
    EXPECT_TRUE(facts.quitRequested());
}

}  // namespace
