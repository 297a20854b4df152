/*
 * Limits a rate without a timer: each Take first refills by the time elapsed.
 */
#pragma once
#include <algorithm>
#include <chrono>

namespace room_server {

// `perSecond` on average, `burst` at once. One owner, no locking.
class TokenBucket {
public:
    using Clock = std::chrono::steady_clock;
    TokenBucket(double perSecond, double burst) : perSecond_(perSecond), burst_(burst), tokens_(burst), last_(Clock::now()) {}

    bool Take(double amount, Clock::time_point now = Clock::now()) {
        // At 100 per second with burst 200, an empty bucket holds 50 after 0.5 s and stays at 200
        // from 2 s on.
        tokens_ = std::min(burst_, tokens_ + std::chrono::duration<double>(now - last_).count() * perSecond_);
        last_ = now;
        // A refusal costs no tokens; an amount above burst_ never succeeds.
        if (tokens_ < amount) return false;
        tokens_ -= amount;
        return true;
    }

private:
    double perSecond_;
    double burst_;
    double tokens_;
    Clock::time_point last_;
};

}  // namespace room_server
