/*
 * Returns a fixed list of six products: coins and keys in three sizes, at tiers 0 to 2.
 */
#include "app/local_store_sheet.h"

std::vector<engine::LocalStoreProduct> LocalStoreSheet() {
    return {
        {"ProductCoinA", "5,000 coins", 0},
        {"ProductCoinB", "30,000 coins", 1},
        {"ProductCoinC", "75,000 coins", 2},
        {"ProductKeyA", "5 keys", 0},
        {"ProductKeyB", "30 keys", 1},
        {"ProductKeyC", "75 keys", 2},
    };
}
