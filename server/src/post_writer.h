#pragma once
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "best_score_cache.h"
#include "player_row.h"
#include "rank_index.h"
#include "ranking_cache.h"
#include "score_store.h"

namespace score_server {

// The one thread that writes. Posts queue up while a commit runs and go into the next
// transaction together, so a burst costs one commit rather than one per post. A post's
// callback runs (on this thread) only after its transaction committed or failed.
class PostWriter {
public:
    using Done = std::function<void(bool committed)>;

    static constexpr size_t kDefaultQueue = 65536;

    // `ranks` (may be null) learns every committed row before the posts are answered.
    PostWriter(ScoreStore& store, RankingCache& cache, BestScoreCache& bests, size_t maxQueue = kDefaultQueue,
               RankIndex* ranks = nullptr);
    ~PostWriter();  // commits what is queued, then stops
    PostWriter(const PostWriter&) = delete;
    PostWriter& operator=(const PostWriter&) = delete;

    // False when the queue is full; the caller then answers "try later".
    bool Submit(ScorePost post, Done done);

private:
    struct Pending {
        ScorePost post;
        Done done;
    };
    void Run();
    bool CommitBatch(std::deque<Pending>& batch);
    int64_t NextReached();

    RankingCache& cache_;
    BestScoreCache& bests_;
    RankIndex* ranks_;
    std::unique_ptr<ScoreWriter> writer_;
    size_t maxQueue_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Pending> queue_;
    bool stopping_ = false;
    int64_t lastReached_ = 0;
    std::thread thread_;
};

}  // namespace score_server
