/*
 * Turns the score server's text replies into ranking rows and into the player's own place. Rows
 * keep the number of the line they came from, so a skipped line leaves a gap instead of moving
 * later rows up; WithoutLineNumbers drops those numbers. Lines with too few fields are left out,
 * and a bad score or place gives nullopt.
 */
#include "online/ranking_rows.h"

#include <charconv>

#include "state/profile_codec.h"

std::vector<NumberedRankingRow> ParseNumberedRankingRows(const std::string& body) {
    std::vector<NumberedRankingRow> rows;
    if (body.empty() || body == "null") return rows;
    size_t start = 0;
    // Blank and short lines still use up a number. With `<=`, the text after a final newline
    // counts as one last empty line, which is skipped; `start` is then past the size and the loop
    // ends.
    for (int number = 0; start <= body.size(); ++number) {
        size_t end = body.find('\n', start);
        if (end == std::string::npos) end = body.size();
        std::string line = body.substr(start, end - start);
        start = end + 1;
        if (line.empty()) continue;
        std::vector<std::string> fields = ProfileCodec::SplitList(line);
        if (fields.size() < 3) continue;
        rows.push_back({number, {fields[0], fields[1], fields[2]}});
    }
    return rows;
}

std::vector<RankingRow> WithoutLineNumbers(std::vector<NumberedRankingRow> numbered) {
    std::vector<RankingRow> rows;
    rows.reserve(numbered.size());
    for (NumberedRankingRow& row : numbered) rows.push_back(std::move(row.row));
    return rows;
}

std::vector<RankingRow> ParseRankingRows(const std::string& body) { return WithoutLineNumbers(ParseNumberedRankingRows(body)); }

std::optional<int> ParseRankingScore(const std::string& score) {
    int value = 0;
    const char* first = score.data();
    const char* last = first + score.size();
    auto [end, problem] = std::from_chars(first, last, value);
    // The whole text must be an integer that fits an int: "120" and "-5" pass, while "", "12a",
    // "+5" and "99999999999" give nullopt.
    if (score.empty() || problem != std::errc() || end != last) return std::nullopt;
    return value;
}

std::optional<OwnPlace> ParseOwnPlace(const std::string& body) {
    size_t split = body.find(';');
    if (split == std::string::npos) return std::nullopt;
    std::optional<int> rank = ParseRankingScore(body.substr(0, split));
    std::string score = body.substr(split + 1);
    // "12;3400" gives rank 12 and score "3400". "0;3400" fails on the rank, and "12;34;5" fails
    // because the text after the first semicolon is not one integer.
    if (!rank || *rank < 1 || !ParseRankingScore(score)) return std::nullopt;
    return OwnPlace{*rank, score};
}
