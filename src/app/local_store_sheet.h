#pragma once
#include <vector>

#include "platform/services/local_store.h"

// What the local store sells and at which price tier: the part of a store's console a game's
// products are entered in. Every catalogue product has its entry here.
std::vector<engine::LocalStoreProduct> LocalStoreSheet();
