#pragma once
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <shared_mutex>
#include <vector>

#include "player_row.h"
#include "score_store.h"

namespace score_server {

// The top rows of each board, kept until a change could alter them. Readers fill it;
// the writer drops boards after each commit. Other servers' commits on a shared database are
// not seen here, so there a board is also dropped once it is `ttl` old.
class RankingCache {
public:
    static constexpr int kDepth = 100;  // rows kept per board, enough for any allowed "limit"
    using Rows = std::shared_ptr<const std::vector<RankingRow>>;

    using Duration = std::chrono::steady_clock::duration;
    explicit RankingCache(bool enabled = true, Duration ttl = Duration::zero()) : enabled_(enabled), ttl_(ttl) {}
    bool enabled() const { return enabled_; }

    // The cached rows, or nothing with a ticket to pass to Fill after reading the store.
    Rows Find(const BoardKey& board, uint64_t* ticket) const;
    // Stores rows read from the store unless the board changed since Find.
    void Fill(const BoardKey& board, uint64_t ticket, std::vector<RankingRow> rows);
    // Called by the writer after a commit, with the row before and after the write.
    void Changed(const std::string& idHash, const std::optional<PlayerRow>& before, const PlayerRow& after);

private:
    struct Entry {
        uint64_t generation = 0;
        Rows rows;  // null when not cached
        std::chrono::steady_clock::time_point filled;
    };
    void Touch(const BoardKey& board, const std::string& idHash, int64_t figure, bool listed);

    bool enabled_;
    Duration ttl_;
    mutable std::shared_mutex mutex_;
    std::map<BoardKey, Entry> boards_;
};

}  // namespace score_server
