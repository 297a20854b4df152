/*
 * Fills the store with players computed from their index. SeedPlayers hashes the device ids, sorts
 * them by hash, and saves the row MakeRow builds for each, in batches of one transaction, between
 * dropping the ranking indexes and building them again.
 */
#include "player_seeder.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "store_sql.h"

namespace score_server {
namespace {

constexpr const char* kCountries[] = {"US", "VN", "DE", "FR", "GB", "JP", "KR", "CN", "BR", "IN", "RU", "ES", "IT", "MX",
                                      "CA", "AU", "NL", "SE", "NO", "PL", "TR", "TH", "ID", "PH", "MY", "SG", "AR", "CL",
                                      "CO", "PE", "EG", "SA", "AE", "ZA", "NG", "KE", "UA", "CZ", "PT", "GR"};
// Rows per transaction: 250000 players take three, of 100000, 100000 and 50000 rows.
constexpr size_t kBatch = 100000;

// Player i's figures depend on i alone, so the players can be written in any order.
class RowRandom {
public:
    // The first two outputs are discarded, so the starting bits are mixed before a figure is drawn
    // from them.
    explicit RowRandom(uint64_t i) : state_(i * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) { Next(), Next(); }
    uint64_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return state_;
    }

private:
    uint64_t state_;
};

// The order of the draws is part of the result: one added before the score would change the score
// and race counts of the players.
PlayerRow MakeRow(uint64_t i) {
    RowRandom random(i);
    PlayerRow row;
    row.name = "Player" + std::to_string(i);
    row.avatar = (i % 3 == 0) ? "Null" : "https://avatars.example/p/" + std::to_string(i) + ".png";
    row.country = kCountries[random.Next() % std::size(kCountries)];
    row.score = static_cast<int64_t>(random.Next() % 1000000);
    row.reached = static_cast<int64_t>(i);
    // Every fourth player has race counts; player 12 has them and, being divisible by 3 as well,
    // the avatar "Null".
    if (i % 4 == 0) {
        row.wins = static_cast<int64_t>(random.Next() % 50);
        row.losses = static_cast<int64_t>(random.Next() % 50);
        row.breaks = static_cast<int64_t>(random.Next() % 5);
    }
    return row;
}

// The index travels with the hash through the sort, since MakeRow needs it and the hash does not
// give it back.
struct Seed {
    std::array<char, 64> idHash;  // hex, as stored
    uint64_t index;
    bool operator<(const Seed& other) const { return idHash < other.idHash; }
};

}  // namespace

void SeedPlayers(ScoreStore& store, const IdHasher& hasher, long long count) {
    // Written in id order, the primary key grows at its end instead of at random pages,
    // and the ranking indexes are built once at the end.
    std::vector<Seed> seeds(static_cast<size_t>(std::max(count, 0LL)));
    for (size_t i = 0; i < seeds.size(); ++i) {
        std::string hash = hasher.Hash("seed-" + std::to_string(i));
        // Bounded by both sizes, so a hash of another length cannot overrun the array or be read
        // past its end.
        std::memcpy(seeds[i].idHash.data(), hash.data(), std::min(hash.size(), seeds[i].idHash.size()));
        seeds[i].index = i;
    }
    std::sort(seeds.begin(), seeds.end());

    auto writer = store.OpenWriter();
    for (const char* sql : store_sql::kDropRankingIndexes) writer->Execute(sql);
    for (size_t start = 0; start < seeds.size(); start += kBatch) {
        writer->Begin();
        for (size_t i = start; i < seeds.size() && i < start + kBatch; ++i) {
            const Seed& seed = seeds[i];
            writer->Save(std::string(seed.idHash.data(), seed.idHash.size()), MakeRow(seed.index));
        }
        writer->Commit();
    }
    for (const char* sql : store_sql::kRankingIndexes) writer->Execute(sql);
    std::printf("seeded %lld players\n", count);
}

}  // namespace score_server
