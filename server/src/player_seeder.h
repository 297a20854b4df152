#pragma once
#include "id_hasher.h"
#include "score_store.h"

namespace score_server {

// Fills the store with `count` generated players (device ids "seed-0", "seed-1", …) spread
// over 40 countries, for load measurements. Running it again overwrites the same players.
// The ranking indexes are dropped while it writes, so no server should use the store then.
void SeedPlayers(ScoreStore& store, const IdHasher& hasher, long long count);

}  // namespace score_server
