/*
 * Counts requests, post outcomes, ranking lookups and refused connections as they happen, and
 * writes the totals as Prometheus text. Request spreads its per-path counts over mutex-guarded
 * shards picked by thread, while latencies and the other counts are atomics that all threads
 * share. Render adds the shards together, locking one at a time, so a scrape under load is not one
 * frozen instant: a request counted meanwhile may show in one series and not yet in another.
 */
#include "server_metrics.h"

#include <cstdio>
#include <functional>
#include <thread>

namespace score_server {

void ServerMetrics::Request(std::string_view path, unsigned status, std::chrono::nanoseconds latency) {
    // A path only the server knows keeps its own series; anything a client made up shares one,
    // so a scan of random paths cannot grow the table.
    if (status == 404 || path.empty() || path.front() != '/') path = "other";
    // A thread hashes to the same shard each time. Threads that share a shard only wait for each
    // other; the totals do not depend on the placement, because Render sums over the shards.
    Shard& shard = shards_[std::hash<std::thread::id>{}(std::this_thread::get_id()) % kShards];
    {
        std::lock_guard lock(shard.mutex);
        // The map's std::less<> lets find take the string_view as it is, so a std::string is built
        // only when this shard first meets the path.
        auto known = shard.requests.find(path);
        if (known == shard.requests.end()) known = shard.requests.emplace(std::string(path), std::map<unsigned, uint64_t>{}).first;
        ++known->second[status];
    }
    const double seconds = std::chrono::duration<double>(latency).count();
    // A bucket includes its upper bound. 0.003 s passes 0.0005, 0.001 and 0.0025 and stops at
    // index 3 (0.005); anything above 5 s ends in the extra slot at index 12.
    size_t bucket = 0;
    while (bucket < kLatencyBounds.size() && seconds > kLatencyBounds[bucket]) ++bucket;
    buckets_[bucket].fetch_add(1, std::memory_order_relaxed);
    latencyNanos_.fetch_add(static_cast<uint64_t>(latency.count()), std::memory_order_relaxed);
}

void ServerMetrics::PostAnswered(bool committed) {
    (committed ? committed_ : failed_).fetch_add(1, std::memory_order_relaxed);
}

void ServerMetrics::RankingLookup(bool cached) {
    (cached ? rankingHits_ : rankingMisses_).fetch_add(1, std::memory_order_relaxed);
}

std::string ServerMetrics::Render(const Gauges& gauges) const {
    // Keyed by path and status together, so counts of one series from several shards fold into one
    // line, and the lines come out sorted.
    std::map<std::pair<std::string, unsigned>, uint64_t> requests;
    for (const Shard& shard : shards_) {
        std::lock_guard lock(shard.mutex);
        for (const auto& [path, byStatus] : shard.requests) {
            for (const auto& [status, count] : byStatus) requests[{path, status}] += count;
        }
    }
    std::string out;
    auto line = [&](const std::string& text) { out.append(text).push_back('\n'); };
    auto counter = [&](const char* name, const char* help, uint64_t value) {
        line(std::string("# HELP ") + name + " " + help);
        line(std::string("# TYPE ") + name + " counter");
        line(std::string(name) + " " + std::to_string(value));
    };
    auto gauge = [&](const char* name, const char* help, size_t value) {
        line(std::string("# HELP ") + name + " " + help);
        line(std::string("# TYPE ") + name + " gauge");
        line(std::string(name) + " " + std::to_string(value));
    };

    line("# HELP zorvik_requests_total Requests answered, by path and status.");
    line("# TYPE zorvik_requests_total counter");
    for (const auto& [key, count] : requests) {
        line("zorvik_requests_total{path=\"" + key.first + "\",status=\"" + std::to_string(key.second) + "\"} " +
             std::to_string(count));
    }
    line("# HELP zorvik_request_seconds Time from a request's last byte to its answer.");
    line("# TYPE zorvik_request_seconds histogram");
    // Histogram buckets in this format are cumulative: with 3 requests in the first slot and 2 in
    // the second, the lines read 3, then 5.
    uint64_t cumulative = 0;
    char bound[32];
    // Runs one step past the bounds to write the overflow slot as +Inf.
    for (size_t i = 0; i <= kLatencyBounds.size(); ++i) {
        cumulative += buckets_[i].load(std::memory_order_relaxed);
        if (i < kLatencyBounds.size()) std::snprintf(bound, sizeof bound, "%g", kLatencyBounds[i]);
        line("zorvik_request_seconds_bucket{le=\"" + std::string(i < kLatencyBounds.size() ? bound : "+Inf") + "\"} " +
             std::to_string(cumulative));
    }
    char sum[64];
    std::snprintf(sum, sizeof sum, "%.6f", static_cast<double>(latencyNanos_.load(std::memory_order_relaxed)) / 1e9);
    line(std::string("zorvik_request_seconds_sum ") + sum);
    // The count is the last cumulative value, not a counter of its own, so it equals the +Inf
    // bucket even when requests arrive during the scrape.
    line("zorvik_request_seconds_count " + std::to_string(cumulative));

    counter("zorvik_posts_committed_total", "Posts answered after their transaction committed.", committed_.load());
    counter("zorvik_posts_failed_total", "Posts answered not done: commit failed, queue full or deadline passed.",
            failed_.load());
    counter("zorvik_ranking_cache_hits_total", "Rankings answered from the cache.", rankingHits_.load());
    counter("zorvik_ranking_cache_misses_total", "Rankings read from the store.", rankingMisses_.load());
    counter("zorvik_best_score_shortcut_total", "Posts answered from the cached best without a write.",
            shortcuts_.load());
    counter("zorvik_connections_refused_total", "Connections closed at once because the cap was reached.",
            refused_.load());
    gauge("zorvik_post_queue_depth", "Posts waiting for the writer.", gauges.postQueue);
    gauge("zorvik_read_queue_depth", "Requests waiting for a store read.", gauges.readQueue);
    gauge("zorvik_open_connections", "Client connections open now.", gauges.connections);
    return out;
}

}  // namespace score_server
