#include "server_app.h"

#include <sys/resource.h>

#include <boost/asio/ip/address.hpp>
#include <cstdio>
#include <stdexcept>
#include <thread>

#include "port_probe.h"
#include "postgres_score_store.h"
#include "social/postgres_sql_runner.h"
#include "social/social_seed.h"
#include "social/sqlite_sql_runner.h"
#include "sqlite_score_store.h"

namespace score_server {

std::unique_ptr<ScoreStore> OpenStore(const ServerConfig& config) {
    if (!config.dbUrl.empty()) return std::make_unique<PostgresScoreStore>(config.dbUrl);
    std::filesystem::create_directories(config.dataDir);
    return std::make_unique<SqliteScoreStore>(config.dataDir / "scores.db");
}

std::unique_ptr<SocialStore> OpenSocialStore(const ServerConfig& config) {
    if (!config.dbUrl.empty()) return std::make_unique<SocialStore>(std::make_unique<PostgresSqlRunner>(config.dbUrl));
    // A server made around a store of the caller's (tests) without a data folder keeps no records.
    if (config.dataDir.empty()) return std::make_unique<SocialStore>(std::make_unique<SqliteSqlRunner>(":memory:"));
    std::filesystem::create_directories(config.dataDir);
    return std::make_unique<SocialStore>(std::make_unique<SqliteSqlRunner>(config.dataDir / "scores.db"));
}

IdHasher LoadHasher(const ServerConfig& config) {
    if (!config.hashKeyFile.empty()) return IdHasher::FromKeyFile(config.hashKeyFile);
    std::filesystem::create_directories(config.dataDir);
    return IdHasher::FromDataDir(config.dataDir);
}

namespace {

int ThreadCount(int wanted) {
    if (wanted > 0) return wanted;
    unsigned cores = std::thread::hardware_concurrency();
    return cores ? static_cast<int>(cores) : 1;
}

std::chrono::steady_clock::duration Seconds(double seconds) {
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
}

// Other servers on a shared database commit behind this one's back: their changes must show in
// its rankings within a second.
constexpr auto kSharedStoreRankingTtl = std::chrono::milliseconds(500);

// Descriptors the process needs beside its client connections: store files and connections,
// the listening sockets, logs.
constexpr rlim_t kReservedDescriptors = 64;

// The connection cap, lowered to what the descriptor limit allows (after raising the soft limit
// as far as the hard one lets it), so the cap is met before accept runs out of descriptors.
size_t ConnectionCap(int wanted) {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return static_cast<size_t>(wanted);
    const rlim_t needed = static_cast<rlim_t>(wanted) + kReservedDescriptors;
    if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < needed) {
        rlimit raised = limit;
        raised.rlim_cur = limit.rlim_max == RLIM_INFINITY ? needed : std::min(needed, limit.rlim_max);
        if (::setrlimit(RLIMIT_NOFILE, &raised) == 0) limit = raised;
    }
    if (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= needed) return static_cast<size_t>(wanted);
    const size_t cap = limit.rlim_cur > 2 * kReservedDescriptors ? limit.rlim_cur - kReservedDescriptors : limit.rlim_cur / 2;
    std::fprintf(stderr, "open-file limit %llu: serving at most %zu connections\n",
                 static_cast<unsigned long long>(limit.rlim_cur), cap);
    return cap;
}

// Refuses to join a port that a server on another store (or any other program) serves.
void CheckPortIsOurs(const ServerConfig& config, const std::string& fingerprint) {
    PortOccupant occupant = ProbePort(config.host, config.port, std::chrono::seconds(15));
    const std::string where = config.host + ":" + std::to_string(config.port);
    if (occupant.kind == PortOccupant::Kind::other) {
        throw std::runtime_error(where + " is already served by another program");
    }
    if (occupant.kind == PortOccupant::Kind::scoreServer && occupant.storeFingerprint != fingerprint) {
        throw std::runtime_error(where + " is already served by a zorvik-server on another data folder, database"
                                 " or hash key; give each store its own port");
    }
}

}  // namespace

