#pragma once
#include <string>

// Statements both backends run; "$n" placeholders are positional in SQLite and PostgreSQL.
namespace score_server::store_sql {

inline constexpr const char* kPlayersTable =
    "CREATE TABLE IF NOT EXISTS players ("
    " id_hash TEXT PRIMARY KEY, name TEXT NOT NULL, avatar TEXT NOT NULL, country TEXT NOT NULL,"
    " score BIGINT NOT NULL, reached BIGINT NOT NULL, wins BIGINT NOT NULL, losses BIGINT NOT NULL,"
    " breaks BIGINT NOT NULL, race_figure BIGINT NOT NULL, races BIGINT NOT NULL)";

inline constexpr const char* kRankingIndexes[] = {
    "CREATE INDEX IF NOT EXISTS players_by_score ON players (score DESC, reached)",
    "CREATE INDEX IF NOT EXISTS players_by_country ON players (country, score DESC, reached)",
    "CREATE INDEX IF NOT EXISTS players_by_race ON players (race_figure DESC, wins DESC, reached) WHERE races > 0",
};

// A bulk load drops the ranking indexes and creates them again afterwards: building an index
// from the full table in one sorted pass is far faster than growing it row by row.
inline constexpr const char* kDropRankingIndexes[] = {
    "DROP INDEX IF EXISTS players_by_score",
    "DROP INDEX IF EXISTS players_by_country",
    "DROP INDEX IF EXISTS players_by_race",
};

inline constexpr const char* kLoadPlayer =
    "SELECT name, avatar, country, score, reached, wins, losses, breaks FROM players WHERE id_hash = $1";

inline constexpr const char* kStoredBest = "SELECT score, name, avatar, country FROM players WHERE id_hash = $1";

// Writes a whole row: for seeding generated players into a store nobody else writes to.
inline constexpr const char* kSavePlayer =
    "INSERT INTO players (id_hash, name, avatar, country, score, reached, wins, losses, breaks, race_figure, races)"
    " VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11)"
    " ON CONFLICT (id_hash) DO UPDATE SET name = excluded.name, avatar = excluded.avatar,"
    " country = excluded.country, score = excluded.score, reached = excluded.reached, wins = excluded.wins,"
    " losses = excluded.losses, breaks = excluded.breaks, race_figure = excluded.race_figure, races = excluded.races";

// Schema versions: 1 is the players table above; 2 adds the batch a player's race counters last came
// in and the counts already applied from it, so a batch posted again is counted once.
inline constexpr int kSchemaVersion = 2;
inline constexpr const char* kVersionTable = "CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)";
inline constexpr const char* kReadVersion = "SELECT version FROM schema_version";
inline constexpr const char* kMigrations[] = {
    // to version 2
    "ALTER TABLE players ADD COLUMN last_post TEXT NOT NULL DEFAULT '';"
    "ALTER TABLE players ADD COLUMN post_wins BIGINT NOT NULL DEFAULT 0;"
    "ALTER TABLE players ADD COLUMN post_losses BIGINT NOT NULL DEFAULT 0;"
    "ALTER TABLE players ADD COLUMN post_breaks BIGINT NOT NULL DEFAULT 0",
};

// Applies a post in one statement that commutes with every other server's: the best only rises (its
// time with it) and the database adds the race counts, so no interleaving of servers loses an update.
// A post naming its batch ($10) adds only what exceeds the counts already applied from that batch.
// `greatest` is the two-argument maximum of the dialect. $1 id, $2 name, $3 avatar, $4 country,
// $5 score, $6 reached, $7-$9 wins, losses, breaks, $10 batch id or ''.
inline std::string ApplyPost(const char* greatest) {
    const std::string g = greatest;
    auto added = [&](const char* column) {
        const std::string c = column;
        return "CASE WHEN excluded.last_post <> '' AND excluded.last_post = players.last_post THEN " + g +
               "(excluded.post_" + c + " - players.post_" + c + ", 0) ELSE excluded.post_" + c + " END";
    };
    auto applied = [&](const char* column) {
        const std::string c = column;
        return "post_" + c + " = CASE WHEN excluded.last_post = '' THEN players.post_" + c +
               " WHEN excluded.last_post = players.last_post THEN " + g + "(players.post_" + c +
               ", excluded.post_" + c + ") ELSE excluded.post_" + c + " END";
    };
    return "INSERT INTO players (id_hash, name, avatar, country, score, reached, wins, losses, breaks, race_figure,"
           " races, last_post, post_wins, post_losses, post_breaks)"
           // Every number cast the same way, so PostgreSQL deduces one type for each parameter.
           " VALUES ($1, $2, $3, $4, CAST($5 AS BIGINT), CAST($6 AS BIGINT), CAST($7 AS BIGINT), CAST($8 AS BIGINT),"
           " CAST($9 AS BIGINT), 3 * CAST($7 AS BIGINT) - CAST($8 AS BIGINT) - CAST($9 AS BIGINT),"
           " CAST($7 AS BIGINT) + CAST($8 AS BIGINT) + CAST($9 AS BIGINT), $10, CAST($7 AS BIGINT),"
           " CAST($8 AS BIGINT), CAST($9 AS BIGINT))"
           " ON CONFLICT (id_hash) DO UPDATE SET name = excluded.name, avatar = excluded.avatar,"
           " country = excluded.country,"
           " reached = CASE WHEN excluded.score > players.score THEN excluded.reached ELSE players.reached END,"
           " score = " + g + "(players.score, excluded.score),"
           " wins = players.wins + " + added("wins") + ", losses = players.losses + " + added("losses") +
           ", breaks = players.breaks + " + added("breaks") + ", " + applied("wins") + ", " + applied("losses") +
           ", " + applied("breaks") + ", last_post = CASE WHEN excluded.last_post = '' THEN players.last_post"
           " ELSE excluded.last_post END"
           " RETURNING name, avatar, country, score, reached, wins, losses, breaks";
}

// The race figures follow the counters; run after ApplyPost in the same transaction, which holds the
// row, so it reads what the upsert left.
inline constexpr const char* kRefreshRaceFigure =
    "UPDATE players SET race_figure = 3 * wins - losses - breaks, races = wins + losses + breaks WHERE id_hash = $1";

inline constexpr const char* kTopWorld =
    "SELECT id_hash, name, avatar, score FROM players ORDER BY score DESC, reached LIMIT $1";
inline constexpr const char* kTopCountry =
    "SELECT id_hash, name, avatar, score FROM players WHERE country = $1 ORDER BY score DESC, reached LIMIT $2";
inline constexpr const char* kTopRace =
    "SELECT id_hash, name, avatar, race_figure FROM players WHERE races > 0"
    " ORDER BY race_figure DESC, wins DESC, reached LIMIT $1";

}  // namespace score_server::store_sql
