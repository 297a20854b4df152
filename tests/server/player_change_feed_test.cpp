// What one server tells the others about its commits: rows in payloads PostgreSQL accepts.
#include <gtest/gtest.h>

#include "player_change_feed.h"

namespace score_server {
namespace {

// Builds a row whose fields depend on `i`, so a swapped or lost row shows up in the comparison.
// Even rows carry an avatar link of over 300 bytes and odd ones the short "Null", which mixes
// large and small rows. The hash repeats one letter from 'a' to 'f' 64 times, so rows 0 and 6
// share a hash and have to be told apart by position.
PlayerChangeFeed::Saved Row(int i) {
    PlayerRow row;
    row.name = "Jörg & Co " + std::to_string(i);
    row.avatar = i % 2 ? "Null" : "https://pics.example/" + std::string(300, 'a') + ".png";
    row.country = "DE";
    row.score = 1000 + i;
    row.reached = 1700000000000000 + i;
    row.wins = i;
    row.losses = 2;
    row.breaks = 1;
    return {std::string(64, static_cast<char>('a' + i % 6)), row};
}

TEST(PlayerChangeFeed, RowsSurviveTheTripInPayloadsUnderTheLimit) {
    std::vector<PlayerChangeFeed::Saved> rows;
    for (int i = 0; i < 200; ++i) rows.push_back(Row(i));
    std::vector<std::string> payloads = PlayerChangeFeed::Payloads("tok123", rows);
    // The 100 even rows alone hold 30,000 bytes of avatar text, far more than one payload may
    // carry, so a single payload would mean the limit was not applied.
    ASSERT_GT(payloads.size(), 1u);
    std::vector<PlayerChangeFeed::Saved> back;
    for (const std::string& payload : payloads) {
        EXPECT_LT(payload.size(), 8000u) << "PostgreSQL refuses longer payloads";
        std::string token;
        for (auto& saved : PlayerChangeFeed::ParsePayload(payload, &token)) back.push_back(std::move(saved));
        EXPECT_EQ(token, "tok123");
    }
    // Payloads are parsed in the order they were made, so `back[i]` lines up with `rows[i]`. The
    // sizes must match before the loop indexes both.
    ASSERT_EQ(back.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(back[i].idHash, rows[i].idHash);
        EXPECT_EQ(back[i].row.name, rows[i].row.name);
        EXPECT_EQ(back[i].row.avatar, rows[i].row.avatar);
        EXPECT_EQ(back[i].row.score, rows[i].row.score);
        EXPECT_EQ(back[i].row.reached, rows[i].row.reached);
        EXPECT_EQ(back[i].row.RaceFigure(), rows[i].row.RaceFigure());
    }
    EXPECT_TRUE(PlayerChangeFeed::Payloads("tok", {}).empty()) << "nothing saved, nothing sent";
}

// The first line is the token and each later line a row of nine tab-separated fields. The second
// row has "x" where the score belongs and the third has a single field; both go, while the good
// row before them stays.
TEST(PlayerChangeFeed, MalformedRowsAreDropped) {
    std::string token;
    auto rows = PlayerChangeFeed::ParsePayload("t\nid\tA\tNull\tUS\t5\t6\t0\t0\t0\nid2\tB\tNull\tUS\tx\t6\t0\t0\t0\nshort", &token);
    EXPECT_EQ(token, "t");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].idHash, "id");
    EXPECT_EQ(rows[0].row.score, 5);
}

}  // namespace
}  // namespace score_server
