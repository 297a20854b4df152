/*
 * Opening the page copies the items in use into the current choice and shows the hero tab;
 * browsing then changes only that choice. The value button turns the choice into the item used in
 * runs, buying it first if it is not unlocked. A refusal borrows the value label for a moment, and
 * a flag per tab blocks further presses until a delayed call restores it. The physics step feeds
 * the lists while they are being built, and the frame step watches the back key.
 */
#include "progression/page_construct_hero.h"

#include <algorithm>

#include "flow/local_text.h"
#include "platform/core/runtime.h"
#include "platform/core/scene_object.h"
#include "progression/effect_up_score.h"
#include "progression/page_navigation.h"

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& code) {
    return std::find(list.begin(), list.end(), code) != list.end();
}

void SetText(const TextHandle& label, const std::string& text) {
    if (engine::UiText* t = label.get()) t->text = text;
}

// What a value press does for one tab: the hero's and the board's differ only in these.
struct ValueTab {
    // These are references, so a press writes straight through to the shared state; a ValueTab
    // must not outlive the call it is built for.
    const std::string& choose;
    std::string& codeUse;
    std::vector<std::string>& unlocked;
    void (*saveUse)();
    void (*saveUnlocked)();
    const TextHandle& label;
};

// Steps 2 to 5 of a value press; `showError` shows a refusal on the label.
template <class ShowError>
void PressValue(const ValueTab& tab, const TextHandle& textCoin, ShowError&& showError) {
    page_navigation::PlayButtonSound();
    // Ownership is decided by the unlocked list and not by the label, so an owned item is not
    // charged again.
    if (Contains(tab.unlocked, tab.choose)) {
        SetText(tab.label, LocalText(AllLanguages::heroSelected));
        tab.codeUse = tab.choose;
        tab.saveUse();
    } else {
        engine::UiText* label = tab.label.get();
        // The price is whatever the label shows, which is why the callers must turn presses away
        // while it holds an error message.
        const int price = label ? Modules::IntParseFast(label->text) : 0;
        // A refusal leaves before anything changes, including statusGame below, so it does not
        // cause the characters to be rebuilt.
        if (Modules::totalCoin < price) return showError(LocalText(AllLanguages::heroNotEnough));
        Modules::totalCoin -= price;
        Modules::SaveCoin();
        SetText(textCoin, std::to_string(Modules::totalCoin));
        SetText(tab.label, LocalText(AllLanguages::heroSelected));
        // The code cannot enter the list twice, as this branch runs only when the list lacks it.
        tab.unlocked.push_back(tab.choose);
        tab.saveUnlocked();
        // Bought, in use from now on, but kept in the profile as the hero in use only once the player
        // confirms an owned item with this button.
        tab.codeUse = tab.choose;
    }
    // Going back to the main page rebuilds the characters.
    Modules::statusGame = StatusGame::over;
}

}  // namespace

engine::SceneObject* PageConstructHero::Root() const { return Modules::containHeroConstruct.get(); }

void PageConstructHero::CallStart() {
    ChangeAllLanguage();
    // Kept so that the label can get its normal colour back after an error has tinted it.
    if (engine::UiText* t = textValueHero.get()) colorOriginButBuyHero = t->color;
    if (engine::UiText* t = textValueSkis.get()) colorOriginButBuySkis = t->color;
    SetText(textKey, std::to_string(Modules::totalKey));
    SetText(textCoin, std::to_string(Modules::totalCoin));
    // Each opening starts from the items in use, so a choice that was only looked at last time is
    // forgotten.
    codeHeroChoose = Modules::codeHeroUse;
    codeSkisChoose = Modules::codeSkisUse;
    if (engine::UiText* best = textHighScore.get())
        if (auto* effect = best->object()->get<EffectUpScore>()) effect->StartEffect(Modules::totalScore);
    // The codes above must be set first, because the tab's loading routines take no argument and
    // work from the page's fields. False keeps the opening silent, as no button was pressed.
    ButtonBuyHeroClick(false);
}

void PageConstructHero::ChangeAllLanguage() {
    const auto& title = AllLanguages::listFontLangA;
    SetLocalText(textPlay.get(), AllLanguages::menuPlay, title);
    SetLocalText(textCharactersA.get(), AllLanguages::heroCharacters, title);
    SetLocalText(textCharactersB.get(), AllLanguages::heroCharacters, title);
    SetLocalText(textHoverboardA.get(), AllLanguages::heroHoverboard, title);
    SetLocalText(textHoverboardB.get(), AllLanguages::heroHoverboard, title);
    // Notes and values get only their font here, since their texts change with the item chosen.
    for (const TextHandle* note : {&textNoteHero, &textNoteSkis})
        if (engine::UiText* t = note->get()) t->font = LocalText(AllLanguages::listFontLangB);
    for (const TextHandle* value : {&textValueHero, &textValueSkis})
        if (engine::UiText* t = value->get()) t->font = LocalText(title);
}

