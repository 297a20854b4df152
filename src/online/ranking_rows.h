#pragma once
#include <optional>
#include <string>
#include <vector>

// One line of a ranking reply: "name;avatar;score", best first.
struct RankingRow {
    std::string name;
    std::string avatar;  // "Null" when the player has none
    std::string score;   // as sent; the pages show it, the rival list parses it
};

// A row with the number of its line in the reply, counted from 0 over every line, empty or not.
struct NumberedRankingRow {
    int line = 0;
    RankingRow row;
};

// "null" or an empty body gives no rows; empty lines and lines with fewer than three fields are
// skipped; fields after the third are ignored. The server's order is kept.
std::vector<RankingRow> ParseRankingRows(const std::string& body);
// The same rows with their line numbers, which the ranking pages show (skipped lines still count).
std::vector<NumberedRankingRow> ParseNumberedRankingRows(const std::string& body);
// The rows alone, in the same order.
std::vector<RankingRow> WithoutLineNumbers(std::vector<NumberedRankingRow> rows);

// A player's own place on a board: the reply "rank;score" of the own-rank paths, rank 1 the best.
struct OwnPlace {
    int rank = 0;
    std::string score;
};
// None for "null", an empty body or anything not of that shape.
std::optional<OwnPlace> ParseOwnPlace(const std::string& body);

// The score field as a 32-bit decimal integer; none when it is anything else ("12.5", "", "1e3").
std::optional<int> ParseRankingScore(const std::string& score);
