/*
 * Runs the numbered social statements on one PostgreSQL connection. The constructor makes the
 * tables, then prepares each statement under "social" plus its index, the name Run rebuilds from
 * its number, so that number must be an index into social_sql::kStatements. A mutex lets threads
 * share the connection in turn.
 */
#include "social/postgres_sql_runner.h"

#include <iterator>

#include "postgres_connection.h"
#include "social/social_sql.h"

namespace score_server {

PostgresSqlRunner::PostgresSqlRunner(const std::string& url) : db_(std::make_unique<PgConnection>(url)) {
    // Quiets the NOTICE that IF NOT EXISTS prints on every start.
    db_->Exec("SET client_min_messages = warning");
    // Servers starting together take turns making the tables (CREATE ... IF NOT EXISTS races).
    db_->Exec(kSchemaLock);
    try {
        for (const char* sql : social_sql::kSchema) db_->Exec(sql);
    } catch (const StoreError&) {
        // Hands the lock back before the error leaves the constructor, so other servers need not
        // wait on it.
        db_->Exec(kSchemaUnlock);
        throw;
    }
    db_->Exec(kSchemaUnlock);
    // Comes after the schema, since PostgreSQL checks table names while preparing.
    for (size_t i = 0; i < std::size(social_sql::kStatements); ++i)
        db_->Prepare(("social" + std::to_string(i)).c_str(), social_sql::kStatements[i]);
}

PostgresSqlRunner::~PostgresSqlRunner() = default;

std::vector<SqlRow> PostgresSqlRunner::Run(int statement, const std::vector<SqlValue>& params) {
    std::vector<std::string> texts;
    for (const SqlValue& value : params) {
        if (const int64_t* n = std::get_if<int64_t>(&value)) texts.push_back(std::to_string(*n));
        else texts.push_back(std::get<std::string>(value));
    }
    std::lock_guard lock(mutex_);
    PgResult result = db_->Run(("social" + std::to_string(statement)).c_str(), texts);
    std::vector<SqlRow> rows;
    for (int r = 0; r < result.Rows(); ++r) {
        SqlRow row;
        for (int c = 0; c < result.Columns(); ++c) {
            // A NULL still takes its place, so column positions hold.
            if (result.IsNull(r, c)) row.emplace_back();
            else row.emplace_back(result.Text(r, c));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace score_server
