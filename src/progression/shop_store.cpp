#include "progression/shop_store.h"

#include "platform/log.h"

namespace shop_store {

void BuyProductID(const std::string& productId) {
    // No purchase service is built into the game yet: the tap changes nothing and shows nothing, and
    // the debug log says why.
    engine::logLine("purchase service not ready: " + productId);
}

}  // namespace shop_store
