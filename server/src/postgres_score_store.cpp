/*
 * Keeps the scores in PostgreSQL. The store's constructor migrates the schema and works out an
 * identity for the database; the readers and writers opened afterwards each have their own
 * connection, with their statements prepared on it. A writer works in transactions: Begin, then
 * Load, Apply or Save, then Commit or Rollback. The rows that Apply gets back are gathered in the
 * writer and announced to other servers as part of the same commit. One token per store is shared
 * by the writers and the change feed, which marks the notifications this process sent.
 */
#include "postgres_score_store.h"

#include <libpq-fe.h>

#include <array>
#include <cstdio>
#include <random>
#include <string_view>
#include <utility>
#include <vector>

#include "postgres_connection.h"
#include "schema_migration.h"
#include "store_sql.h"

namespace score_server {
namespace {

// Reads row 0 by position, three texts and then five integers, so the select list of kLoadPlayer
// must keep that order. The caller checks first that there is a row.
PlayerRow ToPlayer(const PgResult& r) {
    return PlayerRow{r.Text(0, 0), r.Text(0, 1), r.Text(0, 2), r.Int(0, 3), r.Int(0, 4), r.Int(0, 5), r.Int(0, 6), r.Int(0, 7)};
}

// Shared by the three board queries, so each must return three texts followed by the figure. No
// rows give an empty vector.
std::vector<RankingRow> ToRows(const PgResult& result) {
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
        db_.Prepare("world", store_sql::kTopWorld);
        db_.Prepare("country", store_sql::kTopCountry);
        db_.Prepare("race", store_sql::kTopRace);
    }

    std::vector<RankingRow> Top(const BoardKey& board, int limit) override {
        // Parameters travel as text, and the number given to Run is the number of parameters in
        // the list.
        std::string count = std::to_string(limit);
        switch (board.kind) {
            case BoardKind::country: return ToRows(db_.Run<2>("country", {board.country, count}));
            case BoardKind::race: return ToRows(db_.Run<1>("race", {count}));
            case BoardKind::world: break;
        }
        return ToRows(db_.Run<1>("world", {count}));
    }

    std::optional<PlayerRow> StoredBest(const std::string& idHash) override {
        PgResult result = db_.Run<1>("best", {idHash});
        // An unknown player is kept apart from one whose best is 0.
        if (result.Rows() == 0) return std::nullopt;
        // Only these four members are filled. The time and the race counts keep their defaults, so
        // this row must not be saved or merged as a complete one.
        PlayerRow row;
        row.score = result.Int(0, 0);
        row.name = result.Text(0, 1);
        row.avatar = result.Text(0, 2);
        row.country = result.Text(0, 3);
        return row;
    }

