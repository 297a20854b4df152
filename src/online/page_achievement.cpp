/*
 * Runs the page that shows the best score, the coins, the hero and the score tables. CallStart
 * rebuilds it on opening: it sets the texts, tells from Modules::showScorePlay whether the page
 * follows a run, shows the hero and starts the score exchanges. Modules holds the totals and the
 * pages it moves between. The page itself keeps the hero copy and its named delayed calls, which
 * are cancelled on reopening and on hiding.
 */
#include "online/page_achievement.h"

#include <cmath>
#include <string>

#include "character/hero_controller.h"
#include "flow/flow_outside_calls.h"
#include "flow/local_text.h"
#include "flow/page_main_game.h"
#include "monetisation/ad_manager.h"
#include "online/hero_showcase.h"
#include "online/text_loading.h"
#include "platform/core/runtime.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "progression/effect_up_score.h"

namespace {

constexpr float kBlinkEvery = 0.5f;
const engine::Vec3 kHeroFacing{0, 180, 0};  // towards the camera

// nearbyint rounds halves to the even number by default: 2.5 gives 2 and 3.5 gives 4.
std::string Whole(float value) { return std::to_string(static_cast<long long>(std::nearbyint(value))); }

void SetText(const TextHandle& text, const std::string& value) {
    if (engine::UiText* t = text.get()) t->text = value;
}

// Lets the text's own EffectUpScore bring it to the value when it has one; otherwise the number is
// written at once.
void CountUp(const TextHandle& text, float value) {
    engine::UiText* t = text.get();
    if (!t) return;
    if (auto* effect = t->object()->get<EffectUpScore>()) return effect->StartEffect(value);
    t->text = Whole(value);
}

}  // namespace

void PageAchievement::CallStart() {
    // 1.
    ChangeAllLanguage();
    const float best = Modules::totalScore;
    const float coins = static_cast<float>(Modules::totalCoin);
    // 2. (An opening over an open page must not leave two chains of the steps below.)
    for (const char* step :
         {"BlinkDoubleCoin", "PostScoreWorld", "PostScoreFacebook", "GetScoreFacebook", "GetBoardScoreFacebook"})
        cancelCall(step);
    // Only an opening after a run offers the doubling. BlinkDoubleCoin schedules its own next
    // step, so one call starts the whole chain.
    if (Modules::showScorePlay) {
        if (engine::UiButton* button = doubleCoin.get()) button->setInteractable(true);
        BlinkDoubleCoin();
    } else {
        SetDoubleCoinLook(colorBlinkCoinA, colorBlinkTextA, false);
    }
    // 3.
    SetText(textKey, std::to_string(Modules::totalKey));
    SetText(textCoin, std::to_string(Modules::totalCoin));
    CountUp(textHighScore, best);
    CountUp(textHighCoin, coins);
    SetText(fbScore, Whole(best));
    // 4.
    ShowHero();
    // 5.
    Modules::showScorePlay = false;
    // 6.
    const std::pair<const ObjectHandle*, const ObjectHandle*> tabs[] = {
        {&panelTopCountry, &panelLoadingC}, {&panelTopWorld, &panelLoadingB}, {&panelTopMultiplayer, &panelLoadingD}};
    // An empty list handle counts as a table not yet there, so its loading panel shows; a table
    // that exists hides the panel.
    for (const auto& [list, loading] : tabs) {
        if (!*list)
            ShowLoading(*loading);
        else if (engine::SceneObject* panel = loading->get())
            panel->setShown(false);
    }
    MarkTabs();
    // 7. and 8.
    StartFriendsTab();
    // 9.
    engine::SceneObject* container = Modules::containAchievement.get();
    // PostScore runs only while the container shows. The world post goes through a named call
    // without delay, so a reopening can cancel it while it waits.
    if (container && container->shown()) PostScore();
    callAfter("PostScoreWorld", 0, [this] { PostScoreWorld(); });
}

