#include "server_app.h"

#include <boost/asio/ip/address.hpp>
#include <thread>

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
}  // namespace

ServerApp::ServerApp(const ServerConfig& config, const Clock* clock, RoomUpgrade* room)
    : store_(OpenStore(config)),
      hasher_(LoadHasher(config)),
      cache_(config.rankingCache),
      goals_(clock ? *clock : systemClock_),
      limiter_(config.ratePerSecond, config.rateBurst),
      writer_(std::make_unique<PostWriter>(*store_, cache_, bests_)),
      handler_(std::make_unique<RequestHandler>(hasher_, cache_, bests_, *writer_, goals_, limiter_)),
      socialStore_(OpenSocialStore(config)),
      social_(std::make_unique<SocialService>(*socialStore_, hasher_)) {
    if (!config.socialSeed.empty()) SeedSocialNetwork(*socialStore_, config.socialSeed);
    handler_->SetSocial(social_.get());
    boost::asio::ip::tcp::endpoint endpoint(boost::asio::ip::make_address(config.host), config.port);
    http_ = std::make_unique<HttpServer>(*handler_, *store_, room, endpoint, ThreadCount(config.threads));
}

ServerApp::~ServerApp() {
    // Order matters: no new requests, then commit what is queued (its replies go nowhere),
    // and only then free the I/O contexts those replies were posted to.
    http_->Stop();
    writer_.reset();
    http_.reset();
}

}  // namespace score_server
