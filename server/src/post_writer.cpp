#include "post_writer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace score_server {
namespace {

constexpr size_t kMaxBatch = 2048;
// A batch that lost a deadlock or serialisation race runs again this many times in all.
constexpr int kMaxAttempts = 5;

struct Change {
    std::string idHash;
    std::optional<PlayerRow> before;
    PlayerRow after;
};

}  // namespace

PostWriter::PostWriter(ScoreStore& store, RankingCache& cache, BestScoreCache& bests, size_t maxQueue, Duration deadline)
    : cache_(cache),
      bests_(bests),
      writer_(store.OpenWriter()),
      maxQueue_(maxQueue),
      deadline_(deadline),
      thread_([this] { Run(); }) {}

PostWriter::~PostWriter() { Stop(); }

void PostWriter::Stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
}

bool PostWriter::Submit(ScorePost post, Done done) {
    const auto now = std::chrono::steady_clock::now();
    std::deque<Pending> expired;
    bool queued = false;
    {
        std::lock_guard lock(mutex_);
        // While a commit hangs nobody else looks at the queue: each new post answers the ones
        // that waited too long.
        expired = TakeExpired(now);
        if (!stopping_ && queue_.size() < maxQueue_) {
            queue_.push_back({std::move(post), std::move(done), now + deadline_});
            queued = true;
        }
    }
    for (Pending& pending : expired) pending.done(false);
    if (queued) wake_.notify_one();
    return queued;
}

size_t PostWriter::Depth() {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

std::deque<PostWriter::Pending> PostWriter::TakeExpired(std::chrono::steady_clock::time_point now) {
    std::deque<Pending> expired;
    while (!queue_.empty() && queue_.front().deadline <= now) {
        expired.push_back(std::move(queue_.front()));
        queue_.pop_front();
    }
    return expired;
}

void PostWriter::Run() {
    for (;;) {
        std::deque<Pending> batch, expired;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty() && stopping_) break;
            expired = TakeExpired(std::chrono::steady_clock::now());
            while (!queue_.empty() && batch.size() < kMaxBatch) {
                batch.push_back(std::move(queue_.front()));
                queue_.pop_front();
            }
        }
        for (Pending& pending : expired) pending.done(false);
        if (!batch.empty()) {
            bool committed = CommitBatch(batch);
            for (Pending& pending : batch) pending.done(committed);
        }
    }
}

bool PostWriter::CommitBatch(std::deque<Pending>& batch) {
    // Rows are written in key order, so two servers committing overlapping batches take their row
    // locks in the same order and cannot deadlock; a player's own posts keep their arrival order.
    std::vector<const ScorePost*> posts;
    posts.reserve(batch.size());
    for (const Pending& pending : batch) posts.push_back(&pending.post);
    std::stable_sort(posts.begin(), posts.end(),
                     [](const ScorePost* a, const ScorePost* b) { return a->idHash < b->idHash; });
    std::vector<Change> changes;
    for (int attempt = 1;; ++attempt) {
        changes.clear();
        try {
            writer_->Begin();
            for (const ScorePost* post : posts) {
                std::optional<PlayerRow> before = writer_->Load(post->idHash);
                if (!MergePost(before, *post, 0)) continue;  // nothing it would change
                PlayerRow after = writer_->Apply(post->idHash, *post, NextReached());
                changes.push_back({post->idHash, std::move(before), std::move(after)});
            }
            writer_->Commit();
            break;
        } catch (const StoreError& error) {
            std::fprintf(stderr, "commit of %zu posts failed: %s\n", batch.size(), error.what());
            try {
                writer_->Rollback();
            } catch (const StoreError&) {
            }
            if (!error.retryable() || attempt >= kMaxAttempts) return false;
        }
    }
    for (const Change& change : changes) {
        cache_.Changed(change.idHash, change.before, change.after);
        bests_.Raise(change.idHash, change.after.score,
                     BestScoreCache::IdentityOf(change.after.name, change.after.avatar, change.after.country));
    }
    return true;
}

// Microseconds of wall time, kept strictly increasing so ties in score order by arrival.
int64_t PostWriter::NextReached() {
    int64_t now = std::chrono::duration_cast<std::chrono::microseconds>(
                      std::chrono::system_clock::now().time_since_epoch()).count();
    lastReached_ = now > lastReached_ ? now : lastReached_ + 1;
    return lastReached_;
}

}  // namespace score_server
