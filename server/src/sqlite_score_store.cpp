/*
 * Keeps the scores in one SQLite file, with a separate connection for each reader, each writer and
 * the checkpoint thread. The store's constructor brings the schema up to date before it starts
 * that thread, and readers and writers prepare their statements against the finished tables.
 * Connections switch automatic checkpoints off, so the thread here is what moves the log back into
 * the database. Statements follow one cycle: Start, Bind in order, Step, Finish.
 */
#include "sqlite_score_store.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <optional>

#include "schema_migration.h"
#include "sqlite_connection.h"
#include "store_sql.h"

namespace score_server {
namespace {

constexpr auto kCheckpointEvery = std::chrono::milliseconds(250);

// Answers ranking and player lookups from statements prepared once. They carry their position and
// bindings between calls, so one reader serves one thread at a time.
class SqliteReader final : public ScoreReader {
public:
    explicit SqliteReader(const std::filesystem::path& file)
        : db_(file), best_(db_, store_sql::kStoredBest), world_(db_, store_sql::kTopWorld),
          country_(db_, store_sql::kTopCountry), race_(db_, store_sql::kTopRace) {
        // Lookups by id land on random pages; reading them through a mapping of the file
        // saves a system call per page. SQLite caps the size at its build's maximum.
        db_.Exec("PRAGMA mmap_size=1099511627776");
    }

    std::vector<RankingRow> Top(const BoardKey& board, int limit) override {
        SqliteStatement* query = &world_;
        if (board.kind == BoardKind::country) {
            // The country query takes the country before the limit; the world and race queries
            // take the limit alone. A board that is neither country nor race gets the world query.
            query = &country_;
            query->Start().Bind(board.country).Bind(int64_t{limit});
        } else {
            if (board.kind == BoardKind::race) query = &race_;
            query->Start().Bind(int64_t{limit});
        }
        std::vector<RankingRow> rows;
        while (query->Step()) rows.push_back({query->Text(0), query->Text(1), query->Text(2), query->Int(3)});
        // The reset ends the read. A statement left open would hold its snapshot and keep
        // checkpoints from passing it.
        query->Finish();
        return rows;
    }

    // Fills score, name, avatar and country only; the other fields keep their defaults.
    std::optional<PlayerRow> StoredBest(const std::string& idHash) override {
        best_.Start().Bind(idHash);
        std::optional<PlayerRow> row;
        if (best_.Step()) {
            row.emplace();
            row->score = best_.Int(0);
            row->name = best_.Text(1);
            row->avatar = best_.Text(2);
            row->country = best_.Text(3);
        }
        best_.Finish();
        return row;
    }

    void ForEachPlayer(const PlayerVisitor& visit) override {
        // Prepared for this call alone and finalized on return, also when visit throws. Rows are
        // handed over as they are read, so the snapshot stays open for as long as the visits take.
        SqliteStatement all(db_, store_sql::kAllPlayerFigures);
        all.Start();
        while (all.Step()) {
            PlayerRow row;
            row.country = all.Text(1);
            row.score = all.Int(2);
            row.reached = all.Int(3);
            row.wins = all.Int(4);
            row.losses = all.Int(5);
            row.breaks = all.Int(6);
            visit(all.Text(0), row);
        }
        all.Finish();
    }

private:
    SqliteConnection db_;
    SqliteStatement best_, world_, country_, race_;
};

// Applies posts through prepared statements, between Begin and Commit or Rollback called from
// outside. Load and Save move whole rows, while Apply lets the database merge a post into the
// stored row.
class SqliteWriter final : public ScoreWriter {
public:
    explicit SqliteWriter(const std::filesystem::path& file)
        : db_(file), load_(db_, store_sql::kLoadPlayer), save_(db_, store_sql::kSavePlayer),
          apply_(db_, store_sql::ApplyPost("max").c_str()), refresh_(db_, store_sql::kRefreshRaceFigure),
          begin_(db_, "BEGIN IMMEDIATE"), commit_(db_, "COMMIT"), rollback_(db_, "ROLLBACK") {
        // Posts land at random places in the id index; a larger page cache keeps them off the disk.
        db_.Exec("PRAGMA cache_size=-65536");
    }

    void Execute(const char* sql) override { db_.Exec(sql); }
    // IMMEDIATE takes the write lock at once, so waiting for another writer happens here and not
    // at the first write inside the transaction.
    void Begin() override { Run(begin_); }
    void Commit() override { Run(commit_); }
    void Rollback() override {
        // SQLite ends the transaction by itself on some errors, and a ROLLBACK without one fails.
        // Autocommit is nonzero when none is open, so the call then does nothing.
        if (!sqlite3_get_autocommit(db_.get())) Run(rollback_);
    }

    std::optional<PlayerRow> Load(const std::string& idHash) override {
        load_.Start().Bind(idHash);
        std::optional<PlayerRow> row;
        if (load_.Step()) {
            row = PlayerRow{load_.Text(0), load_.Text(1), load_.Text(2), load_.Int(3),
                            load_.Int(4),  load_.Int(5),  load_.Int(6),  load_.Int(7)};
        }
        load_.Finish();
        return row;
    }

