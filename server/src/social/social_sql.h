/*
 * Defines the tables as statements that can be run again on an existing database, and the queries
 * as an array indexed by an enum. A runner first executes kSchema from top to bottom, then
 * prepares each entry of kStatements; a caller passes an enumerator and its parameters in "$n"
 * order. Enum and array are one list in two places and must change together.
 */
#pragma once
#include <iterator>

// The social service's tables and statements, the same text on SQLite and PostgreSQL ("$n" is
// positional in both only while each statement names them in order: SQLite numbers "$n" by first
// appearance). Tokens and account secrets are kept only as keyed hashes.
namespace score_server::social_sql {

// The order matters: an index can only be created after its table. IF NOT EXISTS leaves a table
// that is already there as it is, so a column added here does not reach existing databases.
inline constexpr const char* kSchema[] = {
    "CREATE TABLE IF NOT EXISTS social_accounts (id TEXT PRIMARY KEY, name TEXT NOT NULL,"
    " name_key TEXT NOT NULL UNIQUE, picture BIGINT NOT NULL, secret_hash TEXT NOT NULL, score BIGINT)",
    "CREATE TABLE IF NOT EXISTS social_tokens (token_hash TEXT PRIMARY KEY, account_id TEXT NOT NULL,"
    " scope TEXT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS social_tokens_by_account ON social_tokens (account_id)",
    "CREATE TABLE IF NOT EXISTS social_friends (account_id TEXT NOT NULL, friend_id TEXT NOT NULL,"
    " PRIMARY KEY (account_id, friend_id))",
    // Friendships a seed file names for an account that does not exist yet; made when it is created.
    "CREATE TABLE IF NOT EXISTS social_pending_friends (name_key TEXT NOT NULL, friend_id TEXT NOT NULL,"
    " PRIMARY KEY (name_key, friend_id))",
    "CREATE TABLE IF NOT EXISTS social_requests (id TEXT PRIMARY KEY, sender_id TEXT NOT NULL,"
    " recipients TEXT NOT NULL, message TEXT NOT NULL, title TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS social_photos (id TEXT PRIMARY KEY, account_id TEXT NOT NULL,"
    " png_base64 TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS social_posts (id TEXT PRIMARY KEY, account_id TEXT NOT NULL,"
    " link TEXT NOT NULL, title TEXT NOT NULL, description TEXT NOT NULL, picture TEXT NOT NULL)",
};

// The value of each enumerator is the position of its text in kStatements: kFindToken is 6 and
// selects the seventh entry. A new statement goes at the same place in both lists.
enum Statement {
    kAccountByName,
    kAccountById,
    kInsertAccount,
    kSetPicture,
    kSetScore,
    kInsertToken,
    kFindToken,
    kSetTokenScope,
    kDeleteTokens,
    kAddFriend,
    kIsFriend,
    kFriendScores,
    kAddPending,
    kPendingFor,
    kDeletePending,
    kInsertRequest,
    kInsertPost,
    kInsertPhoto,
};

// The inserts with ON CONFLICT DO NOTHING succeed without a word on a duplicate, so a caller that
// must know has to read the row back. A new account's score is left out of its insert and stays
// NULL, which keeps the account out of the friend ranking until a score is set.
inline constexpr const char* kStatements[] = {
    "SELECT id, name, picture, score, secret_hash FROM social_accounts WHERE name_key = $1",
    "SELECT id, name, picture, score, secret_hash FROM social_accounts WHERE id = $1",
    "INSERT INTO social_accounts (id, name, name_key, picture, secret_hash) VALUES ($1, $2, $3, $4, $5)"
    " ON CONFLICT DO NOTHING",
    "UPDATE social_accounts SET picture = $1 WHERE id = $2",
    "UPDATE social_accounts SET score = $1 WHERE id = $2",
    "INSERT INTO social_tokens (token_hash, account_id, scope) VALUES ($1, $2, $3)",
    "SELECT account_id, scope FROM social_tokens WHERE token_hash = $1",
    "UPDATE social_tokens SET scope = $1 WHERE token_hash = $2",
    "DELETE FROM social_tokens WHERE account_id = $1",
    "INSERT INTO social_friends (account_id, friend_id) VALUES ($1, $2) ON CONFLICT DO NOTHING",
    "SELECT 1 FROM social_friends WHERE account_id = $1 AND friend_id = $2",
    "SELECT a.id, a.name, a.score FROM social_friends f JOIN social_accounts a ON a.id = f.friend_id"
    " WHERE f.account_id = $1 AND a.score IS NOT NULL ORDER BY a.score DESC, a.name LIMIT $2",
    "INSERT INTO social_pending_friends (name_key, friend_id) VALUES ($1, $2) ON CONFLICT DO NOTHING",
    "SELECT friend_id FROM social_pending_friends WHERE name_key = $1",
    "DELETE FROM social_pending_friends WHERE name_key = $1",
    "INSERT INTO social_requests (id, sender_id, recipients, message, title) VALUES ($1, $2, $3, $4, $5)",
    "INSERT INTO social_posts (id, account_id, link, title, description, picture) VALUES ($1, $2, $3, $4, $5, $6)",
    "INSERT INTO social_photos (id, account_id, png_base64) VALUES ($1, $2, $3)",
};
// Compares the lengths only, now 18 and 17 + 1; two entries in the wrong order still compile. An
// enumerator added after kInsertPhoto must take its place here.
static_assert(std::size(kStatements) == kInsertPhoto + 1);

}  // namespace score_server::social_sql
