/*
 * Keeps weak references to sessions in a map keyed by address and guarded by a mutex, and mirrors
 * the map's size in an atomic so that Count takes no lock.
 */
#include "open_sessions.h"

#include <vector>

#include "http_session.h"

namespace score_server {

void OpenSessions::Add(const std::shared_ptr<HttpSession>& session) {
    std::lock_guard lock(mutex_);
    sessions_.emplace(session.get(), session);
    count_.store(sessions_.size(), std::memory_order_relaxed);
}

void OpenSessions::Remove(const HttpSession* session) {
    std::lock_guard lock(mutex_);
    sessions_.erase(session);
    count_.store(sessions_.size(), std::memory_order_relaxed);
}

void OpenSessions::DrainAll() {
    // Drain is called after the lock is released, so a session that calls Remove in the course of
    // it cannot deadlock.
    std::vector<std::shared_ptr<HttpSession>> open;
    {
        std::lock_guard lock(mutex_);
        for (auto& [key, weak] : sessions_) {
            if (auto session = weak.lock()) open.push_back(std::move(session));
        }
    }
    for (auto& session : open) session->Drain();
}

}  // namespace score_server
