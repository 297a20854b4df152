#include "postgres_score_store.h"

#include <libpq-fe.h>

#include <array>
#include <cstdio>
#include <random>
#include <utility>
#include <vector>

#include "store_sql.h"

namespace score_server {
namespace {

// Owns one PGresult.
class Result {
public:
    explicit Result(PGresult* result) : result_(result) {}
    ~Result() { PQclear(result_); }
    Result(Result&& other) noexcept : result_(other.result_) { other.result_ = nullptr; }
    Result(const Result&) = delete;
    Result& operator=(const Result&) = delete;
    PGresult* get() const { return result_; }
    int Rows() const { return PQntuples(result_); }
    std::string Text(int row, int column) const {
        return std::string(PQgetvalue(result_, row, column), PQgetlength(result_, row, column));
    }
    int64_t Int(int row, int column) const { return std::stoll(PQgetvalue(result_, row, column)); }

private:
    PGresult* result_;
};

class Connection {
public:
    explicit Connection(const std::string& url) : conn_(PQconnectdb(url.c_str())) {
        if (PQstatus(conn_) != CONNECTION_OK) {
            std::string message = conn_ ? PQerrorMessage(conn_) : "out of memory";
            PQfinish(conn_);
            throw StoreError("cannot connect to PostgreSQL: " + message);
        }
    }
    ~Connection() { PQfinish(conn_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void Exec(const char* sql) { Check(Result(PQexec(conn_, sql)), sql); }

    void Prepare(const char* name, const std::string& sql) {
        Check(Result(PQprepare(conn_, name, sql.c_str(), 0, nullptr)), name);
        prepared_.emplace_back(name, sql);
    }

    // Runs a statement made by Prepare with text parameters.
    template <size_t N>
    Result Run(const char* name, const std::array<std::string, N>& params) {
        std::array<const char*, N> values{};
        std::array<int, N> lengths{};
        for (size_t i = 0; i < N; ++i) {
            values[i] = params[i].c_str();
            lengths[i] = static_cast<int>(params[i].size());
        }
        Result result(PQexecPrepared(conn_, name, static_cast<int>(N), values.data(), lengths.data(), nullptr, 0));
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
            Result result(raw);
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
    void Check(const Result& result, const char* what) {
        ExecStatusType status = PQresultStatus(result.get());
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
            std::string message = std::string("PostgreSQL ") + what + ": " + PQerrorMessage(conn_);
            if (PQstatus(conn_) == CONNECTION_BAD) Reconnect();
            throw StoreError(message);
        }
    }
    // After a lost connection (database restart, network cut) this request fails, the
    // next one runs on a fresh connection with its statements prepared again.
    void Reconnect() {
        PQreset(conn_);
        if (PQstatus(conn_) != CONNECTION_OK) return;
        for (const auto& [name, sql] : prepared_) PQclear(PQprepare(conn_, name.c_str(), sql.c_str(), 0, nullptr));
    }
    PGconn* conn_;
    std::vector<std::pair<std::string, std::string>> prepared_;
};

PlayerRow ToPlayer(const Result& r) {
    return PlayerRow{r.Text(0, 0), r.Text(0, 1), r.Text(0, 2), r.Int(0, 3), r.Int(0, 4), r.Int(0, 5), r.Int(0, 6), r.Int(0, 7)};
}

std::vector<RankingRow> ToRows(const Result& result) {
    std::vector<RankingRow> rows;
    rows.reserve(result.Rows());
    for (int i = 0; i < result.Rows(); ++i) {
        rows.push_back({result.Text(i, 0), result.Text(i, 1), result.Text(i, 2), result.Int(i, 3)});
    }
    return rows;
}

class PostgresReader final : public ScoreReader {
public:
    explicit PostgresReader(const std::string& url) : db_(url) {
        db_.Prepare("best", store_sql::kStoredBest);
        db_.Prepare("load", store_sql::kLoadPlayer);
        db_.Prepare("world", store_sql::kTopWorld);
        db_.Prepare("country", store_sql::kTopCountry);
        db_.Prepare("race", store_sql::kTopRace);
    }

    std::vector<RankingRow> Top(const BoardKey& board, int limit) override {
        std::string count = std::to_string(limit);
        switch (board.kind) {
            case BoardKind::country: return ToRows(db_.Run<2>("country", {board.country, count}));
            case BoardKind::race: return ToRows(db_.Run<1>("race", {count}));
            case BoardKind::world: break;
        }
        return ToRows(db_.Run<1>("world", {count}));
    }

    std::optional<int64_t> StoredBest(const std::string& idHash) override {
        Result result = db_.Run<1>("best", {idHash});
        if (result.Rows() == 0) return std::nullopt;
        return result.Int(0, 0);
    }

    std::optional<PlayerRow> Load(const std::string& idHash) override {
        Result r = db_.Run<1>("load", {idHash});
        if (r.Rows() == 0) return std::nullopt;
        return ToPlayer(r);
    }

    void ForEachPlayer(const PlayerVisitor& visit) override {
        db_.Stream(store_sql::kAllPlayerFigures, [&visit](const Result& r) {
            PlayerRow row;
            row.country = r.Text(0, 1);
            row.score = r.Int(0, 2);
            row.reached = r.Int(0, 3);
            row.wins = r.Int(0, 4);
            row.losses = r.Int(0, 5);
            row.breaks = r.Int(0, 6);
            visit(r.Text(0, 0), row);
        });
    }

private:
    Connection db_;
};

class PostgresWriter final : public ScoreWriter {
public:
    PostgresWriter(const std::string& url, std::string token) : db_(url), token_(std::move(token)) {
        // Row lock so that two servers sharing one database cannot lose each other's counts.
        db_.Prepare("load", std::string(store_sql::kLoadPlayer) + " FOR UPDATE");
        db_.Prepare("save", store_sql::kSavePlayer);
        db_.Prepare("notify", "SELECT pg_notify($1, $2)");
    }

    void Execute(const char* sql) override { db_.Exec(sql); }
    void Begin() override {
        saved_.clear();
        db_.Exec("BEGIN");
    }
    void Commit() override {
        // Inside the transaction: the other servers hear of these rows exactly when they commit.
        for (const std::string& payload : PlayerChangeFeed::Payloads(token_, saved_))
            db_.Run<2>("notify", {PlayerChangeFeed::kChannel, payload});
        saved_.clear();
        db_.Exec("COMMIT");
    }
    void Rollback() override {
        saved_.clear();
        db_.Exec("ROLLBACK");
    }

    std::optional<PlayerRow> Load(const std::string& idHash) override {
        Result r = db_.Run<1>("load", {idHash});
        if (r.Rows() == 0) return std::nullopt;
        return ToPlayer(r);
    }

    void Save(const std::string& idHash, const PlayerRow& row) override {
        auto n = [](int64_t v) { return std::to_string(v); };
        db_.Run<11>("save", {idHash, row.name, row.avatar, row.country, n(row.score), n(row.reached), n(row.wins),
                             n(row.losses), n(row.breaks), n(row.RaceFigure()), n(row.Races())});
        saved_.push_back({idHash, row});
    }

private:
    Connection db_;
    std::string token_;
    std::vector<PlayerChangeFeed::Saved> saved_;
};

// Tells this process's notifications from the other servers'.
std::string NewToken() {
    std::random_device random;
    char text[17];
    std::snprintf(text, sizeof text, "%08x%08x", random(), random());
    return text;
}

}  // namespace

PostgresScoreStore::PostgresScoreStore(std::string url) : url_(std::move(url)), token_(NewToken()) {
    Connection db(url_);
    // Quiets the NOTICE that IF NOT EXISTS prints on every start.
    db.Exec("SET client_min_messages = warning");
    db.Exec(store_sql::kPlayersTable);
    for (const char* sql : store_sql::kRankingIndexes) db.Exec(sql);
}

std::unique_ptr<ScoreReader> PostgresScoreStore::OpenReader() { return std::make_unique<PostgresReader>(url_); }

std::unique_ptr<ScoreWriter> PostgresScoreStore::OpenWriter() { return std::make_unique<PostgresWriter>(url_, token_); }

std::unique_ptr<PlayerChangeFeed> PostgresScoreStore::OpenChangeFeed(PlayerChangeFeed::Handlers handlers) {
    return std::make_unique<PlayerChangeFeed>(url_, token_, std::move(handlers));
}

}  // namespace score_server
