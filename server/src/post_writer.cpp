#include "post_writer.h"

#include <chrono>
#include <cstdio>

namespace score_server {
namespace {

constexpr size_t kMaxBatch = 2048;

struct Change {
    std::string idHash;
    std::optional<PlayerRow> before;
    PlayerRow after;
};

}  // namespace

PostWriter::PostWriter(ScoreStore& store, RankingCache& cache, BestScoreCache& bests, RankIndex* ranks,
                       size_t maxQueue)
    : cache_(cache), bests_(bests), ranks_(ranks), writer_(store.OpenWriter()), maxQueue_(maxQueue), thread_([this] { Run(); }) {}

PostWriter::~PostWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

bool PostWriter::Submit(ScorePost post, Done done) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_ || queue_.size() >= maxQueue_) return false;
        queue_.push_back({std::move(post), std::move(done)});
    }
    wake_.notify_one();
    return true;
}

void PostWriter::Run() {
    for (;;) {
        std::deque<Pending> batch;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty() && stopping_) break;
            while (!queue_.empty() && batch.size() < kMaxBatch) {
                batch.push_back(std::move(queue_.front()));
                queue_.pop_front();
            }
        }
        if (!batch.empty()) {
            bool committed = CommitBatch(batch);
            for (Pending& pending : batch) pending.done(committed);
        }
    }
}

bool PostWriter::CommitBatch(std::deque<Pending>& batch) {
    std::vector<Change> changes;
    try {
        writer_->Begin();
        for (const Pending& pending : batch) {
            const ScorePost& post = pending.post;
            std::optional<PlayerRow> before = writer_->Load(post.idHash);
            std::optional<PlayerRow> after = MergePost(before, post, NextReached());
            if (!after) continue;
            writer_->Save(post.idHash, *after);
            changes.push_back({post.idHash, std::move(before), std::move(*after)});
        }
        writer_->Commit();
    } catch (const StoreError& error) {
        std::fprintf(stderr, "commit of %zu posts failed: %s\n", batch.size(), error.what());
        try {
            writer_->Rollback();
        } catch (const StoreError&) {
        }
        return false;
    }
    for (const Change& change : changes) {
        cache_.Changed(change.idHash, change.before, change.after);
        bests_.Raise(change.idHash, change.after.score);
        if (ranks_) ranks_->Apply(change.idHash, change.after);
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
