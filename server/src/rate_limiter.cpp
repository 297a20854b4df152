/*
 * Decides whether an address may make a request now, refilling its token bucket from the time
 * passed since its last request, so no timer is needed.
 */
#include "rate_limiter.h"

#include <algorithm>
#include <functional>

namespace score_server {

// A bucket capped below 1 could never pay for a request.
RateLimiter::RateLimiter(double perSecond, double burst) : perSecond_(perSecond), burst_(std::max(burst, 1.0)) {}

bool RateLimiter::Allow(const std::string& address, TimePoint now) {
    if (perSecond_ <= 0) return true;
    Shard& shard = shards_[std::hash<std::string>{}(address) % kShards];
    std::lock_guard lock(shard.mutex);
    if (shard.buckets.size() > kPruneAbove) {
        // A bucket that has refilled completely carries no information.
        std::erase_if(shard.buckets, [&](const auto& item) {
            // At 2 tokens a second and a burst of 10, a bucket left at 4 counts as full after 3
            // seconds.
            double seconds = std::chrono::duration<double>(now - item.second.last).count();
            return item.second.tokens + seconds * perSecond_ >= burst_;
        });
    }
    auto [it, fresh] = shard.buckets.try_emplace(address, Bucket{burst_, now});
    Bucket& bucket = it->second;
    if (!fresh) {
        double seconds = std::chrono::duration<double>(now - bucket.last).count();
        bucket.tokens = std::min(burst_, bucket.tokens + seconds * perSecond_);
        bucket.last = now;
    }
    if (bucket.tokens < 1.0) return false;
    bucket.tokens -= 1.0;
    return true;
}

}  // namespace score_server
