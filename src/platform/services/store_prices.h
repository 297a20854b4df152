#pragma once
#include <string>

namespace engine {

// The local store's price tiers, as app stores have them: tier 0 is the cheapest (0.99 US dollars),
// then 4.99, 9.99 and 19.99, each set by hand in every currency rather than converted.
inline constexpr int kPriceTiers = 4;

// The price text of a tier in the currency and manner of the device's language ("en" "$0.99",
// "de" "0,99 €", "ja" "¥160"); languages without their own currency use US dollars. Empty for a
// tier that does not exist.
std::string localizedPrice(int tier, const std::string& language);

}  // namespace engine