ServerApp::ServerApp(const ServerConfig& config, const Clock* clock, RoomUpgrade* room)
    : ServerApp(config, OpenStore(config), clock, room) {}

ServerApp::ServerApp(const ServerConfig& config, std::unique_ptr<ScoreStore> store, const Clock* clock,
                     RoomUpgrade* room)
    : drainTimeout_(Seconds(config.drainTimeout)),
      store_(std::move(store)),
      hasher_(LoadHasher(config)),
      cache_(config.rankingCache, config.dbUrl.empty() ? RankingCache::Duration::zero() : kSharedStoreRankingTtl),
      goals_(clock ? *clock : systemClock_),
      limiter_(config.ratePerSecond, config.rateBurst),
      reads_(std::make_unique<StoreReadPool>(
          *store_, config.readThreads > 0 ? config.readThreads : ThreadCount(config.threads), Seconds(config.postDeadline))),
      writer_(std::make_unique<PostWriter>(*store_, cache_, bests_, PostWriter::kDefaultQueue, Seconds(config.postDeadline),
                                           &ranks_)),
      handler_(std::make_unique<RequestHandler>(hasher_, cache_, bests_, *writer_, goals_, limiter_, *reads_, metrics_,
                                                 ranks_)),
      socialStore_(OpenSocialStore(config)),
      social_(std::make_unique<SocialService>(*socialStore_, hasher_)) {
    if (!config.socialSeed.empty()) SeedSocialNetwork(*socialStore_, config.socialSeed);
    handler_->SetSocial(social_.get());
    // Listening starts before the index is read, so no other server's commit falls between the two;
    // no post reaches the writer before the server listens, below.
    feed_ = store_->OpenChangeFeed({[this](const std::string& idHash, const PlayerRow& row) { ranks_.Apply(idHash, row); },
                                    [this] { LoadRanks(); }});
    LoadRanks();
    // Keyed with the hash key: servers share a port only on one store and one key, and the
    // fingerprint they show reveals neither.
    const std::string fingerprint = hasher_.Hash("store:" + store_->Identity()).substr(0, 24);
    operatorPaths_ = std::make_unique<OperatorPaths>(
        *reads_, metrics_,
        [this] { return ServerMetrics::Gauges{writer_->Depth(), reads_->Depth(), http_ ? http_->Connections() : 0}; },
        fingerprint);
    if (!config.accessLog.empty()) accessLog_ = std::make_unique<AccessLog>(config.accessLog);
    shared_.reset(new SessionShared{*handler_, *operatorPaths_, metrics_, room, accessLog_.get(),
                                    SessionOptions{Seconds(config.requestTimeout), Seconds(config.idleTimeout),
                                                   ProxyTrust{config.trustedProxies, config.proxyProtocol}},
                                    {}, {false}});
    if (!config.webDir.empty()) files_ = std::make_unique<StaticFiles>(config.webDir);
    cors_ = CorsPolicy(config.corsOrigins);
    shared_->files = files_.get();
    shared_->cors = &cors_;
    CheckPortIsOurs(config, fingerprint);
    boost::asio::ip::tcp::endpoint endpoint(boost::asio::ip::make_address(config.host), config.port);
    http_ = std::make_unique<HttpServer>(*shared_, endpoint, ThreadCount(config.threads),
                                         ConnectionCap(config.maxConnections));
}

void ServerApp::LoadRanks() {
    std::unique_ptr<ScoreReader> reader = store_->OpenReader();
    ranks_.Load(*reader);
}

ServerApp::~ServerApp() {
    // Order matters: no new connections; queued reads answered (they may queue posts), then
    // queued posts committed and answered, while the I/O threads still run to deliver those
    // answers; only then, once connections closed or the drain time ran out, stop the threads.
    const auto deadline = std::chrono::steady_clock::now() + drainTimeout_;
    http_->StopAccepting();
    reads_->Stop();
    writer_->Stop();
    http_->WaitForConnections(deadline);
    http_->Stop();
}

}  // namespace score_server
