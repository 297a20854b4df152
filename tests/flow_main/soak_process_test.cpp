// The program itself: a ten-minute headless autopilot session ends normally with its report line.
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/platform_services.h"
#include "platform/services/file_preference_store.h"
#include "platform/services/system_device_facts.h"
#include "state/modules.h"
#include "state/save_load_data.h"

namespace {

// Runs the built program as a child process and checks its exit status and the JSON report on the
// last line of its output. RunProgram collects the output, LastLine cuts out the report and Report
// parses it. The soak test first writes a profile past the tutorial, while the fresh one starts
// from a folder that does not exist. A status of -1 means that the process could not be started or
// waited for.
struct Finished {
    int status = -1;
    std::string out;
};

Finished RunProgram(const std::string& args) {
    // Error output is dropped, so only standard output is searched for the report.
    const std::string command = std::string(ZORVIK_BINARY_DIR) + "/src/zorvik " + args + " 2>/dev/null";
    Finished f;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return f;
    std::array<char, 4096> buffer{};
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) f.out += buffer.data();
    f.status = pclose(pipe);
    return f;
}

std::string LastLine(const std::string& out) {
    // Trailing newlines go first, or the text after the last one would be empty: "log\n{}\n"
    // becomes "log\n{}" and gives "{}". Output of a single line is returned whole.
    std::string s = out;
    while (!s.empty() && s.back() == '\n') s.pop_back();
    const auto cut = s.rfind('\n');
    return cut == std::string::npos ? s : s.substr(cut + 1);
}

// A profile in `folder` as the program keeps it, past the tutorial: written with the same device
// facts and preference file the program uses, so its scramble key matches.
void WriteProfilePastTutorial(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    engine::FilePreferenceStore store((folder / "preferences.dat").string());
    engine::SystemDeviceFactsOptions facts;
    facts.dataDirectory = folder.string();
    engine::SystemDeviceFacts device(facts);
    engine::services().preferences = &store;
    engine::services().device = &device;
    SaveLoadData::khoaBiMat.clear();
    Modules::LoadDataSave();
    Modules::gameGuide = "NO";
    Modules::SaveGameGuide();
    // Written out before the child process reads the file.
    store.flush();
    // The store and the device are locals of this function, so the global pointers to them are
    // cleared before they are destroyed.
    engine::services() = {};
}

nlohmann::json Report(const std::string& args, const std::filesystem::path& data) {
    Finished f = RunProgram(args + " --server http://127.0.0.1:9 --data " + data.string());
    EXPECT_EQ(f.status, 0) << f.out;
    // Parsing without exceptions turns bad output into a discarded value, which the callers check
    // before they read any key.
    return nlohmann::json::parse(LastLine(f.out), nullptr, false);
}

std::filesystem::path TempFolder(const std::string& name) {
    // The process id keeps test processes running side by side apart. Leftovers under the same
    // name are removed, and the folder itself is not created here.
    auto p = std::filesystem::temp_directory_path() / ("zorvik-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(p);
    return p;
}

TEST(ZorvikProgram, TenMinuteAutopilotSessionEndsWithItsReport) {
    const auto data = TempFolder("soak");
    WriteProfilePastTutorial(data);
    const nlohmann::json line = Report("--headless --autopilot --seconds 600 --seed 1", data);
    // Removed before the checks, so a failed ASSERT does not leave the folder behind.
    std::filesystem::remove_all(data);
    ASSERT_FALSE(line.is_discarded());
    for (const char* key : {"sim_seconds", "frames", "wall_ms", "frame_us_p50", "frame_us_p99", "runs", "crashes",
                            "revivals", "best_score", "coins", "peak_rss_mb"})
        EXPECT_TRUE(line.contains(key)) << key;
    EXPECT_NEAR(line["sim_seconds"].get<double>(), 600.0, 0.05);
    // 600 seconds at 60 frames each make 36000, whatever the real time taken.
    EXPECT_EQ(line["frames"].get<long long>(), 36000);
    EXPECT_GE(line["runs"].get<int>(), 1);
    EXPECT_GT(line["peak_rss_mb"].get<double>(), 0.0);
    EXPECT_LE(line["frame_us_p50"].get<double>(), line["frame_us_p99"].get<double>());
    EXPECT_GT(line["best_score"].get<long long>(), 1000) << "the street moved under real runs";
}

TEST(ZorvikProgram, AFreshProfileStartsWithTheTutorialRun) {
    const auto data = TempFolder("fresh");
    const nlohmann::json line = Report("--headless --autopilot --seconds 30 --seed 2", data);
    std::filesystem::remove_all(data);
    ASSERT_FALSE(line.is_discarded());
    // The run that begins with the tutorial is still the only one after 30 seconds, or 30 * 60 =
    // 1800 frames.
    EXPECT_EQ(line["runs"].get<int>(), 1);
    EXPECT_EQ(line["frames"].get<long long>(), 1800);
}

TEST(ZorvikProgram, BadOptionIsRefusedWithUsage) {
    Finished f = RunProgram("--seconds soon");
    EXPECT_NE(f.status, 0);
}

}  // namespace
