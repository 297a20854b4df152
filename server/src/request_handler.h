#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "best_score_cache.h"
#include "form_fields.h"
#include "goal_catalogue.h"
#include "id_hasher.h"
#include "post_writer.h"
#include "ranking_cache.h"
#include "rate_limiter.h"
#include "score_store.h"

namespace score_server {

struct HttpReply {
    unsigned status = 200;
    std::string body;
    std::string contentType = "text/plain; charset=utf-8";
};

struct HttpCall {
    std::string_view method;
    std::string_view target;
    std::string_view contentType;
    std::string_view body;
    std::string peer;  // client address, for the rate limit
    std::string_view authorization;  // the "Authorization" header, for the social network
};

// The game's script paths. Everything here is independent of the transport, so tests can
// drive it directly.
class SocialService;

class RequestHandler {
public:
    using Reply = std::function<void(HttpReply)>;

    RequestHandler(const IdHasher& hasher, RankingCache& cache, BestScoreCache& bests, PostWriter& writer,
                   const GoalCatalogue& goals, RateLimiter& limiter);

    // Answers through `reply`, at once or (for a post that must be written) from the writer
    // thread once the post is committed. `reader` belongs to the calling thread.
    void Handle(const HttpCall& call, ScoreReader& reader, const Reply& reply);
    // The social network's paths go to `social` (null: unknown paths).
    void SetSocial(SocialService* social) { social_ = social; }

private:
    void PostScore(const FormFields& form, ScoreReader& reader, const Reply& reply);
    HttpReply Ranking(const FormFields& form, BoardKind kind, ScoreReader& reader);

    const IdHasher& hasher_;
    RankingCache& cache_;
    BestScoreCache& bests_;
    PostWriter& writer_;
    const GoalCatalogue& goals_;
    RateLimiter& limiter_;
    SocialService* social_ = nullptr;
};

}  // namespace score_server
