#pragma once
#include <filesystem>
#include <memory>
#include <mutex>

#include "social/sql_runner.h"

namespace score_server {

class SqliteConnection;
class SqliteStatement;

// The social statements on one connection to the SQLite file the scores live in.
class SqliteSqlRunner final : public SqlRunner {
public:
    explicit SqliteSqlRunner(const std::filesystem::path& file);
    ~SqliteSqlRunner() override;

    std::vector<SqlRow> Run(int statement, const std::vector<SqlValue>& params) override;

private:
    std::mutex mutex_;
    std::unique_ptr<SqliteConnection> db_;
    std::vector<std::unique_ptr<SqliteStatement>> statements_;
};

}  // namespace score_server
