#pragma once
#include <cstdio>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "best_score_cache.h"
#include "form_fields.h"
#include "goal_catalogue.h"
#include "id_hasher.h"
#include "post_writer.h"
#include "rank_index.h"
#include "ranking_cache.h"
#include "rate_limiter.h"
#include "score_store.h"
#include "server_metrics.h"
#include "store_read_pool.h"

namespace score_server {

struct HttpReply {
    HttpReply() = default;
    HttpReply(unsigned status, std::string body, std::string contentType = "text/plain; charset=utf-8")
        : status(status), body(std::move(body)), contentType(std::move(contentType)) {}

    unsigned status = 200;
    std::string body;
    std::string contentType = "text/plain; charset=utf-8";
    std::vector<std::pair<std::string, std::string>> headers;  // beside the usual ones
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
                   const GoalCatalogue& goals, RateLimiter& limiter, StoreReadPool& reads, ServerMetrics& metrics,
                   const RankIndex& ranks);

    // Answers through `reply` exactly once: at once when nothing needs the store, from a read
    // thread after a store read, or from the writer thread once a post is committed. Failures
    // of the store answer 503, any other exception 500; none escapes.
    void Handle(const HttpCall& call, const Reply& reply);
    // The social network's paths go to `social` (null: unknown paths).
    void SetSocial(SocialService* social) { social_ = social; }
    // True for the paths the game posts to (whatever the method).
    static bool IsGamePath(std::string_view path);

private:
    void PostScore(const FormFields& form, const Reply& reply);
    void Write(ScorePost post, const Reply& reply);
    void Ranking(const FormFields& form, BoardKind kind, const Reply& reply);
    // Runs `read` on a read thread; answers "busy" when their queue is full.
    void Read(const Reply& reply, std::function<void(ScoreReader&)> read);
    HttpReply OwnRank(const FormFields& form, BoardKind kind);

    const IdHasher& hasher_;
    RankingCache& cache_;
    BestScoreCache& bests_;
    PostWriter& writer_;
    const GoalCatalogue& goals_;
    RateLimiter& limiter_;
    StoreReadPool& reads_;
    ServerMetrics& metrics_;
    const RankIndex& ranks_;
    SocialService* social_ = nullptr;
};

// Runs `step`, answering 503 for a failed store and 500 (logged) for any other exception.
template <class Step>
void AnswerFailures(const RequestHandler::Reply& reply, Step&& step) noexcept {
    try {
        try {
            step();
        } catch (const StoreError& error) {
            std::fprintf(stderr, "store failed: %s\n", error.what());
            reply({503, "store unavailable"});
        } catch (const std::exception& error) {
            std::fprintf(stderr, "request failed: %s\n", error.what());
            reply({500, "internal error"});
        } catch (...) {
            std::fprintf(stderr, "request failed\n");
            reply({500, "internal error"});
        }
    } catch (...) {
        // Even the answer failed (out of memory): the connection times out instead.
    }
}

}  // namespace score_server
