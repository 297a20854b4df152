#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace score_server {

// The stored best score of recently seen players, so that a post which does not beat it
// is answered without reading the store. An entry never exceeds the stored best: it is
// only ever raised, with figures read from the store or just committed, and the stored
// best itself only rises (every server's write keeps the greater of the two). A stale entry
// is therefore too low, which costs a trip through the writer, never a wrong "Done".
// Beside the best it keeps a fingerprint of the name, avatar and country last read or
// written, so a post that renames the player is written even when its score is lower.
class BestScoreCache {
public:
    static constexpr size_t kDefaultCapacity = size_t{1} << 20;  // players, about 60 MB at most

    explicit BestScoreCache(size_t capacity = kDefaultCapacity);

    struct Known {
        int64_t best = 0;
        uint64_t identity = 0;  // IdentityOf the stored name, avatar and country
        bool operator==(const Known&) const = default;
    };
    static uint64_t IdentityOf(const std::string& name, const std::string& avatar, const std::string& country);

    std::optional<Known> Find(const std::string& idHash);
    // Records a best read from or committed to the store with the identity stored with it; a lower
    // figure leaves the best as it is.
    void Raise(const std::string& idHash, int64_t best, uint64_t identity);

private:
    using Key = std::array<unsigned char, 32>;  // the id hash in binary: half the memory of its hex
    struct KeyHash {
        size_t operator()(const Key& key) const noexcept;
    };
    using Map = std::unordered_map<Key, Known, KeyHash>;
    // Two generations: when `recent` is full it becomes `older` and the previous `older` is
    // dropped, so players seen in the last generation stay while memory stays bounded.
    // Each shard on cache lines of its own, so that locking one does not slow its neighbours.
    struct alignas(64) Shard {
        std::mutex mutex;
        Map recent;
        Map older;
    };
    static constexpr size_t kShards = 64;

    static std::optional<Key> ToKey(const std::string& idHash);
    Shard& ShardOf(const Key& key) { return shards_[key[31] % kShards]; }
    void Put(Shard& shard, const Key& key, Known known);

    size_t perGeneration_;
    std::array<Shard, kShards> shards_;
};

}  // namespace score_server
