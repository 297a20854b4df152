#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "player_row.h"

namespace score_server {

enum class BoardKind { world, country, race };

// One ranking list: the world list, one country's list or the race list.
struct BoardKey {
    BoardKind kind = BoardKind::world;
    std::string country;  // only for BoardKind::country
    bool operator==(const BoardKey&) const = default;
    auto operator<=>(const BoardKey&) const = default;
};

struct RankingRow {
    std::string idHash;  // kept for cache bookkeeping; never sent to clients
    std::string name;
    std::string avatar;
    int64_t figure = 0;  // the score, or the race figure on the race board
};

class StoreError : public std::runtime_error {
public:
    explicit StoreError(const std::string& what, bool retryable = false)
        : std::runtime_error(what), retryable_(retryable) {}
    // A deadlock or serialisation failure: the same transaction may succeed when run again.
    bool retryable() const { return retryable_; }

private:
    bool retryable_;
};

// Read side; one per I/O thread, never shared between threads.
class ScoreReader {
public:
    virtual ~ScoreReader() = default;
    virtual std::vector<RankingRow> Top(const BoardKey& board, int limit) = 0;
    // The stored best of a player with the name, avatar and country stored with it.
    virtual std::optional<PlayerRow> StoredBest(const std::string& idHash) = 0;
    // Throws StoreError when the store cannot be reached; for the health check.
    virtual void Ping() { Top({BoardKind::world, {}}, 1); }
};

// Write side; used by the single writer thread. Every method throws StoreError on failure.
class ScoreWriter {
public:
    virtual ~ScoreWriter() = default;
    virtual void Begin() = 0;
    virtual std::optional<PlayerRow> Load(const std::string& idHash) = 0;
    // Applies a post as one statement that commutes with other servers' writes (the best only rises,
    // counts are added in the database, a repeated batch counts once); the row as it is afterwards.
    virtual PlayerRow Apply(const std::string& idHash, const ScorePost& post, int64_t reached) = 0;
    // Overwrites a whole row: only for seeding a store nobody else writes to.
    virtual void Save(const std::string& idHash, const PlayerRow& row) = 0;
    // A fixed statement of the program's own, without parameters or result rows.
    virtual void Execute(const char* sql) = 0;
    virtual void Commit() = 0;
    virtual void Rollback() = 0;
};

// The storage backend: SQLite in the data folder, or PostgreSQL.
class ScoreStore {
public:
    virtual ~ScoreStore() = default;
    virtual std::unique_ptr<ScoreReader> OpenReader() = 0;
    virtual std::unique_ptr<ScoreWriter> OpenWriter() = 0;
    // Names the data itself, the same for every server that opens it (however its path or URL is
    // spelled) and different for any other store.
    virtual std::string Identity() const { return {}; }
};

}  // namespace score_server
