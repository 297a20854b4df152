#include "server_config.h"

#include "cors_policy.h"

#include <sys/stat.h>

#include <charconv>
#include <fstream>
#include <string_view>

#include "client_address.h"

namespace score_server {
namespace {

template <typename Number>
bool ParseNumber(std::string_view text, Number* out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), *out);
    return ec == std::errc() && end == text.data() + text.size();
}

bool ParseSeconds(std::string_view text, double* out) { return ParseNumber(text, out) && *out > 0 && *out <= 3600; }

bool ParseListen(std::string_view text, ServerConfig* config) {
    size_t colon = text.rfind(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    std::string_view host = text.substr(0, colon);
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    config->host = std::string(host);
    return ParseNumber(text.substr(colon + 1), &config->port);
}

bool IsPostgresUrl(std::string_view url) { return url.starts_with("postgresql://") || url.starts_with("postgres://"); }

// postgresql://user:secret@host/db or ...?password=secret
bool UrlHoldsPassword(std::string_view url) {
    if (url.find("password=") != std::string_view::npos) return true;
    size_t start = url.find("://");
    if (start == std::string_view::npos) return false;
    std::string_view rest = url.substr(start + 3);
    size_t at = rest.find('@');
    if (at == std::string_view::npos) return false;
    return rest.substr(0, std::min(at, rest.find('/'))).find(':') != std::string_view::npos;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\r')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

// The flags a config file holds, as they would be written on the command line.
bool ReadConfigFile(const std::string& path, std::vector<std::string>* args, std::string* error) {
    std::ifstream in(path);
    if (!in) {
        *error = "cannot read config file " + path;
        return false;
    }
    std::vector<std::string> found;
    bool password = false;
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        std::string_view line = Trim(text);
        if (line.empty() || line.front() == '#') continue;
        size_t equals = line.find('=');
        std::string_view name = Trim(line.substr(0, equals));
        if (name.empty() || name.starts_with("-") || name == "config") {
            *error = path + ":" + std::to_string(number) + ": expected name = value";
            return false;
        }
        found.push_back("--" + std::string(name));
        if (equals != std::string_view::npos) {
            std::string_view value = Trim(line.substr(equals + 1));
            found.emplace_back(value);
            if (name == "db" && UrlHoldsPassword(value)) password = true;
        }
    }
    struct stat info {};
    if (password && ::stat(path.c_str(), &info) == 0 && (info.st_mode & S_IROTH)) {
        *error = "config file " + path + " holds a database password but every user can read it (chmod o-r it)";
        return false;
    }
    args->insert(args->end(), found.begin(), found.end());
    return true;
}

}  // namespace

std::string UsageText() {
    return "usage: zorvik-server --listen HOST:PORT (--data DIR | --db postgresql://...) [options]\n"
           "  --config FILE          read flags from FILE, one \"name = value\" a line (names without\n"
           "                         the dashes; \"#\" starts a comment); keeps a database password out\n"
           "                         of the process list, and must then be readable by its owner only\n"
           "  --listen HOST:PORT     address to serve on (port 0 picks a free one)\n"
           "  --data DIR             folder for the SQLite file scores.db and the generated hash.key\n"
           "  --db URL               PostgreSQL connection URL instead of the SQLite file\n"
           "                         (--data is then optional)\n"
           "  --hash-key-file PATH   key for hashing device ids (at least 32 bytes); default DIR/hash.key,\n"
           "                         required with --db: give every server on one database the same file\n"
           "  --threads N            I/O threads (default: one per core)\n"
           "  --read-threads N       threads and store connections for reads (default: as many as --threads)\n"
           "  --rate-limit N         requests per second per client address (default 100, 0 = off)\n"
           "  --rate-burst N         requests a client may send at once (default 400)\n"
           "  --trusted-proxy ADDR   a proxy in front of this server (repeatable): its X-Forwarded-For\n"
           "                         names the client that the rate limit and access log count\n"
           "  --proxy-protocol       trusted proxies open connections with a PROXY v1 line instead\n"
           "  --max-connections N    open client connections at most (default 10000)\n"
           "  --request-timeout S    seconds for a request's header and again for its body (default 5)\n"
           "  --idle-timeout S       seconds a kept-alive connection may wait (default 30)\n"
           "  --post-deadline S      seconds a post may wait for the writer, or a request for a read (default 10)\n"
           "  --drain-timeout S      seconds a stop waits for queued work and replies (default 10)\n"
           "  --access-log PATH      append one line per request to PATH (\"-\": standard output)\n"
           "  --no-cache             read every ranking from the store\n"
           "  --seed-players N       fill the store with N generated players, then exit\n"
           "                         (for load tests; rankings are unindexed while it runs)\n"
           "  --social-seed FILE     add the social network accounts and friendships of a JSON file\n"
           "  --web DIR              also serve the browser build in DIR (scripts/build-web.sh)\n"
           "  --cors-origin ORIGIN   let pages from ORIGIN (e.g. https://play.example.org) read the\n"
           "                         replies; repeat for more; none by default\n"
           "  --help                 this text\n"
           "paths beside the game's: GET /health (200 when the store answers, else 503), GET /metrics\n";
}

