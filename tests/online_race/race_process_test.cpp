// The programs themselves: two headless racing autopilots against one zorvik-server.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include <nlohmann/json.hpp>

#include "raw_http.h"
#include "server_process.h"

namespace race_test {
namespace {

// Trailing newlines are stripped first, otherwise the cut would fall after the final one and
// return an empty string. "a\nb\n" becomes "a\nb" and gives "b"; text with no newline comes back
// whole, and empty text stays empty.
std::string LastLine(std::string s) {
    while (!s.empty() && s.back() == '\n') s.pop_back();
    const auto cut = s.rfind('\n');
    return cut == std::string::npos ? s : s.substr(cut + 1);
}

TEST(RaceProcess, TwoRacingAutopilotsEndWithAWinAndALossThatReachTheRaceRanking) {
    // The process id keeps two runs at the same time apart. Ids are reused, so whatever an earlier
    // run left under this name is removed before the directories are made.
    const auto root = std::filesystem::temp_directory_path() / ("zorvik-race-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "server");
    server_test::ServerProcess server({"--listen", "127.0.0.1:0", "--data", (root / "server").string(), "--threads", "2"});
    const std::string base = "http://127.0.0.1:" + std::to_string(server.port());

    // Both games are started before either pipe is read. Reading the first to its end inside the
    // starting loop would let it finish before its rival existed.
    std::array<FILE*, 2> pipes{};
    for (int i = 0; i < 2; ++i) {
        // Each game gets its own seed (1 and 2) and its own data directory, so they are separate
        // players. Only stderr goes to the log file; stdout stays on the pipe, where the result
        // line is expected.
        const std::string command = std::string(ZORVIK_BINARY_DIR) +
                                    "/src/zorvik --headless --autopilot --race --seconds 70 --seed " + std::to_string(i + 1) +
                                    " --server " + base + " --data " + (root / std::to_string(i)).string() + " 2>" +
                                    (root / ("player" + std::to_string(i) + ".log")).string();
        pipes[i] = popen(command.c_str(), "r");
        ASSERT_NE(pipes[i], nullptr);
    }
    std::array<nlohmann::json, 2> lines;
    for (int i = 0; i < 2; ++i) {
        std::string out;
        std::array<char, 4096> buffer{};
        while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipes[i])) out += buffer.data();
        // pclose waits for the game to exit and returns its status, so a crash or a non-zero exit
        // shows here along with what was printed.
        EXPECT_EQ(pclose(pipes[i]), 0) << out;
        // With exceptions turned off, text that is not JSON gives a discarded value, which the
        // next check turns into a failure that shows the raw output.
        lines[i] = nlohmann::json::parse(LastLine(out), nullptr, false);
        ASSERT_FALSE(lines[i].is_discarded()) << out;
    }
    int wins = 0, losses = 0;
    for (const auto& line : lines) {
        EXPECT_GE(line["races"].get<int>(), 1) << line.dump();
        // Every race counted must have ended one way or the other; one left undecided would make
        // the sum fall short.
        EXPECT_EQ(line["race_wins"].get<int>() + line["race_losses"].get<int>(), line["races"].get<int>());
        wins += line["race_wins"].get<int>();
        losses += line["race_losses"].get<int>();
    }
    EXPECT_GE(wins, 1);
    EXPECT_GE(losses, 1);

    // Both players' counts came with their next score post.
    const std::string ranking =
        server_test::PostOnce(server.port(), "/GetDataMultiplayerKV.php", "table=useKorvane&limit=30").body;
    // Counts lines whether or not the last one ends in a newline: "a\nb" is 1 + 1 and "a\nb\n" is
    // 2 + 0, both 2. An empty body counts 0. One row per player is expected.
    EXPECT_EQ(std::count(ranking.begin(), ranking.end(), '\n') + (ranking.empty() || ranking.back() == '\n' ? 0 : 1), 2)
        << ranking;
    // This has to come before the directory is removed, since the logs are inside it.
    if (HasFailure()) {
        // What each game said of its room (connected, joined, left, won, lost) tells where a race went wrong.
        for (int i = 0; i < 2; ++i) {
            std::ifstream log(root / ("player" + std::to_string(i) + ".log"));
            std::cerr << "--- player " << i << " ---\n" << log.rdbuf() << "\n";
        }
    }
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace race_test