void PageAchievement::ShowHero() {
    // The old copy goes first and the handle is emptied, so having no selected hero leaves no
    // model rather than a stale one.
    if (engine::SceneObject* old = mainCharacter.get()) old->destroy();
    mainCharacter = nullptr;
    const engine::SceneObject* tpl = hero_showcase::SelectedHero();
    if (!tpl) return;
    // Read before CallStart clears the flag; clearing it earlier would show the idle hero after a
    // run.
    const bool afterRun = Modules::showScorePlay;
    // The hero's own stunned model when it has one; otherwise the hero itself, dazed.
    const HeroController* info = tpl->get<HeroController>();
    const engine::SceneObject* model = afterRun && info->modelIdelStun ? info->modelIdelStun.get() : tpl;
    engine::SceneObject& copy =
        hero_showcase::ShowCopy(*model, Modules::containAchievement.get(), pointShowHero, kHeroFacing);
    copy.setLocalScale(scaleShowHero);
    mainCharacter = &copy;
    if (HeroController* hero = copy.get<HeroController>()) {
        hero->SetupShowMenu(2);
        hero->CallAniMenu(afterRun ? hero->aniOhNoMenu : hero->aniIdleMenu, 1.0f, true);
    }
}

void PageAchievement::SetDoubleCoinLook(engine::Color image, engine::Color text, bool usable) {
    engine::UiButton* button = doubleCoin.get();
    if (!button) return;
    button->setInteractable(usable);
    if (auto* back = button->object()->get<engine::UiImage>()) back->color = image;
    if (engine::UiText* label = textDoubleCoin.get()) label->color = text;
}

// The image colour is the record of the phase: colour A turns to B, and any other colour turns to
// A. At 0.5 seconds a step, a full cycle takes one second. The next step is scheduled even without
// a button, and the chain goes on until cancelCall or onHide stops it.
void PageAchievement::BlinkDoubleCoin() {
    engine::UiButton* button = doubleCoin.get();
    auto* back = button ? button->object()->get<engine::UiImage>() : nullptr;
    if (back && back->color == colorBlinkCoinA) {
        back->color = colorBlinkCoinB;
        if (engine::UiText* label = textDoubleCoin.get()) label->color = colorBlinkTextB;
    } else if (back) {
        back->color = colorBlinkCoinA;
        if (engine::UiText* label = textDoubleCoin.get()) label->color = colorBlinkTextA;
    }
    callAfter("BlinkDoubleCoin", kBlinkEvery, [this] { BlinkDoubleCoin(); });
}

void PageAchievement::DoubleCoins() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    Modules::itemBonusViewAds = "DoubleCoins";
    AdManager* ads = AdManager::instance.get();
    if (!ads) return;
    // The ad may outlast the page, so its reply goes through a handle and is dropped when the page
    // is gone.
    engine::Handle<PageAchievement> self(this);
    ads->ShowRewardedAd([self](bool watched) {
        if (PageAchievement* page = self.get()) page->CallReward(watched);
    });
}

// Adds the run's coins to the total: 500 with a coinPlayer of 40 becomes 540. An unwatched ad or a
// hidden page changes nothing.
void PageAchievement::CallReward(bool obj) {
    engine::SceneObject* container = Modules::containAchievement.get();
    if (!obj || !container || !container->shown()) return;
    Modules::totalCoin += Modules::coinPlayer;
    SetText(textCoin, std::to_string(Modules::totalCoin));
    CountUp(textHighCoin, static_cast<float>(Modules::totalCoin));
    // Without the cancel, the waiting blink step would recolour the button that is being switched
    // off.
    cancelCall("BlinkDoubleCoin");
    SetDoubleCoinLook(colorBlinkCoinA, colorBlinkTextA, false);
}

void PageAchievement::ChangeAllLanguage() {
    using L = AllLanguages;
    // Pairs each caption with its word list; the A, B and C texts of a tab share one list. A
    // further caption of this kind takes just a row here.
    const std::pair<const TextHandle*, const std::vector<std::string>*> captions[] = {
        {&textPlay, &L::menuPlay},
        {&textScore, &L::topScore},
        {&textDoubleCoin, &L::topDoubleCoin},
        {&textNoName, &L::topNoName},
        {&textTopFriendA, &L::topTopFriend},
        {&textTopFriendB, &L::topTopFriend},
        {&textTopFriendC, &L::topTopFriend},
        {&textTopCountryA, &L::topTopCountry},
        {&textTopCountryB, &L::topTopCountry},
        {&textTopCountryC, &L::topTopCountry},
        {&textTopWorldA, &L::topTopWorld},
        {&textTopWorldB, &L::topTopWorld},
        {&textTopWorldC, &L::topTopWorld},
        {&textTopMultiplayerA, &L::topTopMultiplayer},
        {&textTopMultiplayerB, &L::topTopMultiplayer},
        {&textTopMultiplayerC, &L::topTopMultiplayer},
        {&textLoadingA, &L::topLoading},
        {&textLoadingB, &L::topLoading},
        {&textLoadingC, &L::topLoading},
        {&textLoadingD, &L::topLoading},
        {&textLoginFB, &L::topLoginFacebook},
    };
    for (const auto& [text, list] : captions) SetLocalText(text->get(), *list);
    if (engine::UiText* note = textNoteBonus.get()) {
        SetLocalText(note, L::topNoteGetStart);
        // Appended after SetLocalText has put in the opening words, so the note reads start,
        // 10000, end.
        note->text += " 10000 " + LocalText(L::topNoteGetEnd);
    }
}

