#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace score_server {

struct ServerConfig {
    std::string host = "127.0.0.1";
    unsigned short port = 8080;
    std::filesystem::path dataDir;    // SQLite file and generated hash key live here
    std::string dbUrl;                // postgresql://… instead of the SQLite file
    std::filesystem::path hashKeyFile;
    int threads = 0;                  // 0: one per core
    // Per client address: far above what one player sends (a few requests a minute, a dozen at
    // once on the rankings page), far below any flood. 0 turns the limit off.
    double ratePerSecond = 100;
    double rateBurst = 400;
    bool rankingCache = true;
    int maxConnections = 10000;       // lowered at start to what the file-descriptor limit allows
    double requestTimeout = 5;        // seconds for a request's header, then again for its body
    double idleTimeout = 30;          // seconds a kept-alive connection may wait for its next request
    double postDeadline = 10;         // seconds a post may wait for the writer (a read for its thread) before "try again"
    double drainTimeout = 10;         // seconds SIGTERM waits for queued work and open replies
    int readThreads = 0;              // threads (and store connections) for reads; 0: as many as I/O threads
    std::vector<std::string> trustedProxies;  // peers whose X-Forwarded-For or PROXY line is believed
    bool proxyProtocol = false;       // trusted proxies send a PROXY v1 line first
    std::string accessLog;            // file, "-" for standard output, empty for none
    long long seedPlayers = -1;       // >= 0: fill the store with generated players and exit
    std::filesystem::path socialSeed; // accounts and friendships to add to the social network at start
    std::filesystem::path webDir;     // the browser build's folder to serve; empty: none
    std::vector<std::string> corsOrigins;  // other origins whose pages may read the replies
    bool help = false;
};

// Reads the command line; empty optional with `error` set when it is wrong. `--config FILE` reads
// flags from a file (one "name = value" a line, names without the dashes) at that place; later
// flags win over earlier ones. `warning` (may be null) receives advice that does not stop the start.
std::optional<ServerConfig> ParseCommandLine(int argc, char** argv, std::string* error, std::string* warning = nullptr);
std::string UsageText();

}  // namespace score_server
