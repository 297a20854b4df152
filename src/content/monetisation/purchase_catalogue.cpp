/*
 * Returns the six packs on sale, three of coins and three of keys, as a new list on each call.
 */
#include "content/flow/flow_look.h"
#include "content/monetisation/monetisation_content.h"

namespace content::monetisation {

std::vector<ProductIAP> PurchaseCatalogue() {
    const SpriteRef coin = flow_look::CoinSprite();
    const SpriteRef key = flow_look::KeySprite();
    using T = ModificationType;
    const auto consumable = engine::StoreProductType::consumable;
    // Entries are filled by position, so they depend on the field order of ProductIAP. The number
    // after the product type runs 0 to 2 within each kind; the one after the kind is the amount,
    // such as 5000 coins or 5 keys.
    return {
        {"CoinSmall", "ProductCoinA", "zorvik.coin.small", "zorvik.coin.small", consumable, 0, T::Coin, 5000, coin, nullptr},
        {"CoinBig", "ProductCoinB", "zorvik.coin.big", "zorvik.coin.big", consumable, 1, T::Coin, 30000, coin, nullptr},
        {"CoinLavish", "ProductCoinC", "zorvik.coin.lavish", "zorvik.coin.lavish", consumable, 2, T::Coin, 75000, coin, nullptr},
        {"KeySmall", "ProductKeyA", "zorvik.key.small", "zorvik.key.small", consumable, 0, T::Key, 5, key, nullptr},
        {"KeyBig", "ProductKeyB", "zorvik.key.big", "zorvik.key.big", consumable, 1, T::Key, 30, key, nullptr},
        {"KeyLavish", "ProductKeyC", "zorvik.key.lavish", "zorvik.key.lavish", consumable, 2, T::Key, 75, key, nullptr},
    };
}

}  // namespace content::monetisation
