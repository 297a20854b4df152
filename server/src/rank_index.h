#pragma once
#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "id_hash_key.h"
#include "player_row.h"
#include "score_store.h"

namespace score_server {

// Every player's place on every board, held in memory so that a player's own rank costs
// O(log n) whatever the number of players (a count over the store would be O(n)).
//
// Each board is an order-statistics tree whose order is exactly the board's listing order:
// score boards by score (higher first), then by who reached it first; the race board by race
// figure, then wins, then who reached the best first, and only players with a race. Ties the
// store leaves unordered are broken by arrival in this index, the same way on every query.
//
// What it holds: for each player, the figures of a row committed to the store. Apply merges
// the way the store's figures move (the best only rises, race counts only grow), so a row
// that arrives late (another server's notification overtaken by this server's own commit)
// never takes a player back. Safe to use from many threads at once.
class RankIndex {
public:
    struct Place {
        int64_t rank = 0;    // 1 is the best
        int64_t figure = 0;  // the score, or the race figure on the race board
    };

    // Replaces everything with the store's rows.
    void Load(ScoreReader& reader);
    // A row committed to the store; rows that are not stored id hashes are ignored.
    void Apply(const std::string& idHash, const PlayerRow& row);
    // The player's place on a board; none when the player is not on it.
    std::optional<Place> Rank(const BoardKey& board, const std::string& idHash) const;
    size_t Players() const;

private:
    // Ascending order is the listing order, so figures are kept negated.
    struct Key {
        int64_t first = 0;
        int64_t second = 0;
        int64_t reached = 0;
        uint32_t player = 0;
        auto operator<=>(const Key&) const = default;
    };
    using Tree = __gnu_pbds::tree<Key, __gnu_pbds::null_type, std::less<Key>, __gnu_pbds::rb_tree_tag,
                                  __gnu_pbds::tree_order_statistics_node_update>;
    struct Player {
        int64_t score = 0;
        int64_t reached = 0;
        int64_t wins = 0;
        int64_t losses = 0;
        int64_t breaks = 0;
        uint32_t country = 0;  // index into countryTrees_
        bool raced() const { return wins + losses + breaks > 0; }
        int64_t raceFigure() const { return 3 * wins - losses - breaks; }
    };

    void ApplyLocked(const IdHashKey& key, const PlayerRow& row);
    uint32_t CountryId(const std::string& country);
    void Insert(uint32_t id, const Player& p);
    void Erase(uint32_t id, const Player& p);
    static Key ScoreKey(uint32_t id, const Player& p) { return {-p.score, 0, p.reached, id}; }
    static Key RaceKey(uint32_t id, const Player& p) { return {-p.raceFigure(), -p.wins, p.reached, id}; }

    mutable std::shared_mutex mutex_;
    std::unordered_map<IdHashKey, uint32_t, IdHashKeyHash> ids_;
    std::vector<Player> players_;
    Tree world_;
    Tree race_;
    // One tree per country code ever seen; codes are few, so they are never dropped.
    std::map<std::string, uint32_t, std::less<>> countryIds_;
    std::deque<Tree> countryTrees_;  // a deque: trees never move as codes are added
};

}  // namespace score_server
