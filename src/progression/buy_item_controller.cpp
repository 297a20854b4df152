/*
 * Writes the stock of a shop row on its label, with the font set along with the text.
 */
#include "progression/buy_item_controller.h"

#include "flow/local_text.h"
#include "progression/consumable_stock.h"

void BuyItemController::LoadDataNow() {
    engine::UiText* text = textTotal.get();
    if (!text) return;
    text->font = LocalText(AllLanguages::listFontLangB);
    text->text = consumable_stock::TotalText(codeItem);
}
