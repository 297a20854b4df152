#pragma once
#include <memory>
#include <mutex>
#include <string>

#include "social/sql_runner.h"

namespace score_server {

class PgConnection;

// The social statements on one connection to the PostgreSQL database the scores live in.
class PostgresSqlRunner final : public SqlRunner {
public:
    explicit PostgresSqlRunner(const std::string& url);
    ~PostgresSqlRunner() override;

    std::vector<SqlRow> Run(int statement, const std::vector<SqlValue>& params) override;

private:
    std::mutex mutex_;
    std::unique_ptr<PgConnection> db_;
};

}  // namespace score_server
