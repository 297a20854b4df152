#include "server_config.h"

#include <charconv>
#include <string_view>

namespace score_server {
namespace {

template <typename Number>
bool ParseNumber(std::string_view text, Number* out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), *out);
    return ec == std::errc() && end == text.data() + text.size();
}

bool ParseListen(std::string_view text, ServerConfig* config) {
    size_t colon = text.rfind(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    std::string_view host = text.substr(0, colon);
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    config->host = std::string(host);
    return ParseNumber(text.substr(colon + 1), &config->port);
}

bool IsPostgresUrl(std::string_view url) { return url.starts_with("postgresql://") || url.starts_with("postgres://"); }

}  // namespace

std::string UsageText() {
    return "usage: zorvik-server --listen HOST:PORT (--data DIR | --db postgresql://...) [options]\n"
           "  --listen HOST:PORT     address to serve on (port 0 picks a free one)\n"
           "  --data DIR             folder for the SQLite file scores.db and the generated hash.key\n"
           "  --db URL               PostgreSQL connection URL instead of the SQLite file\n"
           "                         (--data is then optional)\n"
           "  --hash-key-file PATH   key for hashing device ids (at least 32 bytes); default DIR/hash.key,\n"
           "                         required with --db: give every server on one database the same file\n"
           "  --threads N            I/O threads (default: one per core)\n"
           "  --rate-limit N         requests per second per client address (default 2000, 0 = off)\n"
           "  --rate-burst N         requests a client may send at once (default 5000)\n"
           "  --no-cache             read every ranking from the store\n"
           "  --seed-players N       fill the store with N generated players, then exit\n"
           "                         (for load tests; rankings are unindexed while it runs)\n"
           "  --social-seed FILE     add the social network accounts and friendships of a JSON file\n"
           "  --help                 this text\n";
}

std::optional<ServerConfig> ParseCommandLine(int argc, char** argv, std::string* error) {
    ServerConfig config;
    for (int i = 1; i < argc; ++i) {
        std::string_view flag = argv[i];
        auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string_view(argv[++i]);
        };
        bool ok = true;
        if (flag == "--help" || flag == "-h") {
            config.help = true;
            return config;
        } else if (flag == "--no-cache") {
            config.rankingCache = false;
        } else if (auto v = (flag.starts_with("--") ? value() : std::nullopt)) {
            if (flag == "--listen") ok = ParseListen(*v, &config);
            else if (flag == "--data") config.dataDir = std::string(*v);
            else if (flag == "--db") ok = IsPostgresUrl(*v), config.dbUrl = std::string(*v);
            else if (flag == "--hash-key-file") config.hashKeyFile = std::string(*v);
            else if (flag == "--threads") ok = ParseNumber(*v, &config.threads) && config.threads >= 0;
            else if (flag == "--rate-limit") ok = ParseNumber(*v, &config.ratePerSecond) && config.ratePerSecond >= 0;
            else if (flag == "--rate-burst") ok = ParseNumber(*v, &config.rateBurst) && config.rateBurst >= 1;
            else if (flag == "--social-seed") config.socialSeed = std::string(*v);
            else if (flag == "--seed-players") ok = ParseNumber(*v, &config.seedPlayers) && config.seedPlayers >= 0;
            else {
                *error = "unknown flag " + std::string(flag);
                return std::nullopt;
            }
        } else {
            *error = flag.starts_with("--") ? "missing value for " + std::string(flag) : "unexpected argument " + std::string(flag);
            return std::nullopt;
        }
        if (!ok) {
            *error = "bad value for " + std::string(flag);
            return std::nullopt;
        }
    }
    if (config.dataDir.empty() && config.dbUrl.empty()) {
        *error = "give --data DIR or --db URL";
        return std::nullopt;
    }
    if (!config.dbUrl.empty() && config.hashKeyFile.empty()) {
        // A key generated per host would hash one device to a different player on each server.
        *error = "--db needs --hash-key-file: every server on one database must hash ids with the same key";
        return std::nullopt;
    }
    return config;
}

}  // namespace score_server
