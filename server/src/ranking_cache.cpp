#include "ranking_cache.h"

#include <mutex>

namespace score_server {

RankingCache::Rows RankingCache::Find(const BoardKey& board, uint64_t* ticket) const {
    std::shared_lock lock(mutex_);
    auto it = boards_.find(board);
    if (it == boards_.end()) {
        *ticket = 0;
        return nullptr;
    }
    *ticket = it->second.generation;
    if (!enabled_) return nullptr;
    if (ttl_ > Duration::zero() && std::chrono::steady_clock::now() - it->second.filled > ttl_) return nullptr;
    return it->second.rows;
}

void RankingCache::Fill(const BoardKey& board, uint64_t ticket, std::vector<RankingRow> rows) {
    if (!enabled_) return;
    auto shared = std::make_shared<const std::vector<RankingRow>>(std::move(rows));
    std::unique_lock lock(mutex_);
    Entry& entry = boards_[board];
    if (entry.generation == ticket) {
        entry.rows = std::move(shared);
        entry.filled = std::chrono::steady_clock::now();
    }
}

void RankingCache::Changed(const std::string& idHash, const std::optional<PlayerRow>& before, const PlayerRow& after) {
    std::unique_lock lock(mutex_);
    Touch({BoardKind::world, {}}, idHash, after.score, true);
    Touch({BoardKind::country, after.country}, idHash, after.score, true);
    if (before && before->country != after.country) Touch({BoardKind::country, before->country}, idHash, 0, false);
    if (after.Races() > 0) Touch({BoardKind::race, {}}, idHash, after.RaceFigure(), true);
}

// Drops a board when the change may show in its top rows: the player is listed there, the
// list is short, or the new figure reaches the lowest listed one. Bumping the generation
// also voids any fill that read the store before this commit.
void RankingCache::Touch(const BoardKey& board, const std::string& idHash, int64_t figure, bool listed) {
    Entry& entry = boards_[board];
    if (entry.rows && entry.rows->size() >= static_cast<size_t>(kDepth)) {
        bool present = false;
        for (const RankingRow& row : *entry.rows) {
            if (row.idHash == idHash) {
                present = true;
                break;
            }
        }
        if (!present && (!listed || figure < entry.rows->back().figure)) return;
    }
    entry.rows.reset();
    ++entry.generation;
}

}  // namespace score_server
