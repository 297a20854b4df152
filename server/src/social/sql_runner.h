#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace score_server {

using SqlValue = std::variant<std::string, int64_t>;
// One result row, columns as text; a NULL column reads as an empty optional.
using SqlRow = std::vector<std::optional<std::string>>;

// Runs the social service's fixed statements (social_sql.h, by index) on one connection. Safe to
// call from many threads: calls take turns on the connection. Throws StoreError on failure.
class SqlRunner {
public:
    virtual ~SqlRunner() = default;
    virtual std::vector<SqlRow> Run(int statement, const std::vector<SqlValue>& params) = 0;
};

}  // namespace score_server
