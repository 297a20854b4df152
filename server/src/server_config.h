#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace score_server {

struct ServerConfig {
    std::string host = "127.0.0.1";
    unsigned short port = 8080;
    std::filesystem::path dataDir;    // SQLite file and generated hash key live here
    std::string dbUrl;                // postgresql://… instead of the SQLite file
    std::filesystem::path hashKeyFile;
    int threads = 0;                  // 0: one per core
    double ratePerSecond = 2000;      // per client address; 0 turns the limit off
    double rateBurst = 5000;
    bool rankingCache = true;
    long long seedPlayers = -1;       // >= 0: fill the store with generated players and exit
    std::filesystem::path socialSeed; // accounts and friendships to add to the social network at start
    bool help = false;
};

// Reads the command line; empty optional with `error` set when it is wrong.
std::optional<ServerConfig> ParseCommandLine(int argc, char** argv, std::string* error);
std::string UsageText();

}  // namespace score_server
