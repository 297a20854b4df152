/*
 * Looks up a ready-made price text by tier and language. The table is built on the first call and
 * shared by later ones; nothing is calculated or converted.
 */
#include "platform/services/store_prices.h"

#include <array>
#include <cctype>
#include <map>

namespace engine {
namespace {

using Tiers = std::array<const char*, kPriceTiers>;

const std::map<std::string, Tiers>& PriceSheet() {
    // Each row needs all kPriceTiers texts, cheapest first: a shorter row would compile but leave
    // null pointers, which cannot become a std::string.
    static const std::map<std::string, Tiers> sheet = {
        {"en", {"$0.99", "$4.99", "$9.99", "$19.99"}},
        {"ru", {"99 ₽", "449 ₽", "899 ₽", "1 790 ₽"}},
        {"fr", {"0,99 €", "5,49 €", "10,99 €", "21,99 €"}},
        {"de", {"0,99 €", "5,49 €", "10,99 €", "21,99 €"}},
        {"es", {"0,99 €", "5,49 €", "10,99 €", "21,99 €"}},
        {"pt", {"R$ 5,90", "R$ 27,90", "R$ 54,90", "R$ 109,90"}},
        {"ar", {"SAR 3.99", "SAR 18.99", "SAR 37.99", "SAR 74.99"}},
        {"ja", {"¥160", "¥800", "¥1,600", "¥3,200"}},
        {"ko", {"₩1,400", "₩6,900", "₩14,000", "₩27,000"}},
        {"zh", {"¥6.00", "¥30.00", "¥68.00", "¥128.00"}},
        {"vi", {"25.000 ₫", "119.000 ₫", "239.000 ₫", "479.000 ₫"}},
    };
    return sheet;
}

}  // namespace

std::string localizedPrice(int tier, const std::string& language) {
    if (tier < 0 || tier >= kPriceTiers) return "";
    // Two letters decide, so "de", "DE" and "de_AT" share a row; an empty language matches none.
    std::string code = language.substr(0, 2);
    for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const auto& sheet = PriceSheet();
    auto it = sheet.find(code);
    // The "en" row has to stay, as this result is used unchecked.
    if (it == sheet.end()) it = sheet.find("en");
    return it->second[tier];
}

}  // namespace engine
