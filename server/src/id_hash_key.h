#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace score_server {

// A stored id hash (64 lower-case hex digits) in binary: half the memory of its text, for the
// in-memory tables keyed by player.
using IdHashKey = std::array<unsigned char, 32>;

// None for text that is not a stored id hash.
std::optional<IdHashKey> ParseIdHash(const std::string& idHash);

// The key is a keyed hash already, so any eight of its bytes spread well.
struct IdHashKeyHash {
    size_t operator()(const IdHashKey& key) const noexcept;
};

}  // namespace score_server
