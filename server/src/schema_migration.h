#pragma once
#include <functional>
#include <optional>

namespace score_server {

// Creates the tables of a fresh store, or brings an older one up to the current schema version, and
// records that version. Runs inside the caller's transaction, which must hold the store's schema lock
// so that servers starting together take turns. Throws StoreError for a store of a newer version.
void MigrateSchema(const std::function<void(const char* sql)>& exec, const std::function<std::optional<int>()>& readVersion);

}  // namespace score_server
