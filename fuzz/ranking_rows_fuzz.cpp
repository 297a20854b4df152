// Ranking replies from the score server: rows keep their fields apart and scores read as
// 32-bit integers or not at all.
#include <string>

#include "fuzz_check.h"
#include "fuzz_input.h"
#include "online/ranking_rows.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string body(FuzzText(data, size));
    std::vector<RankingRow> rows = ParseRankingRows(body);
    size_t lines = 1;
    for (char c : body) lines += c == '\n';
    FUZZ_CHECK(rows.size() <= lines);
    for (const RankingRow& row : rows) {
        FUZZ_CHECK(row.name.find_first_of(";\n") == std::string::npos);
        FUZZ_CHECK(row.avatar.find_first_of(";\n") == std::string::npos);
        FUZZ_CHECK(row.score.find_first_of(";\n") == std::string::npos);
        if (std::optional<int> score = ParseRankingScore(row.score)) {
            // A score that reads prints back to a text that reads as the same number.
            FUZZ_CHECK(ParseRankingScore(std::to_string(*score)) == score);
        }
    }
    ParseRankingScore(body);
    return 0;
}
