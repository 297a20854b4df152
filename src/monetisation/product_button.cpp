/*
 * Fills a store button from a catalogue entry and starts the purchase on a click. Showing the
 * button sets its fonts and, when Name is set, looks the entry up again so that its texts and
 * price are refreshed; other code can pass an entry directly instead. Either way UpdateData
 * records productID and Name, which the next click and the next showing rely on.
 */
#include "monetisation/product_button.h"

#include "flow/local_text.h"
#include "monetisation/purchaser.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace {

constexpr const char* kNoPrice = "????";

void SetFont(const TextHandle& t, const std::vector<std::string>& fonts) {
    if (auto* label = t.get()) label->font = LocalText(fonts);
}

void SetText(const TextHandle& t, const std::string& text) {
    if (auto* label = t.get()) label->text = text;
}

// An index outside the shopPackage list gives an empty title instead of reading past the end. The
// empty string is static so that a reference to it can be returned.
const std::string& PackageTitle(int index) {
    static const std::string none;
    const auto& titles = AllLanguages::shopPackage;
    return index >= 0 && index < static_cast<int>(titles.size()) ? LocalText(titles[index]) : none;
}

}  // namespace

void ProductButton::onShow() {
    SetFont(title, AllLanguages::listFontLangA);
    SetFont(textButton, AllLanguages::listFontLangA);
    SetFont(description, AllLanguages::listFontLangB);
    if (!Name.empty()) UpdateData(Name);
}

// The first entry with this name wins; without a match or a purchaser the button keeps what it
// shows.
void ProductButton::UpdateData(const std::string& productName) {
    Purchaser* purchaser = Purchaser::Instance.get();
    if (!purchaser) return;
    for (const ProductIAP& entry : purchaser->productIAP)
        if (entry.Name == productName) return UpdateData(entry);
}

void ProductButton::UpdateData(const ProductIAP& data) {
    SetText(textButton, LocalText(AllLanguages::shopButtonBuy));
    SetText(title, PackageTitle(data.indexTitle));
    const std::string count = std::to_string(data.Count);
    SetText(description, LocalText(AllLanguages::shopStartPurchase) + " " + count + " " +
                             LocalText(data.Type == ModificationType::Coin ? AllLanguages::shopEndCoinPurchase
                                                                          : AllLanguages::shopEndKeysPurchase));
    // The plural follows the count: 1 gives "1 Coin", 500 gives "500 Coins".
    SetText(modification, count + " " + ModificationName(data.Type) + (data.Count >= 2 ? "s" : ""));
    // Before the store is initialised the price element keeps its text, and a later update fills
    // it in. Once initialised, an unknown product or an empty price shows as the placeholder.
    if (Purchaser::IsInitialized()) {
        const engine::StoreProduct* product = Purchaser::m_StoreController->productWithId(data.ID);
        const std::string text = product ? product->localizedPriceString : "";
        SetText(price, text.empty() ? kNoPrice : text);
    }
    if (auto* picture = image.get()) picture->sprite = data.Image;
    if (auto* badge = iconSale.get()) {
        badge->sprite = data.iconSale;
        // A clear colour hides the badge when the entry has no sale sprite, while the element
        // itself stays in place.
        badge->color = data.iconSale ? engine::Color::white() : engine::Color::clear();
    }
    productID = data.ID;
    Name = data.Name;
}

void ProductButton::OnClick() {
    if (productID.empty()) return;
    if (Purchaser* purchaser = Purchaser::Instance.get()) purchaser->BuyProductID(productID);
}
