#pragma once
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "best_score_cache.h"
#include "player_row.h"
#include "ranking_cache.h"
#include "score_store.h"

namespace score_server {

// The one thread that writes. Posts queue up while a commit runs and go into the next
// transaction together, so a burst costs one commit rather than one per post. A post's
// callback runs (on this thread) only after its transaction committed or failed. A post still
// queued when its deadline passes is answered not committed (and not written), so a stalled
// database turns into prompt "try again" answers rather than connections that hang.
class PostWriter {
public:
    using Done = std::function<void(bool committed)>;

    using Duration = std::chrono::steady_clock::duration;

    PostWriter(ScoreStore& store, RankingCache& cache, BestScoreCache& bests, size_t maxQueue = 65536,
               Duration deadline = std::chrono::seconds(10));
    ~PostWriter();  // Stop()
    PostWriter(const PostWriter&) = delete;
    PostWriter& operator=(const PostWriter&) = delete;

    // False when the queue is full; the caller then answers "try later".
    bool Submit(ScorePost post, Done done);
    size_t Depth();
    // Commits and answers what is queued, then refuses further posts. Safe to call twice.
    void Stop();

private:
    struct Pending {
        ScorePost post;
        Done done;
        std::chrono::steady_clock::time_point deadline;
    };
    // Takes the queued posts whose deadline has passed (they sit at the front: the queue is in
    // arrival order). Called with the mutex held.
    std::deque<Pending> TakeExpired(std::chrono::steady_clock::time_point now);
    void Run();
    bool CommitBatch(std::deque<Pending>& batch);
    int64_t NextReached();

    RankingCache& cache_;
    BestScoreCache& bests_;
    std::unique_ptr<ScoreWriter> writer_;
    size_t maxQueue_;
    Duration deadline_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Pending> queue_;
    bool stopping_ = false;
    int64_t lastReached_ = 0;
    std::thread thread_;
};

}  // namespace score_server
