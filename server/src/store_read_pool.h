#pragma once
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "score_store.h"

namespace score_server {

// A few threads, each with its own read connection to the store, that run the reads a request
// needs. A slow or unreachable database then holds up these threads and the requests waiting
// for them, never an I/O thread and the connections it serves. A job still queued when its
// deadline passes runs without a reader (null), so its request is answered "try again" at once
// instead of after every read queued before it timed out too.
class StoreReadPool {
public:
    using Job = std::function<void(ScoreReader* reader)>;
    using Duration = std::chrono::steady_clock::duration;

    StoreReadPool(ScoreStore& store, int threads, Duration deadline = std::chrono::seconds(10), size_t maxQueue = 8192);
    ~StoreReadPool();  // runs what is queued, then stops
    StoreReadPool(const StoreReadPool&) = delete;
    StoreReadPool& operator=(const StoreReadPool&) = delete;

    // False when the queue is full or the pool stopping; the caller then answers "try later".
    // A job must catch what it throws: anything that escapes is logged and dropped.
    bool Submit(Job job);
    // Runs what is queued and joins the threads. Safe to call twice.
    void Stop();
    size_t Depth() const;

private:
    void Run(ScoreReader& reader);

    struct Queued {
        Job job;
        std::chrono::steady_clock::time_point deadline;
    };

    Duration deadline_;
    size_t maxQueue_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Queued> queue_;
    bool stopping_ = false;
    std::vector<std::unique_ptr<ScoreReader>> readers_;
    std::vector<std::thread> threads_;
};

}  // namespace score_server
