/*
 * Ranks players from memory. Load rebuilds the index and Apply folds in one committed row, both
 * through ApplyLocked under the exclusive lock, while Rank and Players share the lock. A player's
 * number is its position in players_ and is part of its tree keys. Those keys are copies of the
 * figures, so a player leaves the trees before its figures change and returns after.
 */
#include "rank_index.h"

#include <algorithm>
#include <mutex>

namespace score_server {

void RankIndex::Load(ScoreReader& reader) {
    // Held for the whole load, so no query sees a partly filled index.
    std::unique_lock lock(mutex_);
    ids_.clear();
    players_.clear();
    world_.clear();
    race_.clear();
    countryIds_.clear();
    countryTrees_.clear();
    reader.ForEachPlayer([this](const std::string& idHash, const PlayerRow& row) {
        if (std::optional<IdHashKey> key = ParseIdHash(idHash)) ApplyLocked(*key, row);
    });
}

void RankIndex::Apply(const std::string& idHash, const PlayerRow& row) {
    std::optional<IdHashKey> key = ParseIdHash(idHash);
    if (!key) return;
    std::unique_lock lock(mutex_);
    ApplyLocked(*key, row);
}

void RankIndex::ApplyLocked(const IdHashKey& key, const PlayerRow& row) {
    // The size before the append is the new player's position: with 5 players held, the next gets
    // number 5.
    auto [it, added] = ids_.try_emplace(key, static_cast<uint32_t>(players_.size()));
    const uint32_t id = it->second;
    if (added) players_.emplace_back();
    Player& player = players_[id];
    // Must come before the merge: Erase rebuilds the keys from the old figures and would miss the
    // entries otherwise.
    if (!added) Erase(id, player);
    // Figures only move forward, whichever order two servers' rows arrive in.
    if (added || row.score > player.score) {
        // The time moves only with a higher score; an equal score keeps the time already held.
        player.score = row.score;
        player.reached = row.reached;
    }
    player.wins = std::max(player.wins, row.wins);
    player.losses = std::max(player.losses, row.losses);
    player.breaks = std::max(player.breaks, row.breaks);
    // Not merged like the figures: the last row applied decides the country.
    player.country = CountryId(row.country);
    Insert(id, player);
}

uint32_t RankIndex::CountryId(const std::string& country) {
    auto [it, added] = countryIds_.try_emplace(country, static_cast<uint32_t>(countryTrees_.size()));
    if (added) countryTrees_.emplace_back();
    return it->second;
}

void RankIndex::Insert(uint32_t id, const Player& p) {
    world_.insert(ScoreKey(id, p));
    countryTrees_[p.country].insert(ScoreKey(id, p));
    if (p.raced()) race_.insert(RaceKey(id, p));
}

void RankIndex::Erase(uint32_t id, const Player& p) {
    world_.erase(ScoreKey(id, p));
    countryTrees_[p.country].erase(ScoreKey(id, p));
    if (p.raced()) race_.erase(RaceKey(id, p));
}

std::optional<RankIndex::Place> RankIndex::Rank(const BoardKey& board, const std::string& idHash) const {
    std::optional<IdHashKey> key = ParseIdHash(idHash);
    if (!key) return std::nullopt;
    std::shared_lock lock(mutex_);
    auto it = ids_.find(*key);
    if (it == ids_.end()) return std::nullopt;
    const uint32_t id = it->second;
    const Player& p = players_[id];
    switch (board.kind) {
        case BoardKind::race:
            if (!p.raced()) return std::nullopt;
            // order_of_key counts the keys ahead, so the leader has 0 and gets rank 1. With 4
            // wins, 1 loss and 2 breaks the figure is 12 - 1 - 2 = 9.
            return Place{static_cast<int64_t>(race_.order_of_key(RaceKey(id, p))) + 1, p.raceFigure()};
        case BoardKind::country: {
            auto country = countryIds_.find(board.country);
            if (country == countryIds_.end() || country->second != p.country) return std::nullopt;
            return Place{static_cast<int64_t>(countryTrees_[p.country].order_of_key(ScoreKey(id, p))) + 1, p.score};
        }
        case BoardKind::world: break;
    }
    return Place{static_cast<int64_t>(world_.order_of_key(ScoreKey(id, p))) + 1, p.score};
}

size_t RankIndex::Players() const {
    std::shared_lock lock(mutex_);
    return players_.size();
}

}  // namespace score_server
