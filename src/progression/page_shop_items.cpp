/*
 * Fills the shop's labels from the language tables and the totals in Modules, and turns button
 * taps into tab switches or page changes. CallStart sets the captions first, then the balances,
 * then hands the total score to the high-score effect. Other code can ask for a refresh by message
 * when coins or keys change. Relabelling and both balance updates end in RefreshTotals, so the
 * item rows are reloaded along with the page.
 */
#include "progression/page_shop_items.h"

#include "flow/local_text.h"
#include "platform/core/runtime.h"
#include "platform/core/scene_object.h"
#include "progression/buy_item_controller.h"
#include "progression/effect_up_score.h"
#include "progression/page_navigation.h"

namespace {

// These return per-language font tables, not a font; the entry for the current language is picked
// when a label is set.
const std::vector<std::string>& TitleFont() { return AllLanguages::listFontLangA; }
const std::vector<std::string>& NoteFont() { return AllLanguages::listFontLangB; }

// For text put together at run time, where SetLocalText, which takes a language table, does not
// fit. The font is set too, so it follows the language like the other labels.
void SetNote(const TextHandle& label, const std::string& text) {
    if (engine::UiText* t = label.get()) {
        t->font = LocalText(NoteFont());
        t->text = text;
    }
}

}  // namespace

engine::SceneObject* PageShopItems::Root() const { return Modules::containShopItem.get(); }

void PageShopItems::CallStart() {
    ChangeAllLanguage();
    UpdateCoins();
    UpdateKeys();
    if (engine::UiText* best = textHighScore.get())
        if (auto* effect = best->object()->get<EffectUpScore>()) effect->StartEffect(Modules::totalScore);
}

void PageShopItems::ChangeAllLanguage() {
    // Each tab caption exists twice, as A and B, and both must get the same text.
    for (const TextHandle* tab : {&textBuyItemA, &textBuyItemB}) SetLocalText(tab->get(), AllLanguages::shopBuyItem, TitleFont());
    for (const TextHandle* tab : {&textUpgradeA, &textUpgradeB}) SetLocalText(tab->get(), AllLanguages::shopUpgrades, TitleFont());
    SetLocalText(textBuyCoins.get(), AllLanguages::shopBuyCoin, TitleFont());
    SetLocalText(textBuyKeys.get(), AllLanguages::shopBuyKey, TitleFont());
    SetLocalText(textSingleUse.get(), AllLanguages::shopSingleUse, TitleFont());
    SetLocalText(textPlay.get(), AllLanguages::menuPlay, TitleFont());
    for (const TextHandle& buy : textBuy) SetLocalText(buy.get(), AllLanguages::shopButtonBuy, TitleFont());

    SetLocalText(textHoverboard.get(), AllLanguages::shopHoverboard, TitleFont());
    SetLocalText(textChestBox.get(), AllLanguages::shopChestBox, TitleFont());
    SetLocalText(textHeadStart.get(), AllLanguages::shopHeadStart, TitleFont());
    SetLocalText(textScoreBooster.get(), AllLanguages::shopScoreBooster, TitleFont());
    SetLocalText(textHoverboardNote.get(), AllLanguages::shopDetailHoverboard, NoteFont());
    SetLocalText(textChestBoxNote.get(), AllLanguages::shopDetailChestbox, NoteFont());
    SetLocalText(textHeadStartNote.get(), AllLanguages::shopDetailHeadstart, NoteFont());
    SetLocalText(textScoreBoosterNote.get(), AllLanguages::shopDetailScoreBooster, NoteFont());

    // Each upgrade note names its row: "Increase the duration of" + " " + title.
    const struct {
        // The rows hold references to the page's handles and the language tables, so nothing is
        // copied; the array is used only within this call.
        const TextHandle& title;
        const TextHandle& note;
        const std::vector<std::string>& text;
    } upgrades[] = {{textJetpack, textJetpackNote, AllLanguages::shopJetpack},
                    {textSuperSneaker, textSuperSneakerNote, AllLanguages::shopSneaker},
                    {textMagnet, textMagnetNote, AllLanguages::shopCoinMagnet},
                    {textMultiplier, textMultiplierNote, AllLanguages::shop2xMultiplier},
                    {textHoverbike, textHoverbikeNote, AllLanguages::shopHoverbike},
                    {textHoverboardU, textHoverboardUNote, AllLanguages::shopHoverboard}};
    for (const auto& row : upgrades) {
        SetLocalText(row.title.get(), row.text, TitleFont());
        // The title is looked up again instead of being read from its label, so the note is
        // complete even when the title label is unset.
        SetNote(row.note, LocalText(AllLanguages::shopDetailUpgrades) + " " + LocalText(row.text));
    }

    RefreshTotals();
}

void PageShopItems::UpdateCoins() {
    if (engine::UiText* t = textCoin.get()) t->text = std::to_string(Modules::totalCoin);
    RefreshTotals();
}

void PageShopItems::UpdateKeys() {
    if (engine::UiText* t = textKey.get()) t->text = std::to_string(Modules::totalKey);
    RefreshTotals();
}

// The pack rows count coins and keys too: they follow a purchase while the page shows.
void PageShopItems::RefreshTotals() {
    for (const ObjectHandle& item : listSingleItems) {
        engine::SceneObject* row = item.get();
        // The controller may sit below the row object, hence the search through its children. Rows
        // with an empty handle or no controller are passed over.
        if (auto* total = row ? row->getInChildren<BuyItemController>(true) : nullptr) total->LoadDataNow();
    }
}

// One flag drives both panels in opposite ways, so with both set exactly one is switched on.
void PageShopItems::ShowTab(bool buyItems) {
    page_navigation::PlayButtonSound();
    if (engine::SceneObject* p = panelBuyItem.get()) p->setShown(buyItems);
    if (engine::SceneObject* p = panelUpgrades.get()) p->setShown(!buyItems);
}

void PageShopItems::ButtonBuyItemClick() { ShowTab(true); }

void PageShopItems::ButtonUpgradesClick() { ShowTab(false); }

void PageShopItems::ButtonPlayClick() {
    // Played here because PlayFrom makes no sound of its own, unlike GoHome and OpenRankings,
    // which begin with the button sound.
    Modules::PlayAudioClipFree(Modules::audioTapPlay, false);
    page_navigation::PlayFrom(Root());
}

void PageShopItems::ButtonGoHomeClick() { page_navigation::GoHome(Root()); }

void PageShopItems::ButtonRankClick() { page_navigation::OpenRankings(Root()); }

void PageShopItems::onFrame() {
    engine::SceneObject* root = Root();
    // The check on the root keeps the back key from acting for a hidden shop; GoHome hides this
    // root, which ends the handling here.
    if (root && root->shown() && runtime().input().backKeyDown()) ButtonGoHomeClick();
}

// Only these names are answered; false tells the sender that the message was not handled.
bool PageShopItems::receive(std::string_view message, const engine::MessageArg&) {
    if (message == "CallStart") CallStart();
    else if (message == "UpdateCoins") UpdateCoins();
    else if (message == "UpdateKeys") UpdateKeys();
    else return false;
    return true;
}
