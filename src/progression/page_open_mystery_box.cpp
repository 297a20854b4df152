/*
 * Runs the opening of mystery boxes as a small state machine held in allowTap and openDone.
 * CallStart puts a closed box on stage, the first tap plays the opening and schedules two delayed
 * calls, and CreateItemBonus draws, credits and shows the prize. A later tap either runs CallStart
 * again or leaves the page. The balances and the number of boxes live in Modules, so the labels
 * are rewritten from there.
 */
#include "progression/page_open_mystery_box.h"

#include <cmath>

#include "flow/local_text.h"
#include "platform/animation/animation_state_machine.h"
#include "platform/core/random.h"
#include "platform/core/runtime.h"
#include "platform/core/scene_object.h"
#include "progression/item_bonus_information.h"
#include "progression/mystery_box_prize.h"
#include "progression/page_navigation.h"
#include "progression/page_shop_items.h"
#include "state/profile_codec.h"

namespace {

void Fire(engine::SceneObject* obj, const char* trigger) {
    if (auto* sm = obj ? obj->get<engine::AnimationStateMachine>() : nullptr) sm->setTrigger(trigger);
}

void SetShown(const TextHandle& label, bool shown) {
    if (engine::UiText* t = label.get()) t->object()->setShown(shown);
}

void SetNumber(const TextHandle& label, int value) {
    if (engine::UiText* t = label.get()) t->text = std::to_string(value);
}

// Clearing the handle as well lets this run again on a slot that is already empty.
void DestroyUse(ObjectHandle& handle) {
    if (engine::SceneObject* obj = handle.get()) obj->destroy();
    handle = nullptr;
}

}  // namespace

// Also runs between boxes, so the last box, glow and prize are destroyed before new copies are
// made.
void PageOpenMysteryBox::CallStart() {
    // 1.
    openDone = false;
    allowTap = true;
    // 2.
    SetNumber(textKey, Modules::totalKey);
    SetNumber(textCoin, Modules::totalCoin);
    SetNumber(textBox, Modules::totalMysteryBox);
    // 3.
    DestroyUse(mysteryBoxUse);
    DestroyUse(effectAuraUse);
    DestroyUse(itemBonus);
    engine::SceneObject* root = Stage();
    engine::Runtime& rt = runtime();
    if (engine::SceneObject* tpl = mysteryBox.get()) mysteryBoxUse = &rt.copy(*tpl, root);
    if (engine::SceneObject* tpl = effectAura.get()) effectAuraUse = &rt.copy(*tpl, root);
    // 4.
    SetShown(textTitleItem, false);
    SetShown(textNoteItem, false);
    SetLocalText(textStatus.get(), AllLanguages::otherTapOpen);
}

void PageOpenMysteryBox::TapScene() {
    // 1.
    if (!allowTap) return;
    // 2.
    if (!openDone) {
        // Taps stay blocked until AllowClickTap. timeCreateItem has to stay below kTapAgainDelay:
        // at 0.5 against 1.0 seconds the prize has set openDone before the next tap counts, while
        // a longer wait would let that tap start a second opening.
        allowTap = false;
        Modules::PlayAudioClipFree(Modules::audioOpenBox, false);
        if (engine::SceneObject* box = mysteryBoxUse.get()) {
            Fire(box, "TriOpen");
            // The delay leaves the opening animation 0.4 seconds to play, and the box is gone
            // before the prize appears at the default 0.5.
            box->destroy(kBoxDestroyDelay);
        }
        if (engine::SceneObject* burst = effectExplosion.get()) {
            engine::SceneObject& made = runtime().copy(*burst, Stage());
            made.setLocalPosition({0, 0, 0});
            made.destroy(kBurstLife);
        }
        callAfter("CreateItemBonus", timeCreateItem, [this] { CreateItemBonus(); });
        callAfter("AllowClickTap", kTapAgainDelay, [this] { AllowClickTap(); });
        return;
    }
    // 3.
    page_navigation::PlayButtonSound();
    // CreateItemBonus has already taken off the opened box, so this is the number left. Starting
    // with 2, the first prize leaves 1 and the tap opens another; the second leaves 0 and the tap
    // leaves the page.
    if (Modules::totalMysteryBox >= 1) return CallStart();
    Leave();
}

engine::SceneObject* PageOpenMysteryBox::Stage() const {
    return containModels.get() ? containModels.get() : Modules::containOpenBox.get();
}

