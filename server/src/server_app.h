#pragma once
#include <memory>

#include "best_score_cache.h"
#include "clock.h"
#include "goal_catalogue.h"
#include "http_server.h"
#include "id_hasher.h"
#include "post_writer.h"
#include "ranking_cache.h"
#include "rate_limiter.h"
#include "request_handler.h"
#include "room_upgrade.h"
#include "score_store.h"
#include "server_config.h"
#include "social/social_service.h"
#include "social/social_store.h"

namespace score_server {

std::unique_ptr<ScoreStore> OpenStore(const ServerConfig& config);
// The social network's records, in the same SQLite file or PostgreSQL database as the scores.
std::unique_ptr<SocialStore> OpenSocialStore(const ServerConfig& config);
IdHasher LoadHasher(const ServerConfig& config);

// The whole server, serving from construction until destruction.
class ServerApp {
public:
    // `clock` and `room` may be null (system clock; no room service).
    ServerApp(const ServerConfig& config, const Clock* clock = nullptr, RoomUpgrade* room = nullptr);
    ~ServerApp();
    ServerApp(const ServerApp&) = delete;
    ServerApp& operator=(const ServerApp&) = delete;

    unsigned short Port() const { return http_->Port(); }

private:
    SystemClock systemClock_;
    std::unique_ptr<ScoreStore> store_;
    IdHasher hasher_;
    RankingCache cache_;
    BestScoreCache bests_;
    GoalCatalogue goals_;
    RateLimiter limiter_;
    std::unique_ptr<PostWriter> writer_;
    std::unique_ptr<RequestHandler> handler_;
    std::unique_ptr<SocialStore> socialStore_;
    std::unique_ptr<SocialService> social_;
    std::unique_ptr<HttpServer> http_;
};

}  // namespace score_server
