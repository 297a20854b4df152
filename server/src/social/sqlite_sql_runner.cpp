/*
 * Creates the social tables, prepares every statement once and then runs them by index, with one
 * mutex held from binding to the last row.
 */
#include "social/sqlite_sql_runner.h"

#include "social/social_sql.h"
#include "sqlite_connection.h"

namespace score_server {

SqliteSqlRunner::SqliteSqlRunner(const std::filesystem::path& file) : db_(std::make_unique<SqliteConnection>(file)) {
    for (const char* sql : social_sql::kSchema) db_->Exec(sql);
    // Prepared after the schema, because SQLite refuses a statement on a missing table.
    for (const char* sql : social_sql::kStatements) statements_.push_back(std::make_unique<SqliteStatement>(*db_, sql));
}

SqliteSqlRunner::~SqliteSqlRunner() = default;

std::vector<SqlRow> SqliteSqlRunner::Run(int statement, const std::vector<SqlValue>& params) {
    std::lock_guard lock(mutex_);
    SqliteStatement& query = *statements_.at(static_cast<size_t>(statement));
    query.Start();
    // Text is bound without a copy, so params must stay unchanged until the last Step.
    for (const SqlValue& value : params) std::visit([&](const auto& v) { query.Bind(v); }, value);
    std::vector<SqlRow> rows;
    while (query.Step()) {
        SqlRow row;
        for (int c = 0; c < query.Columns(); ++c) {
            if (query.IsNull(c)) row.emplace_back();
            else row.emplace_back(query.Text(c));
        }
        rows.push_back(std::move(row));
    }
    query.Finish();
    return rows;
}

}  // namespace score_server
