/*
 * Feeds literal reply texts to the two parsing functions, with no game or network needed.
 * ParseRankingRows splits a body into lines and semicolon-separated fields and leaves the score as
 * text; ParseRankingScore then turns that text into a number or nothing.
 */
#include <gtest/gtest.h>

#include "online/ranking_rows.h"

namespace {

// Reduces rows to their names, so one comparison covers count, order and skipped lines.
std::vector<std::string> Names(const std::vector<RankingRow>& rows) {
    std::vector<std::string> names;
    for (const RankingRow& row : rows) names.push_back(row.name);
    return names;
}

TEST(RankingRows, ReplyShapes) {
    struct Case {
        std::string body;
        std::vector<std::string> names;
    };
    const std::vector<Case> cases = {
        {"null", {}},
        {"", {}},
        {"\n\n", {}},
        {"Ann;Null;900\n", {"Ann"}},                          // a closing line feed adds no row
        {"Ann;Null;900\nBo;Null;600", {"Ann", "Bo"}},         // the server's order is kept
        {"Ann;Null\nBo;Null;600\n\nCy;Null;5;extra;x", {"Bo", "Cy"}},  // short lines skipped
        {"Null;Null;1", {"Null"}},                            // only the whole body "null" means none
    };
    for (const Case& c : cases) EXPECT_EQ(Names(ParseRankingRows(c.body)), c.names) << "body: " << c.body;
}

TEST(RankingRows, FieldsAfterTheThirdAreIgnored) {
    std::vector<RankingRow> rows = ParseRankingRows("Cy;http://pics.test/c.png;5;extra;x\n");
    // Stops the test before rows[0] is read from an empty result.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].avatar, "http://pics.test/c.png");
    EXPECT_EQ(rows[0].score, "5");
}

TEST(RankingRows, ScoresAre32BitDecimalIntegers) {
    EXPECT_EQ(ParseRankingScore("900"), 900);
    EXPECT_EQ(ParseRankingScore("0"), 0);
    EXPECT_EQ(ParseRankingScore("-3"), -3);
    EXPECT_EQ(ParseRankingScore("2147483647"), 2147483647);
    // The whole text must be a number in range: 2147483648 is one above the largest 32-bit value,
    // and 9x starts well but leaves a character over.
    for (const char* bad : {"", "12.5", "2147483648", "abc", " 5", "5 ", "1e3", "+7", "9x"})
        EXPECT_EQ(ParseRankingScore(bad), std::nullopt) << bad;
}

}  // namespace
