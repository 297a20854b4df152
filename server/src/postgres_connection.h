#pragma once
#include <libpq-fe.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "score_store.h"

// One PostgreSQL connection with its prepared statements, shared by the stores kept in one database.
namespace score_server {

// Owns one PGresult.
class PgResult {
public:
    explicit PgResult(PGresult* result) : result_(result) {}
    ~PgResult() { PQclear(result_); }
    PgResult(PgResult&& other) noexcept : result_(other.result_) { other.result_ = nullptr; }
    PgResult(const PgResult&) = delete;
    PgResult& operator=(const PgResult&) = delete;
    PGresult* get() const { return result_; }
    int Rows() const { return PQntuples(result_); }
    std::string Text(int row, int column) const {
        return std::string(PQgetvalue(result_, row, column), PQgetlength(result_, row, column));
    }
    int64_t Int(int row, int column) const { return std::stoll(PQgetvalue(result_, row, column)); }
    bool IsNull(int row, int column) const { return PQgetisnull(result_, row, column) != 0; }
    int Columns() const { return PQnfields(result_); }

private:
    PGresult* result_;
};

// A server waits this long for the database at most: a connect, or one statement.
inline constexpr const char* kConnectTimeoutSeconds = "5";
inline constexpr const char* kStatementTimeout = "SET statement_timeout = 10000";
// Whoever holds it creates or migrates the schema; the others wait their turn.
inline constexpr const char* kSchemaLock = "SELECT pg_advisory_lock(7305521)";
inline constexpr const char* kSchemaUnlock = "SELECT pg_advisory_unlock(7305521)";

inline PGconn* Connect(const std::string& url) {
    // The URL's own settings win; the timeout is only a default.
    const char* keys[] = {"connect_timeout", "dbname", nullptr};
    const char* values[] = {kConnectTimeoutSeconds, url.c_str(), nullptr};
    return PQconnectdbParams(keys, values, 1);
}

class PgConnection {
public:
    explicit PgConnection(const std::string& url) : conn_(Connect(url)) {
        if (PQstatus(conn_) != CONNECTION_OK) {
            std::string message = conn_ ? PQerrorMessage(conn_) : "out of memory";
            PQfinish(conn_);
            throw StoreError("cannot connect to PostgreSQL: " + message);
        }
        Exec(kStatementTimeout);
    }
    ~PgConnection() { PQfinish(conn_); }
    PgConnection(const PgConnection&) = delete;
    PgConnection& operator=(const PgConnection&) = delete;

    void Exec(const char* sql) { Check(PgResult(PQexec(conn_, sql)), sql); }
    PgResult Query(const char* sql) {
        PgResult result(PQexec(conn_, sql));
        Check(result, sql);
        return result;
    }

    void Prepare(const char* name, const std::string& sql) {
        Check(PgResult(PQprepare(conn_, name, sql.c_str(), 0, nullptr)), name);
        prepared_.emplace_back(name, sql);
    }

    // Runs a statement made by Prepare with text parameters.
    template <size_t N>
    PgResult Run(const char* name, const std::array<std::string, N>& params) {
        std::array<const char*, N> values{};
        std::array<int, N> lengths{};
        for (size_t i = 0; i < N; ++i) {
            values[i] = params[i].c_str();
            lengths[i] = static_cast<int>(params[i].size());
        }
        PgResult result(PQexecPrepared(conn_, name, static_cast<int>(N), values.data(), lengths.data(), nullptr, 0));
        Check(result, name);
        return result;
    }
    PgResult Run(const char* name, const std::vector<std::string>& params) {
        std::vector<const char*> values;
        std::vector<int> lengths;
        for (const std::string& p : params) {
            values.push_back(p.c_str());
            lengths.push_back(static_cast<int>(p.size()));
        }
        PgResult result(PQexecPrepared(conn_, name, static_cast<int>(params.size()), values.data(), lengths.data(), nullptr, 0));
        Check(result, name);
        return result;
    }

    // Runs a fixed query and hands over its rows one at a time, so a table of millions of
    // players never sits in memory at once.
    template <class Visit>
    void Stream(const char* sql, Visit&& visit) {
        if (!PQsendQuery(conn_, sql) || !PQsetSingleRowMode(conn_)) {
            std::string message = std::string("PostgreSQL ") + sql + ": " + PQerrorMessage(conn_);
            while (PGresult* rest = PQgetResult(conn_)) PQclear(rest);
            throw StoreError(message);
        }
        std::string failure;
        while (PGresult* raw = PQgetResult(conn_)) {
            PgResult result(raw);
            ExecStatusType status = PQresultStatus(raw);
            if (status == PGRES_SINGLE_TUPLE) {
                if (failure.empty()) visit(result);
            } else if (status != PGRES_TUPLES_OK && failure.empty()) {
                failure = std::string("PostgreSQL ") + sql + ": " + PQerrorMessage(conn_);
            }
        }
        if (!failure.empty()) {
            if (PQstatus(conn_) == CONNECTION_BAD) Reconnect();
            throw StoreError(failure);
        }
    }

private:
    void Check(const PgResult& result, const char* what) {
        ExecStatusType status = PQresultStatus(result.get());
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
            std::string message = std::string("PostgreSQL ") + what + ": " + PQerrorMessage(conn_);
            const char* state = PQresultErrorField(result.get(), PG_DIAG_SQLSTATE);
            // Deadlock detected, serialisation failure: the transaction can simply run again.
            const bool retryable = state && (std::string_view(state) == "40P01" || std::string_view(state) == "40001");
            if (PQstatus(conn_) == CONNECTION_BAD) Reconnect();
            throw StoreError(message, retryable);
        }
    }
    // After a lost connection (database restart, network cut) this request fails, the
    // next one runs on a fresh connection with its statements prepared again.
    void Reconnect() {
        PQreset(conn_);
        if (PQstatus(conn_) != CONNECTION_OK) return;
        PQclear(PQexec(conn_, kStatementTimeout));
        for (const auto& [name, sql] : prepared_) PQclear(PQprepare(conn_, name.c_str(), sql.c_str(), 0, nullptr));
    }
    PGconn* conn_;
    std::vector<std::pair<std::string, std::string>> prepared_;
};

}  // namespace score_server