std::optional<ServerConfig> ParseCommandLine(int argc, char** argv, std::string* error, std::string* warning) {
    std::vector<std::string> args;
    bool dbOnCommandLine = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view flag = argv[i];
        if (flag == "--config") {
            if (i + 1 >= argc) {
                *error = "missing value for --config";
                return std::nullopt;
            }
            if (!ReadConfigFile(argv[++i], &args, error)) return std::nullopt;
            continue;
        }
        if (flag == "--db" && i + 1 < argc && UrlHoldsPassword(argv[i + 1])) dbOnCommandLine = true;
        args.emplace_back(flag);
    }

    ServerConfig config;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string_view flag = args[i];
        auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= args.size()) return std::nullopt;
            return std::string_view(args[++i]);
        };
        bool ok = true;
        if (flag == "--help" || flag == "-h") {
            config.help = true;
            return config;
        } else if (flag == "--no-cache") {
            config.rankingCache = false;
        } else if (flag == "--proxy-protocol") {
            config.proxyProtocol = true;
        } else if (auto v = (flag.starts_with("--") ? value() : std::nullopt)) {
            if (flag == "--listen") ok = ParseListen(*v, &config);
            else if (flag == "--data") config.dataDir = std::string(*v);
            else if (flag == "--db") ok = IsPostgresUrl(*v), config.dbUrl = std::string(*v);
            else if (flag == "--hash-key-file") config.hashKeyFile = std::string(*v);
            else if (flag == "--threads") ok = ParseNumber(*v, &config.threads) && config.threads >= 0;
            else if (flag == "--read-threads") ok = ParseNumber(*v, &config.readThreads) && config.readThreads >= 0;
            else if (flag == "--rate-limit") ok = ParseNumber(*v, &config.ratePerSecond) && config.ratePerSecond >= 0;
            else if (flag == "--rate-burst") ok = ParseNumber(*v, &config.rateBurst) && config.rateBurst >= 1;
            else if (flag == "--social-seed") config.socialSeed = std::string(*v);
            else if (flag == "--max-connections") ok = ParseNumber(*v, &config.maxConnections) && config.maxConnections >= 1;
            else if (flag == "--request-timeout") ok = ParseSeconds(*v, &config.requestTimeout);
            else if (flag == "--idle-timeout") ok = ParseSeconds(*v, &config.idleTimeout);
            else if (flag == "--post-deadline") ok = ParseSeconds(*v, &config.postDeadline);
            else if (flag == "--drain-timeout") ok = ParseSeconds(*v, &config.drainTimeout);
            else if (flag == "--access-log") ok = !v->empty(), config.accessLog = std::string(*v);
            else if (flag == "--trusted-proxy") {
                std::optional<std::string> address = NormalAddress(*v);
                if ((ok = address.has_value())) config.trustedProxies.push_back(*address);
            } else if (flag == "--web") config.webDir = std::string(*v);
            else if (flag == "--cors-origin") ok = CorsPolicy::IsOrigin(*v), config.corsOrigins.emplace_back(*v);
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
    if (config.proxyProtocol && config.trustedProxies.empty()) {
        *error = "--proxy-protocol needs --trusted-proxy: only a named proxy may say who the client is";
        return std::nullopt;
    }
    if (dbOnCommandLine && warning) {
        *warning = "the --db URL holds a password that every user of this machine can see in the process list;"
                   " put it in a --config file (mode 600) or in ~/.pgpass";
    }
    return config;
}

}  // namespace score_server
