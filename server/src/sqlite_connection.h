#pragma once
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "score_store.h"

// One SQLite connection and its prepared statements, shared by the stores kept in the same file.
namespace score_server {

inline constexpr int kBusyTimeoutMs = 5000;

// By default SQLite counts every allocation under one process-wide mutex, on which all
// reader threads would queue. This only takes effect before SQLite's first use.
inline void TurnOffAllocationCounting() {
    static const int once = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    (void)once;
}

class SqliteConnection {
public:
    explicit SqliteConnection(const std::filesystem::path& file) {
        int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        if (rc != SQLITE_OK) {
            std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
            sqlite3_close(db_);
            throw StoreError("cannot open " + file.string() + ": " + message);
        }
        sqlite3_busy_timeout(db_, kBusyTimeoutMs);
        Exec("PRAGMA journal_mode=WAL");
        // FULL syncs the log at every commit: a "Done" survives a power cut, not only a killed
        // process. Group commits keep that to one sync per batch of posts.
        Exec("PRAGMA synchronous=FULL");
        Exec("PRAGMA wal_autocheckpoint=0");
    }
    ~SqliteConnection() { sqlite3_close_v2(db_); }
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    void Exec(const char* sql) {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
            std::string message = error ? error : sqlite3_errmsg(db_);
            sqlite3_free(error);
            throw StoreError(message);
        }
    }
    sqlite3* get() const { return db_; }
    [[noreturn]] void Fail() const { throw StoreError(sqlite3_errmsg(db_)); }

private:
    sqlite3* db_ = nullptr;
};

// A prepared statement, reset and re-bound for each use.
class SqliteStatement {
public:
    SqliteStatement(SqliteConnection& connection, const char* sql) : connection_(connection) {
        if (sqlite3_prepare_v3(connection.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr) != SQLITE_OK) connection.Fail();
    }
    ~SqliteStatement() { sqlite3_finalize(stmt_); }
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    SqliteStatement& Start() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
        next_ = 1;
        return *this;
    }
    SqliteStatement& Bind(const std::string& text) {
        Check(sqlite3_bind_text(stmt_, next_++, text.data(), static_cast<int>(text.size()), SQLITE_STATIC));
        return *this;
    }
    SqliteStatement& Bind(int64_t value) {
        Check(sqlite3_bind_int64(stmt_, next_++, value));
        return *this;
    }
    // True while a row is available.
    bool Step() {
        int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        connection_.Fail();
    }
    std::string Text(int column) const {
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        return text ? std::string(text, sqlite3_column_bytes(stmt_, column)) : std::string();
    }
    int64_t Int(int column) const { return sqlite3_column_int64(stmt_, column); }
    bool IsNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }
    int Columns() const { return sqlite3_column_count(stmt_); }
    void Finish() { sqlite3_reset(stmt_); }

private:
    void Check(int rc) {
        if (rc != SQLITE_OK) connection_.Fail();
    }
    SqliteConnection& connection_;
    sqlite3_stmt* stmt_ = nullptr;
    int next_ = 1;
};

}  // namespace score_server
