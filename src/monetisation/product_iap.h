#pragma once
#include <string>

#include "platform/services/store_package.h"
#include "state/modules.h"

// What a store product grants.
enum class ModificationType { Coin = 0, Key = 1, DoubleCoin = 2, StarterPack = 3 };

// The kind's name as the store buttons show it ("Coin", "Key", ...).
const char* ModificationName(ModificationType type);

// One entry of the purchase catalogue (authored with the scene).
struct ProductIAP {
    std::string Name;       // looked up by buttons that name their product
    std::string ID;         // the id inside the game, and with stores that have no own id
    std::string IdAndroid;  // the id in Google's store
    std::string IdIOS;      // the id in Apple's store
    engine::StoreProductType productType = engine::StoreProductType::consumable;
    int indexTitle = 0;     // into AllLanguages::shopPackage
    ModificationType Type = ModificationType::Coin;
    int Count = 0;          // coins or keys granted
    SpriteRef Image;
    SpriteRef iconSale;     // optional sale badge
};
