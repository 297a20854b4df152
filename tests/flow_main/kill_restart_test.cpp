// The program killed with SIGKILL at a hundred moments of boot and play: every restart finds a profile
// that passes its own checks, and the start counter it keeps never goes back.
#include <csignal>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/services/atomic_file.h"
#include "platform/services/preference_file_format.h"

namespace {

namespace fs = std::filesystem;

pid_t StartGame(const fs::path& data, int seed) {
    const std::string program = std::string(ZORVIK_BINARY_DIR) + "/src/zorvik";
    std::vector<std::string> args = {program, "--headless", "--autopilot", "--seconds", "100000", "--seed",
                                     std::to_string(seed), "--server", "http://127.0.0.1:9", "--data",
                                     data.string()};
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    return pid;
}

// The start counter of the stored profile, or -1 when there is no profile yet. Fails the test when the
// file does not pass its checksum: a flush is all or nothing.
int StoredStarts(const fs::path& data) {
    const fs::path file = data / "preferences.dat";
    if (!fs::exists(file)) return -1;
    std::optional<std::string> text = engine::readWholeFile(file.string());
    EXPECT_TRUE(text.has_value());
    if (!text) return -1;
    engine::DecodedPreferences decoded = engine::decodePreferences(*text);
    EXPECT_TRUE(decoded.entries && !decoded.salvaged) << decoded.problem;
    if (!decoded.entries) return -1;
    auto it = decoded.entries->find("SaveTotalUseGame");
    if (it == decoded.entries->end()) return 0;
    const int* starts = std::get_if<int>(&it->second);
    return starts ? *starts : 0;
}

TEST(ZorvikProgram, KilledAtAHundredMomentsItAlwaysRestartsOnASoundProfile) {
    const fs::path data = fs::temp_directory_path() / ("zorvik-kill9-" + std::to_string(::getpid()));
    fs::remove_all(data);
    std::mt19937 random(20261225);
    std::uniform_int_distribution<int> delayMs(10, 700);
    int starts = -1;
    for (int moment = 0; moment < 100; ++moment) {
        SCOPED_TRACE("moment " + std::to_string(moment));
        const pid_t pid = StartGame(data, moment + 1);
        ASSERT_GT(pid, 0);
        // Every other moment falls in play: after this start was counted, however long boot took.
        if (moment % 2 == 1) {
            for (int i = 0; i < 4000 && StoredStarts(data) <= starts; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        const int now = StoredStarts(data);
        EXPECT_GE(now, starts) << "a start once counted is never lost";
        EXPECT_LE(now, moment + 1);
        starts = std::max(starts, now);
        EXPECT_FALSE(fs::exists(data / "preferences.dat.corrupt"));
    }
    EXPECT_GE(starts, 50) << "half the kills came after the start was counted";
    fs::remove_all(data);
}

}  // namespace
