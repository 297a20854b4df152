#include "schema_migration.h"

#include <string>

#include "score_store.h"
#include "store_sql.h"

namespace score_server {

void MigrateSchema(const std::function<void(const char* sql)>& exec, const std::function<std::optional<int>()>& readVersion) {
    exec(store_sql::kPlayersTable);
    exec(store_sql::kVersionTable);
    // A store without a recorded version is one of the first servers': its players table is version 1.
    const int version = readVersion().value_or(1);
    if (version > store_sql::kSchemaVersion)
        throw StoreError("the database was written by a newer server (schema " + std::to_string(version) + ")");
    for (int v = version; v < store_sql::kSchemaVersion; ++v) exec(store_sql::kMigrations[v - 1]);
    exec("DELETE FROM schema_version");
    exec(("INSERT INTO schema_version VALUES (" + std::to_string(store_sql::kSchemaVersion) + ")").c_str());
    for (const char* sql : store_sql::kRankingIndexes) exec(sql);
}

}  // namespace score_server
