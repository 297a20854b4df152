#pragma once
#include <array>
#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace score_server {

// A token bucket per client address: `perSecond` requests on average, bursts up to `burst`.
// A rate of 0 turns the limit off.
class RateLimiter {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    RateLimiter(double perSecond, double burst);

    bool Allow(const std::string& address, TimePoint now = std::chrono::steady_clock::now());

private:
    struct Bucket {
        double tokens = 0;
        TimePoint last;
    };
    struct Shard {
        std::mutex mutex;
        std::unordered_map<std::string, Bucket> buckets;
    };
    static constexpr size_t kShards = 16;
    static constexpr size_t kPruneAbove = 100000;  // addresses per shard before idle ones are forgotten

    double perSecond_;
    double burst_;
    std::array<Shard, kShards> shards_;
};

}  // namespace score_server
