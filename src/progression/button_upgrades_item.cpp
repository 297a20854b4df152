/*
 * A tap buys one level in a fixed order: find the level counter of the code, read the price, check
 * the coins, check the maximum, and only then change, save and redraw. The price is read back from
 * the cost label, so that label must be current before a tap. A refusal swaps the level bar for a
 * message, and a delayed call swaps them back.
 */
#include "progression/button_upgrades_item.h"

#include "flow/local_text.h"
#include "platform/core/scene_object.h"
#include "progression/page_navigation.h"
#include "progression/upgrade_levels.h"
#include "progression/upgrades_controller.h"

void ButtonUpgradesItem::onCreate() {
    // Taken before an error can tint the note, so that ReturnValueTotal has the normal colour to
    // put back.
    if (engine::UiText* note = textNote.get()) originColorNote = note->color;
}

void ButtonUpgradesItem::ButtonClick() {
    // 1.
    if (engine::UiText* note = textNote.get()) note->font = LocalText(AllLanguages::listFontLangB);
    page_navigation::PlayButtonSound();
    int* level = upgrade_levels::Level(codeItem);
    if (!level) return;
    // 2.
    engine::UiText* cost = textCost.get();
    const int price = cost ? Modules::IntParseFast(cost->text) : 0;
    // Coins are checked before the maximum, so a player short of coins at the top level is told
    // about the coins.
    if (Modules::totalCoin < price) return ShowError(LocalText(AllLanguages::shopNotEnough));
    // 3.
    if (*level >= Modules::maxLevelItem) return ShowError(LocalText(AllLanguages::shopMaxLevel));
    // 4.
    *level += 1;
    Modules::totalCoin -= price;
    Modules::SaveCoin();
    if (engine::UiText* coin = textCoin.get()) coin->text = std::to_string(Modules::totalCoin);
    upgrade_levels::Save(codeItem);
    engine::SceneObject* parent = object()->parent();
    engine::SceneObject* row = parent ? parent->parent() : nullptr;
    // This must follow the level change, since it puts the next price on the label that the next
    // tap reads.
    if (auto* controller = row ? row->get<UpgradesController>() : nullptr) controller->LoadDataNow();
}

// 5.
void ButtonUpgradesItem::ShowError(const std::string& errorData) {
    if (engine::SceneObject* bar = progressBox.get()) bar->setShown(false);
    if (engine::UiText* note = textNote.get()) {
        note->object()->setShown(true);
        note->text = errorData;
        note->color = colorError;
    }
    callAfter("ReturnValueTotal", kErrorTime, [this] { ReturnValueTotal(); });
}

void ButtonUpgradesItem::ReturnValueTotal() {
    if (engine::SceneObject* bar = progressBox.get()) bar->setShown(true);
    if (engine::UiText* note = textNote.get()) {
        note->object()->setShown(false);
        note->text.clear();
        note->color = originColorNote;
    }
}

bool ButtonUpgradesItem::receive(std::string_view message, const engine::MessageArg&) {
    if (message == "ButtonClick") ButtonClick();
    else if (message == "ReturnValueTotal") ReturnValueTotal();
    else return false;
    return true;
}