// The next page is shown before this one is hidden. Any other value of nextPageOpenBox just hides
// the box page.
void PageOpenMysteryBox::Leave() {
    engine::SceneObject* boxPage = Modules::containOpenBox.get();
    if (Modules::nextPageOpenBox == "ShowAchievement") {
        engine::SceneObject* rankings = Modules::containAchievement.get();
        if (rankings) rankings->setShown(true);
        // The leaderboard page belongs to the online pages; any page there answers "CallStart".
        if (engine::SceneObject* camera = Modules::GetChildGameObject(rankings, "MainCamera")) camera->send("CallStart");
    } else if (Modules::nextPageOpenBox == "ShopItems") {
        if (engine::SceneObject* shop = Modules::containShopItem.get()) shop->setShown(true);
        if (auto* page = page_navigation::PageOn<PageShopItems>(Modules::containShopItem.get())) page->CallStart();
    }
    if (boxPage) boxPage->setShown(false);
}

void PageOpenMysteryBox::CreateItemBonus() {
    // 1.
    if (engine::SceneObject* glow = effectAuraUse.get())
        if (auto* sm = glow->get<engine::AnimationStateMachine>()) {
            // Clears a trigger that may still be pending, so only the one set next counts.
            sm->resetTrigger("TriOpen");
            sm->setTrigger("TriOpen");
        }
    // 2.
    const mystery_box_prize::Prize prize = mystery_box_prize::FromDraw(engine::random::range(0, 100));
    // 3.
    engine::SceneObject* tpl = prize < static_cast<int>(listItemBonus.size()) ? listItemBonus[prize].get() : nullptr;
    const ItemBonusInformation* info = tpl ? tpl->get<ItemBonusInformation>() : nullptr;
    DestroyUse(itemBonus);
    if (tpl) {
        engine::SceneObject& shown = runtime().copy(*tpl, containItemBonus.get());
        shown.setLocalPosition({0, 0, 0});
        shown.setLocalRotation(engine::Quat::identity());
        itemBonus = &shown;
        Fire(containItemBonus.get(), "TriOpen");
    }
    // 4.
    const engine::Vec2 range = info ? info->valueItem : engine::Vec2{0, 0};
    int amount = ProfileCodec::RoundHalfEven(engine::random::range(range.x, range.y));
    // 5.
    if (prize == mystery_box_prize::coins) amount = mystery_box_prize::CoinAmount(amount);
    // Credited before the two labels are written, as they read the totals.
    mystery_box_prize::Credit(prize, amount);
    SetNumber(textCoin, Modules::totalCoin);
    SetNumber(textKey, Modules::totalKey);
    // 6.
    const int indexInfo = info ? info->indexInfo : static_cast<int>(prize);
    auto entry = [&](const std::vector<std::vector<std::string>>& table) {
        return indexInfo >= 0 && indexInfo < static_cast<int>(table.size()) ? LocalText(table[indexInfo]) : std::string();
    };
    // Coins and keys read as "50 name", the other prizes as "2x name".
    const bool counted = prize != mystery_box_prize::coins && prize != mystery_box_prize::keys;
    if (engine::UiText* title = textTitleItem.get()) {
        SetPlainText(title, std::to_string(amount) + (counted ? "x" : "") + " " + entry(AllLanguages::otherNameItemBonus));
        title->object()->setShown(true);
    }
    if (engine::UiText* note = textNoteItem.get()) {
        note->font = LocalText(AllLanguages::listFontLangB);
        note->text = entry(AllLanguages::otherInfoItemBonus);
        note->object()->setShown(true);
    }
    // 7.
    Modules::totalMysteryBox = std::max(0, Modules::totalMysteryBox - 1);
    // 8.
    SetLocalText(textStatus.get(), AllLanguages::otherTapContinue);
    openDone = true;
}

void PageOpenMysteryBox::AllowClickTap() { allowTap = true; }

void PageOpenMysteryBox::onFrame() {
    engine::SceneObject* root = Modules::containOpenBox.get();
    // The back key acts as a tap, so it obeys the same blocking and cannot leave in the middle of
    // an opening.
    if (root && root->shown() && runtime().input().backKeyDown()) TapScene();
}

bool PageOpenMysteryBox::receive(std::string_view message, const engine::MessageArg&) {
    if (message == "CallStart") CallStart();
    else if (message == "TapScene") TapScene();
    else if (message == "CreateItemBonus") CreateItemBonus();
    else if (message == "AllowClickTap") AllowClickTap();
    else return false;
    return true;
}