// ---- Tabs ----

namespace {
// How a tab button leaves each container: shown, hidden or as it was.
enum class Show { on, off, keep };
void Apply(const ObjectHandle& container, Show show) {
    engine::SceneObject* obj = container.get();
    if (obj && show != Show::keep) obj->setShown(show == Show::on);
}
}  // namespace

// The containers are switched before MarkTabs, which reads from them which tab to colour.
void PageAchievement::ButtonTopFacebookClick() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    Apply(parentListFriend, Show::on);
    Apply(parentListCountry, Show::off);
    Apply(parentListMultiplayer, Show::off);
    MarkTabs();
}

void PageAchievement::ButtonTopCountryClick() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    Apply(parentListFriend, Show::off);
    Apply(parentListCountry, Show::on);
    Apply(parentListMultiplayer, Show::off);
    MarkTabs();
}

void PageAchievement::ButtonTopWorldClick() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    Apply(parentListFriend, Show::off);
    Apply(parentListCountry, Show::off);
    Apply(parentListWorld, Show::on);
    MarkTabs();
}

void PageAchievement::ButtonTopMultiplayerClick() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    Apply(parentListFriend, Show::off);
    Apply(parentListCountry, Show::off);
    Apply(parentListMultiplayer, Show::on);
    MarkTabs();
}

// The last tab whose container shows wins, as the containers stack in that order.
void PageAchievement::MarkTabs() {
    const std::pair<const engine::Handle<engine::UiImage>*, const ObjectHandle*> tabs[] = {
        {&tabFriend, &parentListFriend}, {&tabCountry, &parentListCountry},
        {&tabWorld, &parentListWorld}, {&tabMultiplayer, &parentListMultiplayer}};
    engine::UiImage* on = nullptr;
    // The tabs go to the off colour in the loop and one is coloured after it, so at most one is
    // on. With the friend and world containers both showing, world is marked.
    for (const auto& [tab, container] : tabs) {
        if (engine::UiImage* image = tab->get()) image->color = colorTabOff;
        if (container->get() && (*container)->shownSelf()) on = tab->get();
    }
    if (on) on->color = colorTabOn;
}

// ---- Leaving ----

void PageAchievement::LeavePage(engine::SceneObject* next) {
    // The next page shows before this one hides; a null next only hides this one.
    if (next) next->setShown(true);
    if (engine::SceneObject* page = Modules::containAchievement.get()) page->setShown(false);
}

void PageAchievement::ButtonPlayClick() {
    Modules::PlayAudioClipFree(Modules::audioTapPlay, false);
    // Set before the main page shows, so anything that runs on its showing already sees the flag.
    Modules::autoTapPlay = true;
    LeavePage(Modules::containMainGame.get());
    PageMainGame* main = PageMainGame::Find();
    if (!main) return;
    // A finished run has to be reset before another; in any other state the tap check carries on
    // from where the game stands.
    if (Modules::statusGame == StatusGame::over)
        main->ResetGame();
    else
        main->CheckTapNow();
}

void PageAchievement::ButtonGoHomeClick() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    LeavePage(Modules::containMainGame.get());
    if (Modules::statusGame != StatusGame::over) return;
    if (PageMainGame* main = PageMainGame::Find()) main->ResetGame();
}

void PageAchievement::ButtonShopClick() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    engine::SceneObject* shop = Modules::containShopItem.get();
    LeavePage(shop);
    flow_calls::OpenPage(shop);
}

// ---- Engine hooks ----

void PageAchievement::onShow() { shownFrame_ = runtime().time().frameCount; }

// Closing the page ends its blinking and its waiting steps (its exchanges end with it, as every
// routine of a hidden object does; the next opening asks again).
void PageAchievement::onHide() { cancelAllCalls(); }

// Opened in frame 100, the page ignores a back key pressed in frame 100 and obeys one from frame
// 101 on.
void PageAchievement::onFrame() {
    engine::Runtime& rt = runtime();
    // The key press that opened the page must not close it again.
    if (rt.input().backKeyDown() && rt.time().frameCount != shownFrame_) ButtonGoHomeClick();
}
