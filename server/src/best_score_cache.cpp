#include "best_score_cache.h"

#include <algorithm>

namespace score_server {

BestScoreCache::BestScoreCache(size_t capacity) : perGeneration_(std::max<size_t>(1, capacity / kShards / 2)) {}

std::optional<int64_t> BestScoreCache::Find(const std::string& idHash) {
    std::optional<Key> key = ParseIdHash(idHash);
    if (!key) return std::nullopt;
    Shard& shard = ShardOf(*key);
    std::lock_guard lock(shard.mutex);
    if (auto it = shard.recent.find(*key); it != shard.recent.end()) return it->second;
    auto it = shard.older.find(*key);
    if (it == shard.older.end()) return std::nullopt;
    int64_t best = it->second;
    shard.older.erase(it);
    Put(shard, *key, best);  // still in use: keep it through the next turnover
    return best;
}

void BestScoreCache::Raise(const std::string& idHash, int64_t best) {
    std::optional<Key> key = ParseIdHash(idHash);
    if (!key) return;
    Shard& shard = ShardOf(*key);
    std::lock_guard lock(shard.mutex);
    if (auto it = shard.recent.find(*key); it != shard.recent.end()) {
        it->second = std::max(it->second, best);
        return;
    }
    if (auto it = shard.older.find(*key); it != shard.older.end()) {
        best = std::max(it->second, best);
        shard.older.erase(it);
    }
    Put(shard, *key, best);
}

void BestScoreCache::Put(Shard& shard, const Key& key, int64_t best) {
    if (shard.recent.size() >= perGeneration_) {
        shard.older = std::move(shard.recent);
        shard.recent = Map();
    }
    shard.recent.emplace(key, best);
}

}  // namespace score_server
