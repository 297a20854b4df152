/*
 * Runs queued store reads on a fixed set of threads, one reader per thread. Submit stamps each job
 * with a deadline and wakes a thread; Run takes jobs in the order they came. The mutex guards the
 * queue and the stop flag.
 */
#include "store_read_pool.h"

#include <cstdio>
#include <exception>

namespace score_server {

StoreReadPool::StoreReadPool(ScoreStore& store, int threads, Duration deadline, size_t maxQueue)
    : deadline_(deadline), maxQueue_(maxQueue) {
    for (int i = 0; i < std::max(threads, 1); ++i) readers_.push_back(store.OpenReader());
    // Threads start only after every reader is open, and each keeps a raw pointer to a reader that
    // readers_ owns.
    for (auto& reader : readers_) threads_.emplace_back([this, r = reader.get()] { Run(*r); });
}

StoreReadPool::~StoreReadPool() { Stop(); }

bool StoreReadPool::Submit(Job job) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_ || queue_.size() >= maxQueue_) return false;
        queue_.push_back({std::move(job), std::chrono::steady_clock::now() + deadline_});
    }
    wake_.notify_one();
    return true;
}

void StoreReadPool::Stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) {
        if (thread.joinable()) thread.join();
    }
}

size_t StoreReadPool::Depth() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

void StoreReadPool::Run(ScoreReader& reader) {
    for (;;) {
        Queued next;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            // An empty queue here means the pool is stopping; while jobs remain they are still
            // run, so Stop drains the queue.
            if (queue_.empty()) return;
            next = std::move(queue_.front());
            queue_.pop_front();
        }
        try {
            // Runs without the lock, so a slow read blocks neither Submit nor the other threads.
            next.job(std::chrono::steady_clock::now() > next.deadline ? nullptr : &reader);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "store read failed: %s\n", e.what());
        } catch (...) {
            std::fprintf(stderr, "store read failed\n");
        }
    }
}

}  // namespace score_server
