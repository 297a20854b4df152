#pragma once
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
// for them, never an I/O thread and the connections it serves.
class StoreReadPool {
public:
    using Job = std::function<void(ScoreReader&)>;

    StoreReadPool(ScoreStore& store, int threads, size_t maxQueue = 8192);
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

    size_t maxQueue_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> queue_;
    bool stopping_ = false;
    std::vector<std::unique_ptr<ScoreReader>> readers_;
    std::vector<std::thread> threads_;
};

}  // namespace score_server
