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

// "null" or an empty body gives no rows; empty lines and lines with fewer than three fields are
// skipped; fields after the third are ignored. The server's order is kept.
std::vector<RankingRow> ParseRankingRows(const std::string& body);

// The score field as a 32-bit decimal integer; none when it is anything else ("12.5", "", "1e3").
std::optional<int> ParseRankingScore(const std::string& score);
