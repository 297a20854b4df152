#pragma once
#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace score_server {

class HttpSession;

// The client connections open now, across all I/O threads: their number for the connection cap,
// and a way to reach each one when the server stops.
class OpenSessions {
public:
    void Add(const std::shared_ptr<HttpSession>& session);
    void Remove(const HttpSession* session);
    size_t Count() const { return count_.load(std::memory_order_relaxed); }
    // Asks every open session to finish: idle ones close, busy ones close after their answer.
    void DrainAll();

private:
    mutable std::mutex mutex_;
    std::unordered_map<const HttpSession*, std::weak_ptr<HttpSession>> sessions_;
    std::atomic<size_t> count_{0};
};

}  // namespace score_server
