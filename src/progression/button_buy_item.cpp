/*
 * Handles a tap on a shop row by its item code: packs go to the purchase service, the mystery box
 * is paid for and opened, and other codes raise a stock counter. Coin purchases share one balance
 * check, and each path that charges saves the balance and updates the coin label. Refusals borrow
 * the note label, which a delayed call sets back to the stock total.
 */
#include "progression/button_buy_item.h"

#include "flow/local_text.h"
#include "monetisation/purchaser.h"
#include "platform/log.h"
#include "platform/core/scene_object.h"
#include "progression/consumable_stock.h"
#include "progression/page_navigation.h"
#include "progression/page_open_mystery_box.h"

namespace {

// The two pack codes are also used as indexes into Modules::listProductID, so they must agree with
// its order.
constexpr int kCoinPack = 0, kKeyPack = 1, kMysteryBox = 3;

}  // namespace

// Remembers the note's colour before a refusal can change it; ReturnValueTotal() puts it back.
void ButtonBuyItem::onCreate() {
    if (engine::UiText* note = textNote.get()) originColorNote = note->color;
}

void ButtonBuyItem::ButtonClick() {
    // 1.
    engine::UiText* note = textNote.get();
    if (note) note->font = LocalText(AllLanguages::listFontLangB);
    page_navigation::PlayButtonSound();
    // 2.
    if (codeItem == kCoinPack || codeItem == kKeyPack) {
        if (codeItem >= static_cast<int>(Modules::listProductID.size())) return;
        // The purchase service credits the pack later and refreshes the shop's balances itself.
        if (Purchaser* store = Purchaser::Instance.get()) store->BuyProductID(Modules::listProductID[codeItem]);
        else engine::logLine("BuyProductID: no purchase service");
        return;
    }
    // 3.
    engine::UiText* cost = textCost.get();
    // The label is the source of the price, so its text must parse as the amount to charge.
    const int price = cost ? Modules::IntParseFast(cost->text) : 0;
    if (Modules::totalCoin < price) return ShowError(AllLanguages::shopNotEnough);
    if (codeItem == kMysteryBox) return OpenBoxNow();
    // 4.
    int* counter = consumable_stock::Counter(codeItem);
    // A code without a counter ends here, before coins are taken.
    if (!counter) return;
    const int limit = consumable_stock::Limit(codeItem);
    // A negative limit means no cap. With a limit of 5, a count of 4 may still rise to 5, and a
    // count of 5 is refused.
    if (limit >= 0 && *counter >= limit) return ShowError(AllLanguages::shopMaxNumber);
    *counter += 1;
    Modules::totalCoin -= price;
    Modules::SaveCoin();
    if (engine::UiText* coin = textCoin.get()) coin->text = std::to_string(Modules::totalCoin);
    consumable_stock::Save(codeItem);
    if (note) note->text = consumable_stock::TotalText(codeItem);
}

// 5.
void ButtonBuyItem::OpenBoxNow() {
    // Relies on ButtonClick() having compared the same label with the balance: 250 coins and a
    // price of 200 leave 50.
    engine::UiText* cost = textCost.get();
    Modules::totalCoin -= cost ? Modules::IntParseFast(cost->text) : 0;
    Modules::SaveCoin();
    if (engine::UiText* coin = textCoin.get()) coin->text = std::to_string(Modules::totalCoin);
    Modules::nextPageOpenBox = "ShopItems";
    if (engine::SceneObject* box = Modules::containOpenBox.get()) box->setShown(true);
    if (engine::SceneObject* shop = Modules::containShopItem.get()) shop->setShown(false);
    if (auto* page = page_navigation::PageOn<PageOpenMysteryBox>(Modules::containOpenBox.get())) page->CallStart();
}

// 6.
void ButtonBuyItem::ShowError(const std::vector<std::string>& text) {
    if (engine::UiText* note = textNote.get()) {
        note->text = LocalText(text);
        note->color = colorNotCoin;
    }
    callAfter("ReturnValueTotal", kErrorTime, [this] { ReturnValueTotal(); });
}

// Works the total out afresh instead of restoring the earlier text, so a purchase made while the
// refusal was showing is included.
void ButtonBuyItem::ReturnValueTotal() {
    engine::UiText* note = textNote.get();
    if (!note) return;
    note->text = consumable_stock::TotalText(codeItem);
    note->color = originColorNote;
}

// Returning false tells the sender that the message is not one of this button's.
bool ButtonBuyItem::receive(std::string_view message, const engine::MessageArg&) {
    if (message == "ButtonClick") ButtonClick();
    else if (message == "ReturnValueTotal") ReturnValueTotal();
    else return false;
    return true;
}
