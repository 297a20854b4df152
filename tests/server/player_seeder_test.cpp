// The load-test seeder writes in its own order and rebuilds the ranking indexes afterwards.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "player_seeder.h"
#include "server_fixture.h"
#include "sqlite_score_store.h"

namespace server_test {
namespace {

// Counts the ranking indexes through a connection of its own, straight from the schema table. It
// gives -1 when the query yields no row, so a failed query can't pass for a database with no
// indexes.
int RankingIndexCount(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name LIKE 'players_by_%'", -1, &query,
                       nullptr);
    int count = sqlite3_step(query) == SQLITE_ROW ? sqlite3_column_int(query, 0) : -1;
    sqlite3_finalize(query);
    sqlite3_close(db);
    return count;
}

// Seeding twice has to leave the same 500 players, with their rankings sorted and indexed.
TEST(PlayerSeeder, FillsEveryPlayerAndKeepsTheRankingsIndexed) {
    TempDir dir;
    const std::filesystem::path file = dir.path() / "scores.db";
    score_server::IdHasher hasher(std::string(32, 'k'));
    score_server::SqliteScoreStore store(file);
    score_server::SeedPlayers(store, hasher, 500);
    score_server::SeedPlayers(store, hasher, 500);  // again: the same players, overwritten

    auto reader = store.OpenReader();
    // Players are found by the hash of "seed-0" to "seed-499", so the seeder and this loop must
    // build ids alike.
    for (int i = 0; i < 500; ++i) ASSERT_TRUE(reader->StoredBest(hasher.Hash("seed-" + std::to_string(i)))) << i;
    // The limit of 1000 is above the 500 players, so rows duplicated by the second seeding would
    // show in the size.
    std::vector<score_server::RankingRow> top = reader->Top({score_server::BoardKind::world, {}}, 1000);
    ASSERT_EQ(top.size(), 500u);
    for (size_t i = 1; i < top.size(); ++i) EXPECT_GE(top[i - 1].figure, top[i].figure);
    EXPECT_FALSE(reader->Top({score_server::BoardKind::race, {}}, 30).empty());
    // Counted after both runs, so an index dropped for seeding and not put back makes this fail.
    EXPECT_EQ(RankingIndexCount(file), 3);
}

}  // namespace
}  // namespace server_test