void PageConstructHero::ButtonBuyHeroClick(bool playAudio) {
    if (playAudio) page_navigation::PlayButtonSound();
    if (engine::SceneObject* p = panelBuyHero.get()) p->setShown(true);
    if (engine::SceneObject* p = panelBuySkis.get()) p->setShown(false);
    // The list is loaded before the chosen item, the same order as on the board tab.
    LoadListHero();
    LoadHeroChoose();
}

void PageConstructHero::ButtonBuySkisClick(bool playAudio) {
    if (playAudio) page_navigation::PlayButtonSound();
    if (engine::SceneObject* p = panelBuyHero.get()) p->setShown(false);
    if (engine::SceneObject* p = panelBuySkis.get()) p->setShown(true);
    LoadListSkis();
    LoadSkisChoose();
}

void PageConstructHero::ButtonHeroClick(const std::string& codeHero) {
    page_navigation::PlayButtonSound();
    // The choice is stored before LoadHeroChoose, which receives no code; the list is reset last,
    // with the new code.
    codeHeroChoose = codeHero;
    LoadHeroChoose();
    ResetButtonListHero(codeHero);
}

void PageConstructHero::ButtonSkisClick(const std::string& codeSkis) {
    page_navigation::PlayButtonSound();
    codeSkisChoose = codeSkis;
    LoadSkisChoose();
    ResetButtonListSkis(codeSkis);
}

void PageConstructHero::ButtonCoinHeroClick() {
    // While an error is up the label holds words instead of a price, and PressValue would read
    // them as a number.
    if (showErrorHero) return;
    PressValue({codeHeroChoose, Modules::codeHeroUse, Modules::listHeroUnlock, &Modules::SaveBodyHero,
                &Modules::SaveListHeroUnlock, textValueHero},
               textCoin, [this](const std::string& text) { ShowMessageErrorHero(text); });
}

void PageConstructHero::ButtonCoinSkisClick() {
    // Each tab has its own flag, so an error on the hero tab does not block the board button.
    if (showErrorSkis) return;
    PressValue({codeSkisChoose, Modules::codeSkisUse, Modules::listSkisUnlock, &Modules::SaveSkisHero,
                &Modules::SaveListSkisUnlock, textValueSkis},
               textCoin, [this](const std::string& text) { ShowMessageErrorSkis(text); });
}

void PageConstructHero::ShowMessageErrorHero(const std::string& text) {
    // Raised even when there is no label. The delayed call below is what lowers it again, so
    // without that call the value button would stay dead.
    showErrorHero = true;
    if (engine::UiText* t = textValueHero.get()) {
        t->text = text;
        t->color = colorError;
    }
    callAfter("ResetValueOriginHero", kErrorTime, [this] { ResetValueOriginHero(); });
}

void PageConstructHero::ShowMessageErrorSkis(const std::string& text) {
    showErrorSkis = true;
    if (engine::UiText* t = textValueSkis.get()) {
        t->text = text;
        t->color = colorError;
    }
    callAfter("ResetValueOriginSkis", kErrorTime, [this] { ResetValueOriginSkis(); });
}

void PageConstructHero::ResetValueOriginHero() {
    showErrorHero = false;
    if (engine::UiText* t = textValueHero.get()) {
        // The error has overwritten the label, so the text comes from the stored field. If another
        // hero is picked while the error shows, what appears is the field's value at that moment,
        // so the field must follow the item shown.
        t->text = valueOriginButBuyHero;
        t->color = colorOriginButBuyHero;
    }
}

void PageConstructHero::ResetValueOriginSkis() {
    showErrorSkis = false;
    if (engine::UiText* t = textValueSkis.get()) {
        // The same rule holds for the board's stored text.
        t->text = valueOriginButBuySkis;
        t->color = colorOriginButBuySkis;
    }
}

void PageConstructHero::ButtonPlayClick() {
    page_navigation::PlayButtonSound();
    page_navigation::PlayFrom(Root());
}

void PageConstructHero::ButtonGoHomeClick() { page_navigation::GoHome(Root()); }

void PageConstructHero::ButtonRankClick() { page_navigation::OpenRankings(Root()); }

void PageConstructHero::onFrame() {
    engine::SceneObject* root = Root();
    // The page must be visible for the back key to count, otherwise a press meant for another page
    // would also go home from here.
    if (root && root->shown() && runtime().input().backKeyDown()) ButtonGoHomeClick();
}

void PageConstructHero::onPhysicsStep() {
    // The flags are tested separately, so one step can add an entry to each list when both are
    // being built.
    if (mesLoadListHero) AddEntryHero();
    if (mesLoadListSkis) AddEntrySkis();
}

bool PageConstructHero::receive(std::string_view message, const engine::MessageArg& arg) {
    // Null when the argument is not a string; the two click messages are then reported as not
    // handled.
    const auto* code = std::get_if<std::string>(&arg);
    if (message == "CallStart") CallStart();
    else if (message == "ButtonHeroClick" && code) ButtonHeroClick(*code);
    else if (message == "ButtonSkisClick" && code) ButtonSkisClick(*code);
    else return false;
    return true;
}
