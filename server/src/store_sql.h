#pragma once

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

inline constexpr const char* kAllPlayerFigures =
    "SELECT id_hash, country, score, reached, wins, losses, breaks FROM players";

inline constexpr const char* kStoredBest = "SELECT score FROM players WHERE id_hash = $1";

inline constexpr const char* kSavePlayer =
    "INSERT INTO players (id_hash, name, avatar, country, score, reached, wins, losses, breaks, race_figure, races)"
    " VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11)"
    " ON CONFLICT (id_hash) DO UPDATE SET name = excluded.name, avatar = excluded.avatar,"
    " country = excluded.country, score = excluded.score, reached = excluded.reached, wins = excluded.wins,"
    " losses = excluded.losses, breaks = excluded.breaks, race_figure = excluded.race_figure, races = excluded.races";

inline constexpr const char* kTopWorld =
    "SELECT id_hash, name, avatar, score FROM players ORDER BY score DESC, reached LIMIT $1";
inline constexpr const char* kTopCountry =
    "SELECT id_hash, name, avatar, score FROM players WHERE country = $1 ORDER BY score DESC, reached LIMIT $2";
inline constexpr const char* kTopRace =
    "SELECT id_hash, name, avatar, race_figure FROM players WHERE races > 0"
    " ORDER BY race_figure DESC, wins DESC, reached LIMIT $1";

}  // namespace score_server::store_sql
