#pragma once
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

namespace score_server {

// Counters for the Prometheus text format on /metrics. Every method is safe from any thread and
// cheap enough for each request.
class ServerMetrics {
public:
    // Upper bounds of the latency histogram, in seconds.
    static constexpr std::array<double, 12> kLatencyBounds = {0.0005, 0.001, 0.0025, 0.005, 0.01, 0.025,
                                                              0.05,   0.1,   0.25,   0.5,   1,    5};
    // Figures read at the moment of a scrape.
    struct Gauges {
        size_t postQueue = 0;
        size_t readQueue = 0;
        size_t connections = 0;
    };

    // `path` without its query; paths the server does not serve are counted as "other".
    void Request(std::string_view path, unsigned status, std::chrono::nanoseconds latency);
    void PostAnswered(bool committed);
    void RankingLookup(bool cached);
    void BestShortcut() { shortcuts_.fetch_add(1, std::memory_order_relaxed); }
    void ConnectionRefused() { refused_.fetch_add(1, std::memory_order_relaxed); }

    std::string Render(const Gauges& gauges) const;

private:
    // Requests land in one of a few shards (by thread), so I/O threads rarely wait on each other.
    struct alignas(64) Shard {
        mutable std::mutex mutex;
        std::map<std::string, std::map<unsigned, uint64_t>, std::less<>> requests;  // by path, then status
    };
    static constexpr size_t kShards = 8;

    std::array<Shard, kShards> shards_;
    std::array<std::atomic<uint64_t>, kLatencyBounds.size() + 1> buckets_{};
    std::atomic<uint64_t> latencyNanos_{0};
    std::atomic<uint64_t> committed_{0}, failed_{0};
    std::atomic<uint64_t> rankingHits_{0}, rankingMisses_{0};
    std::atomic<uint64_t> shortcuts_{0}, refused_{0};
};

}  // namespace score_server
