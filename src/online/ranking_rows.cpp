#include "online/ranking_rows.h"

#include <charconv>

#include "state/profile_codec.h"

std::vector<RankingRow> ParseRankingRows(const std::string& body) {
    std::vector<RankingRow> rows;
    if (body.empty() || body == "null") return rows;
    size_t start = 0;
    while (start <= body.size()) {
        size_t end = body.find('\n', start);
        if (end == std::string::npos) end = body.size();
        std::string line = body.substr(start, end - start);
        start = end + 1;
        if (line.empty()) continue;
        std::vector<std::string> fields = ProfileCodec::SplitList(line);
        if (fields.size() < 3) continue;
        rows.push_back({fields[0], fields[1], fields[2]});
    }
    return rows;
}

std::optional<int> ParseRankingScore(const std::string& score) {
    int value = 0;
    const char* first = score.data();
    const char* last = first + score.size();
    auto [end, problem] = std::from_chars(first, last, value);
    if (score.empty() || problem != std::errc() || end != last) return std::nullopt;
    return value;
}