    void ForEachPlayer(const PlayerVisitor& visit) override {
        // Each result handed to the callback is read at row 0 only, so a player is visited as it
        // arrives and no full list is built. Name and avatar stay unset; the id hash goes beside
        // the row.
        db_.Stream(store_sql::kAllPlayerFigures, [&visit](const PgResult& r) {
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
    PgConnection db_;
};

class PostgresWriter final : public ScoreWriter {
public:
    PostgresWriter(const std::string& url, std::string token) : db_(url), token_(std::move(token)) {
        // No row lock here: the row before is only a hint for the caches, and every write is one
        // statement that commutes with other servers' writes.
        db_.Prepare("load", store_sql::kLoadPlayer);
        db_.Prepare("save", store_sql::kSavePlayer);
        // PostgreSQL's MAX is an aggregate over rows; the larger of two values in one row is
        // GREATEST.
        db_.Prepare("apply", store_sql::ApplyPost("GREATEST"));
        db_.Prepare("refresh", store_sql::kRefreshRaceFigure);
        // The function form takes the channel and payload as parameters, which the NOTIFY
        // statement cannot.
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
        // Emptied before COMMIT, so that a COMMIT that throws does not leave rows behind to be
        // announced by a later transaction.
        saved_.clear();
        db_.Exec("COMMIT");
    }
    void Rollback() override {
        // PostgreSQL drops the notifications of a transaction that rolls back, and the rows
        // gathered for them go too.
        saved_.clear();
        db_.Exec("ROLLBACK");
    }

    std::optional<PlayerRow> Load(const std::string& idHash) override {
        PgResult r = db_.Run<1>("load", {idHash});
        if (r.Rows() == 0) return std::nullopt;
        return ToPlayer(r);
    }

    PlayerRow Apply(const std::string& idHash, const ScorePost& post, int64_t reached) override {
        auto n = [](int64_t v) { return std::to_string(v); };
        // The ten values follow the statement's parameter order. What comes back is the row after
        // the merge, and that row, not the posted values, is returned and announced.
        PgResult r = db_.Run<10>("apply", {idHash, post.name, post.avatar, post.country, n(post.score), n(reached),
                                         n(post.win), n(post.lose), n(post.fail), post.batch});
        if (r.Rows() != 1) throw StoreError("upsert returned no row");
        PlayerRow row{r.Text(0, 0), r.Text(0, 1), r.Text(0, 2), r.Int(0, 3), r.Int(0, 4), r.Int(0, 5), r.Int(0, 6), r.Int(0, 7)};
        // Runs in the same transaction as the upsert, and only when the post carries races, since
        // otherwise the race counts did not move.
        if (post.HasRaces()) db_.Run<1>("refresh", {idHash});
        // Only Apply records rows here; one written through Save is not announced by Commit.
        saved_.push_back({idHash, row});
        return row;
    }

    void Save(const std::string& idHash, const PlayerRow& row) override {
        auto n = [](int64_t v) { return std::to_string(v); };
        // The last two values are computed from the row's own counts, so the stored race figure
        // and race total agree with them.
        db_.Run<11>("save", {idHash, row.name, row.avatar, row.country, n(row.score), n(row.reached), n(row.wins),
                             n(row.losses), n(row.breaks), n(row.RaceFigure()), n(row.Races())});
    }

private:
    PgConnection db_;
    std::string token_;
    std::vector<PlayerChangeFeed::Saved> saved_;
};

// Tells this process's notifications from the other servers'.
std::string NewToken() {
    std::random_device random;
    // Two 32-bit values of eight hex digits each, padded with zeros, plus the terminating null: 16
    // + 1 characters.
    char text[17];
    std::snprintf(text, sizeof text, "%08x%08x", random(), random());
    return text;
}

}  // namespace

PostgresScoreStore::PostgresScoreStore(std::string url) : url_(std::move(url)), token_(NewToken()) {
    PgConnection db(url_);
    // Quiets the NOTICE that IF NOT EXISTS prints on every start.
    db.Exec("SET client_min_messages = warning");
    // CREATE ... IF NOT EXISTS is not safe against a twin running the same statement at the same
    // moment: servers starting together take turns under an advisory lock.
    db.Exec(kSchemaLock);
    // The lock is taken before BEGIN and released after COMMIT or ROLLBACK, so the next server in
    // line finds the finished schema and not a half-made one.
    try {
        db.Exec("BEGIN");
        MigrateSchema([&](const char* sql) { db.Exec(sql); },
                      [&]() -> std::optional<int> {
                          // No version row is reported as no version, which MigrateSchema can tell
                          // from version 0.
                          PgResult r = db.Query(store_sql::kReadVersion);
                          if (r.Rows() == 0) return std::nullopt;
                          return static_cast<int>(r.Int(0, 0));
                      });
        db.Exec("COMMIT");
        // The cluster's own identifier and the database's: any URL that reaches this database
        // names the same store, and no other database does.
        PgResult id = db.Query("SELECT (SELECT system_identifier FROM pg_control_system())::text || '/' ||"
                             " (SELECT oid FROM pg_database WHERE datname = current_database())::text");
        // For example, system identifier 7301 and database oid 16384 give "postgresql:7301/16384".
        // Without a row the identity stays empty.
        if (id.Rows() > 0) identity_ = "postgresql:" + id.Text(0, 0);
    } catch (...) {
        // ROLLBACK may fail as well, for instance on a broken connection; that is swallowed so
        // that the unlock is still tried.
        try {
            db.Exec("ROLLBACK");
        } catch (const StoreError&) {
        }
        db.Exec(kSchemaUnlock);
        throw;
    }
    db.Exec(kSchemaUnlock);
}

std::unique_ptr<ScoreReader> PostgresScoreStore::OpenReader() { return std::make_unique<PostgresReader>(url_); }

std::unique_ptr<ScoreWriter> PostgresScoreStore::OpenWriter() { return std::make_unique<PostgresWriter>(url_, token_); }

std::unique_ptr<PlayerChangeFeed> PostgresScoreStore::OpenChangeFeed(PlayerChangeFeed::Handlers handlers) {
    return std::make_unique<PlayerChangeFeed>(url_, token_, std::move(handlers));
}

}  // namespace score_server
