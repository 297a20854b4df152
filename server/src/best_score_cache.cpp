/*
 * Keeps best scores in memory, split over shards that each have a lock and two generations of
 * entries. Find and Raise turn the hex id into a binary key and hold its shard's mutex while they
 * touch the maps. Both move an entry found in the older map to the recent one through Put, which
 * also retires a full generation.
 */
#include "best_score_cache.h"

#include <algorithm>
#include <cstring>

namespace score_server {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

// Capacity is divided over 64 shards of two generations: 1048576 gives 8192 entries per
// generation. The minimum of 1 covers capacities below 128, where the division gives 0.
BestScoreCache::BestScoreCache(size_t capacity) : perGeneration_(std::max<size_t>(1, capacity / kShards / 2)) {}

// The key is a keyed hash already, so any eight of its bytes spread well.
size_t BestScoreCache::KeyHash::operator()(const Key& key) const noexcept {
    // These are the key's first bytes while ShardOf uses its last, so keys that share a shard
    // still spread over the buckets.
    size_t value;
    std::memcpy(&value, key.data(), sizeof value);
    return value;
}

std::optional<BestScoreCache::Key> BestScoreCache::ToKey(const std::string& idHash) {
    Key key;
    if (idHash.size() != 2 * key.size()) return std::nullopt;
    for (size_t i = 0; i < key.size(); ++i) {
        int hi = HexDigit(idHash[2 * i]), lo = HexDigit(idHash[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        key[i] = static_cast<unsigned char>(hi * 16 + lo);
    }
    return key;
}

uint64_t BestScoreCache::IdentityOf(const std::string& name, const std::string& avatar, const std::string& country) {
    std::string joined;
    joined.reserve(name.size() + avatar.size() + country.size() + 2);
    // The NUL separators keep "ab", "c" apart from "a", "bc".
    joined.append(name).push_back('\0');
    joined.append(avatar).push_back('\0');
    joined.append(country);
    return std::hash<std::string>()(joined);
}

std::optional<BestScoreCache::Known> BestScoreCache::Find(const std::string& idHash) {
    std::optional<Key> key = ToKey(idHash);
    if (!key) return std::nullopt;
    Shard& shard = ShardOf(*key);
    std::lock_guard lock(shard.mutex);
    if (auto it = shard.recent.find(*key); it != shard.recent.end()) return it->second;
    auto it = shard.older.find(*key);
    if (it == shard.older.end()) return std::nullopt;
    Known known = it->second;
    // Erased before Put, which may replace the whole older map and so invalidate the iterator.
    shard.older.erase(it);
    Put(shard, *key, known);  // still in use: keep it through the next turnover
    return known;
}

void BestScoreCache::Raise(const std::string& idHash, int64_t best, uint64_t identity) {
    std::optional<Key> key = ToKey(idHash);
    if (!key) return;
    Shard& shard = ShardOf(*key);
    std::lock_guard lock(shard.mutex);
    if (auto it = shard.recent.find(*key); it != shard.recent.end()) {
        // The identity is replaced even by a lower score: 900 raised with 700 stays 900 but takes
        // the new identity.
        it->second = {std::max(it->second.best, best), identity};
        return;
    }
    if (auto it = shard.older.find(*key); it != shard.older.end()) {
        best = std::max(it->second.best, best);
        shard.older.erase(it);
    }
    Put(shard, *key, {best, identity});
}

// The caller holds the shard's mutex and has checked that the key is not in recent, where emplace
// would leave an existing entry unchanged.
void BestScoreCache::Put(Shard& shard, const Key& key, Known known) {
    if (shard.recent.size() >= perGeneration_) {
        shard.older = std::move(shard.recent);
        shard.recent = Map();
    }
    shard.recent.emplace(key, known);
}

}  // namespace score_server
