#pragma once
#include <string>

// The one way the shop reaches the platform store: starts the purchase of a store product; the
// purchase service credits the coins or keys later and refreshes the shop's balances itself.
namespace shop_store {

void BuyProductID(const std::string& productId);

}  // namespace shop_store
