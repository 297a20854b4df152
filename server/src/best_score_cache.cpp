#include "best_score_cache.h"

#include <algorithm>

namespace score_server {
BestScoreCache::BestScoreCache(size_t capacity) : perGeneration_(std::max<size_t>(1, capacity / kShards / 2)) {}

uint64_t BestScoreCache::IdentityOf(const std::string& name, const std::string& avatar, const std::string& country) {
    std::string joined;
    joined.reserve(name.size() + avatar.size() + country.size() + 2);
    joined.append(name).push_back('\0');
    joined.append(avatar).push_back('\0');
    joined.append(country);
    return std::hash<std::string>()(joined);
}

std::optional<BestScoreCache::Known> BestScoreCache::Find(const std::string& idHash) {
    std::optional<Key> key = ParseIdHash(idHash);
    if (!key) return std::nullopt;
    Shard& shard = ShardOf(*key);
    std::lock_guard lock(shard.mutex);
    if (auto it = shard.recent.find(*key); it != shard.recent.end()) return it->second;
    auto it = shard.older.find(*key);
    if (it == shard.older.end()) return std::nullopt;
    Known known = it->second;
    shard.older.erase(it);
    Put(shard, *key, known);  // still in use: keep it through the next turnover
    return known;
}

void BestScoreCache::Raise(const std::string& idHash, int64_t best, uint64_t identity) {
    std::optional<Key> key = ParseIdHash(idHash);
    if (!key) return;
    Shard& shard = ShardOf(*key);
    std::lock_guard lock(shard.mutex);
    if (auto it = shard.recent.find(*key); it != shard.recent.end()) {
        it->second = {std::max(it->second.best, best), identity};
        return;
    }
    if (auto it = shard.older.find(*key); it != shard.older.end()) {
        best = std::max(it->second.best, best);
        shard.older.erase(it);
    }
    Put(shard, *key, {best, identity});
}

void BestScoreCache::Put(Shard& shard, const Key& key, Known known) {
    if (shard.recent.size() >= perGeneration_) {
        shard.older = std::move(shard.recent);
        shard.recent = Map();
    }
    shard.recent.emplace(key, known);
}

}  // namespace score_server