    // Binds ten values in the order of the upsert's parameters and reads the resulting row from
    // the same statement, which saves a separate Load. The columns come in the order Load uses.
    PlayerRow Apply(const std::string& idHash, const ScorePost& post, int64_t reached) override {
        apply_.Start().Bind(idHash).Bind(post.name).Bind(post.avatar).Bind(post.country).Bind(post.score);
        apply_.Bind(reached).Bind(int64_t{post.win}).Bind(int64_t{post.lose}).Bind(int64_t{post.fail}).Bind(post.batch);
        if (!apply_.Step()) throw StoreError("upsert returned no row");
        PlayerRow row{apply_.Text(0), apply_.Text(1), apply_.Text(2), apply_.Int(3),
                      apply_.Int(4),  apply_.Int(5),  apply_.Int(6),  apply_.Int(7)};
        apply_.Finish();
        // Runs after the upsert so that it works on the new stored row. The row returned was read
        // before it.
        if (post.HasRaces()) {
            refresh_.Start().Bind(idHash);
            refresh_.Step();
            refresh_.Finish();
        }
        return row;
    }

    void Save(const std::string& idHash, const PlayerRow& row) override {
        save_.Start().Bind(idHash).Bind(row.name).Bind(row.avatar).Bind(row.country).Bind(row.score).Bind(row.reached);
        save_.Bind(row.wins).Bind(row.losses).Bind(row.breaks).Bind(row.RaceFigure()).Bind(row.Races());
        save_.Step();
        save_.Finish();
    }

private:
    void Run(SqliteStatement& statement) {
        statement.Start();
        statement.Step();
        statement.Finish();
    }
    // Declared before the statements: members are built in this order and destroyed in reverse, so
    // the connection outlives what was prepared on it.
    SqliteConnection db_;
    SqliteStatement load_, save_, apply_, refresh_, begin_, commit_, rollback_;
};

}  // namespace

SqliteScoreStore::SqliteScoreStore(std::filesystem::path file) : file_(std::move(file)) {
    // Has to precede the first connection, since SQLite rejects this setting once it is
    // initialized.
    TurnOffAllocationCounting();
    {
        // One transaction that takes the write lock first: two servers starting on one file create
        // and migrate the schema one after the other.
        SqliteConnection db(file_);
        // Stays outside the try: if it fails, there is no transaction to roll back. Another server
        // waits here for up to kBusyTimeoutMs, 5 seconds, before it gets a StoreError.
        db.Exec("BEGIN EXCLUSIVE");
        try {
            MigrateSchema([&](const char* sql) { db.Exec(sql); },
                          [&]() -> std::optional<int> {
                              // Prepared inside the callback, so the version table need not exist
                              // until the migration asks for it. An empty table gives no version.
                              SqliteStatement read(db, store_sql::kReadVersion);
                              std::optional<int> version;
                              if (read.Start().Step()) version = static_cast<int>(read.Int(0));
                              read.Finish();
                              return version;
                          });
            db.Exec("COMMIT");
        } catch (...) {
            db.Exec("ROLLBACK");
            throw;
        }
    }
    // Started last: a constructor that throws earlier leaves no running thread behind.
    checkpointer_ = std::thread([this] { Checkpoint(); });
}

SqliteScoreStore::~SqliteScoreStore() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex, so the thread cannot miss it between testing the flag and going to
        // sleep.
        stopping_ = true;
    }
    wake_.notify_one();
    checkpointer_.join();
}

// Copies the WAL back into the database on its own connection and thread, so neither a
// commit nor a read ever waits for it. PASSIVE never blocks readers or the writer.
void SqliteScoreStore::Checkpoint() {
    std::optional<SqliteConnection> db;
    try {
        db.emplace(file_);
    } catch (const StoreError& error) {
        std::fprintf(stderr, "checkpoints disabled: %s\n", error.what());
        return;
    }
    std::unique_lock lock(mutex_);
    for (bool done = false; !done;) {
        // Tests the flag before sleeping, so a stop that arrives during a checkpoint is seen at
        // once on the next round.
        wake_.wait_for(lock, kCheckpointEvery, [this] { return stopping_; });
        // Both are taken under the lock: once stopping_ is seen, this round is the final one and
        // the loop ends after it.
        bool last = done = stopping_;
        // Released for the checkpoint so the destructor can set the flag meanwhile. The result is
        // ignored; what a passive run could not copy is left to a later one.
        lock.unlock();
        // The last one empties the log, so a stopped server leaves a single database file.
        sqlite3_wal_checkpoint_v2(db->get(), nullptr, last ? SQLITE_CHECKPOINT_TRUNCATE : SQLITE_CHECKPOINT_PASSIVE,
                                  nullptr, nullptr);
        lock.lock();
    }
}

// Resolves links and relative parts, so different paths to one file give the same text. If that
// fails, for instance because the file is gone, the absolute path is used instead.
std::string SqliteScoreStore::Identity() const {
    std::error_code ec;
    std::filesystem::path real = std::filesystem::canonical(file_, ec);
    return "sqlite:" + (ec ? std::filesystem::absolute(file_) : real).string();
}

std::unique_ptr<ScoreReader> SqliteScoreStore::OpenReader() { return std::make_unique<SqliteReader>(file_); }

std::unique_ptr<ScoreWriter> SqliteScoreStore::OpenWriter() { return std::make_unique<SqliteWriter>(file_); }

}  // namespace score_server
