#pragma once
#include <memory>

#include "access_log.h"
#include "best_score_cache.h"
#include "clock.h"
#include "goal_catalogue.h"
#include "http_server.h"
#include "id_hasher.h"
#include "operator_paths.h"
#include "post_writer.h"
#include "rank_index.h"
#include "ranking_cache.h"
#include "rate_limiter.h"
#include "request_handler.h"
#include "room_upgrade.h"
#include "score_store.h"
#include "server_config.h"
#include "social/social_service.h"
#include "social/social_store.h"
#include "server_metrics.h"
#include "store_read_pool.h"

namespace score_server {

std::unique_ptr<ScoreStore> OpenStore(const ServerConfig& config);
// The social network's records, in the same SQLite file or PostgreSQL database as the scores.
std::unique_ptr<SocialStore> OpenSocialStore(const ServerConfig& config);
IdHasher LoadHasher(const ServerConfig& config);

// The whole server, serving from construction until destruction. Destruction drains: no new
// connections, every request already read is answered (queued posts committed first), kept-alive
// connections close after their answer, all within the configured drain time.
class ServerApp {
public:
    // `clock` and `room` may be null (system clock; no room service).
    ServerApp(const ServerConfig& config, const Clock* clock = nullptr, RoomUpgrade* room = nullptr);
    // The same on a store the caller opened (tests use stores that misbehave on purpose).
    ServerApp(const ServerConfig& config, std::unique_ptr<ScoreStore> store, const Clock* clock, RoomUpgrade* room);
    ~ServerApp();
    ServerApp(const ServerApp&) = delete;
    ServerApp& operator=(const ServerApp&) = delete;

    unsigned short Port() const { return http_->Port(); }

private:
    void LoadRanks();

    SystemClock systemClock_;
    std::chrono::steady_clock::duration drainTimeout_;
    std::unique_ptr<ScoreStore> store_;
    IdHasher hasher_;
    RankingCache cache_;
    BestScoreCache bests_;
    GoalCatalogue goals_;
    RateLimiter limiter_;
    RankIndex ranks_;
    std::unique_ptr<PlayerChangeFeed> feed_;  // other servers' commits, on a shared database
    ServerMetrics metrics_;
    std::unique_ptr<StoreReadPool> reads_;
    std::unique_ptr<PostWriter> writer_;
    std::unique_ptr<RequestHandler> handler_;
    std::unique_ptr<SocialStore> socialStore_;
    std::unique_ptr<SocialService> social_;
    std::unique_ptr<OperatorPaths> operatorPaths_;
    std::unique_ptr<AccessLog> accessLog_;
    std::unique_ptr<SessionShared> shared_;
    std::unique_ptr<StaticFiles> files_;
    CorsPolicy cors_;
    std::unique_ptr<HttpServer> http_;
};

}  // namespace score_server
