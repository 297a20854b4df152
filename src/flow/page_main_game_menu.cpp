// The main page's menu side: buttons, language, the plus-N counters, the in-run buy buttons, the
// mission and challenge banners and the rival panel.
#include <algorithm>

#include "flow/challenge_controller.h"
#include "flow/local_text.h"
#include "flow/main_page_outside_calls.h"
#include "flow/missions_controller.h"
#include "monetisation/ad_manager.h"
#include "monetisation/recorder.h"
#include "flow/page_main_game.h"
#include "locale/message_setting.h"
#include "locale/upper_case_name.h"
#include "online/avatar_loader.h"
#include "online/message_invite_fb.h"
#include "online/message_request_dialog.h"
#include "online/message_share_fb.h"
#include "online/message_find_opponent.h"
#include "online/run_effect_view_enemy.h"
#include "platform/core/runtime.h"
#include "platform/log.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "progression/button_item_buy.h"
#include "progression/page_construct_hero.h"
#include "progression/page_navigation.h"
#include "progression/page_shop_items.h"

namespace {

// A handle with no label behind it is skipped silently.
void SetText(const TextHandle& t, const std::string& value) {
    if (auto* label = t.get()) label->text = value;
}


// Null when the child is missing or carries no image, so callers test the result before writing to
// it.
engine::UiImage* ImageOf(engine::SceneObject* root, const char* child) {
    engine::SceneObject* o = Modules::GetChildGameObject(root, child);
    return o ? o->get<engine::UiImage>() : nullptr;
}

engine::UiText* TextOf(engine::SceneObject* root, const char* child) {
    engine::SceneObject* o = Modules::GetChildGameObject(root, child);
    return o ? o->get<engine::UiText>() : nullptr;
}

// Font list entry at the language; a font is only replaced when it differs.
void ApplyFont(engine::UiText* label, const std::vector<std::string>& fonts) {
    if (!label) return;
    const std::string& font = LocalText(fonts);
    if (label->font != font) label->font = font;
}

// Sets font and text together from two lists read at the same language, so a label never shows a
// new text in the previous language's font.
void ApplyLabel(const TextHandle& t, const std::vector<std::string>& fonts, const std::vector<std::string>& texts) {
    engine::UiText* label = t.get();
    if (!label) return;
    ApplyFont(label, fonts);
    label->text = LocalText(texts);
}

}  // namespace

// ---- In-run buy buttons ----

void PageMainGame::CreateButtonItemBuys() {
    const float headStartY = 0;
    // The booster button sits 120 above the head start button, but takes the slot at 0 when there
    // is no head start to show. Both buttons use x = 0, so this offset is what keeps them apart.
    const float boosterY = Modules::totalHeadStart > 0 ? 120.0f : 0.0f;
    if (Modules::totalHeadStart >= 1)
        CallButtonItemBuy(0, headStartY, Modules::iconHeadStart, Modules::totalHeadStart, "headStart");
    if (Modules::totalScoreBooster >= 1)
        CallButtonItemBuy(0, boosterY, Modules::iconScoreBooster, Modules::totalScoreBooster, "scoreBooster");
    // Runs whether or not a button was created.
    Modules::SetAllowHoverbike(false);
}

void PageMainGame::CallButtonItemBuy(float pointX, float pointY, const SpriteRef& iconButton, int totalTime,
                                     const std::string& codeItem) {
    // panelShowBuyItems serves as the template: each button is a copy of it placed under the buy
    // button container, and the template itself is not changed. Without a template no button
    // appears.
    engine::SceneObject* tpl = panelShowBuyItems.get();
    if (!tpl) return;
    engine::SceneObject& copy = runtime().copy(*tpl, Modules::containButtonBuy.get());
    copy.setLocalPosition({pointX, pointY, 0});
    copy.setLocalRotation(engine::Quat::identity());
    // Shown explicitly, so the copy does not depend on whether the template is hidden.
    copy.setShown(true);
    ButtonItemBuy* buy = copy.get<ButtonItemBuy>();
    // The template may come without the component; it is then added, so codeItem always has a
    // place to go.
    if (!buy) buy = &copy.add<ButtonItemBuy>();
    buy->codeItem = codeItem;
    if (auto* icon = ImageOf(&copy, "Icon")) icon->sprite = iconButton;
    if (auto* number = TextOf(&copy, "Number")) number->text = std::to_string(totalTime);
    main_page_calls::FireTrigger(&copy, "TriOpen");
}

// Rebuilds the buttons from the current totals: an item whose total has fallen to 0 gets no
// button, and the booster moves into the free slot. Without a container nothing is removed, but
// creation still runs.
void PageMainGame::ReCreateButtonItemBuys() {
    if (engine::SceneObject* container = Modules::containButtonBuy.get()) {
        // Copy first: destroying takes children out of the list being walked.
        std::vector<engine::SceneObject*> children = container->children();
        // ShowMissionsChallenge and the other banners are not touched; only the children of the
        // buy button container go.
        for (engine::SceneObject* child : children) child->destroy();
    }
    CreateButtonItemBuys();
}

// ---- Mission and challenge banners ----

void PageMainGame::ShowMissionsChallenge() {
    // The two banners are independent: each appears only if its data is not empty, and its values
    // are refreshed before the panel is shown.
    if (!Modules::dataMissionsUse.empty()) {
        Modules::UpdateValueMissions();
        if (auto* panel = panelMissions.get()) panel->setShown(true);
    }
    if (!Modules::dataChallengeUse.empty()) {
        Modules::UpdateValueChallenge();
        if (auto* panel = panelChallenge.get()) panel->setShown(true);
        // Only the challenge banner is hidden again from here, after 2 seconds; the missions panel
        // gets no such timer.
        callAfter("AudoHideChallenge", 2, [this] { AudoHideChallenge(); });
    }
}

void PageMainGame::AudoHideChallenge() {
    if (auto* panel = panelChallenge.get()) panel->setShown(false);
}

// ---- Rival panel ----

void PageMainGame::CheckAvatarEnemy() {
    // Waits for the rival scores by calling itself once a second until they arrive or the time is
    // used up. With maxTime 5 and Runtime 0, five waits pass and the sixth call gives up. Either
    // way Runtime returns to 0 for the next wait and the panel is filled with what is there.
    if (!Modules::fbHighScore.empty() || Runtime + 1 > maxTime) {
        Runtime = 0;
        UpdateAvatarEnemy();
        return;
    }
    Runtime += 1;
    callAfter("CheckAvatarEnemy", 1, [this] { CheckAvatarEnemy(); });
}

void PageMainGame::UpdateAvatarEnemy() {
    // An online view uses its own panel. The high score panel and totalScoreNow are left as they
    // are in that case.
    if (Modules::startViewOnline) {
        if (engine::SceneObject* view = panelViewEnemy.get()) {
            view->setShown(true);
            if (auto* race = view->get<RunEffectViewEnemy>()) race->ResetView();
        }
        return;
    }
    engine::SceneObject* panel = panelHighScoreNow.get();
    if (panel) panel->setShown(true);
    // Starts from the player's own score; it is replaced below only when a rival is found.
    Modules::totalScoreNow = Modules::totalScore;
    engine::UiImage* avatar = ImageOf(panel, "Avatar");
    engine::UiText* caption = TextOf(panel, "TextHighScore");
    // The three lists describe the same rivals by position, so the shortest one limits which
    // entries are complete. With sizes 3, 3 and 2 the rival used is index 1, the last one that has
    // a score, a name and a picture. With any list empty the count is 0 and the player's own
    // picture or the placeholder is shown.
    const std::size_t rivals = std::min({Modules::fbHighScore.size(), Modules::fbNameEnemy.size(),
                                         Modules::fbAvatarEnemy.size()});
    if (rivals > 0) {
        // The picture arrives later, while name and score are set at once; until then the avatar
        // keeps its previous sprite.
        LoadImage(Modules::fbAvatarEnemy[rivals - 1]);
        if (caption) caption->text = UpperCaseName(Modules::fbNameEnemy[rivals - 1]);
        Modules::totalScoreNow = Modules::fbHighScore[rivals - 1];
    } else if (Modules::fbMyAvatar) {
        if (avatar) avatar->sprite = Modules::fbMyAvatar;
        if (caption) caption->text = UpperCaseName(Modules::fbName);
    } else {
        if (avatar) avatar->sprite = Modules::iconAvatarNull;
        if (caption) caption->text = LocalText(AllLanguages::playHighScore);
    }
}

void PageMainGame::LoadImage(const std::string& url) {
    // The callback keeps a handle instead of a plain pointer, because the image may be gone by the
    // time the picture has loaded. The handle is tested again there, and a failed load or a failed
    // sprite leaves the old picture in place.
    engine::Handle<engine::UiImage> avatar = ImageOf(panelHighScoreNow.get(), "Avatar");
    startRoutine(LoadAvatarPicture(url, [avatar](AvatarTexture texture) {
        if (!texture || !avatar) return;
        if (auto sprite = MakeAvatarSprite(*texture)) avatar->sprite = sprite;
    }));
}

// ---- Menu counters ----

void PageMainGame::ShowPlusEffect(int change, engine::Vec3 location, engine::SceneObject* parent, const char* callName,
                                  void (PageMainGame::*update)()) {
    // The plus-N effect and the counter share the value 0.3, so the number changes when that time
    // has passed and not at the start of the effect.
    Modules::ShowPanelEffectAddPoint(change, location, parent, 0.3f);
    // The update is a member pointer, which lets skis and keys share this method while each passes
    // its own call name.
    callAfter(callName, 0.3f, [this, update] { (this->*update)(); });
}

// Compares the totals with the values last announced and shows the difference. With oldValueSkis 3
// and totalSkis 5 the effect gets 2; a drop gives a negative number. Outside the menu nothing is
// stored, so a change made during a run is still pending at the first call in the menu.
void PageMainGame::EffectAddSkisKeys() {
    if (Modules::statusGame != StatusGame::menu) return;
    if (Modules::totalSkis != oldValueSkis) {
        ShowPlusEffect(Modules::totalSkis - oldValueSkis, {0, 0, 0}, parentSkis.get(), "UpdateNewTotalSkis",
                       &PageMainGame::UpdateNewTotalSkis);
        // Stored at once and not when the delayed text update runs, so a second call within that
        // delay does not announce the same change again.
        oldValueSkis = Modules::totalSkis;
    }
    if (Modules::totalKey != oldValueKeys) {
        ShowPlusEffect(Modules::totalKey - oldValueKeys, {0, -1, 0}, parentKey.get(), "UpdateNewTotalKey",
                       &PageMainGame::UpdateNewTotalKey);
        oldValueKeys = Modules::totalKey;
    }
}

// Reads the total when it runs, not when it was scheduled, so the label shows the latest value
// even after several quick changes.
void PageMainGame::UpdateNewTotalSkis() { SetText(textSkis, std::to_string(Modules::totalSkis)); }

void PageMainGame::UpdateNewTotalKey() { SetText(textKey, std::to_string(Modules::totalKey)); }

// Writes the same key total as UpdateNewTotalKey, but into a separate label and without delay or
// effect.
void PageMainGame::UpdateKeys() { SetText(textTotalKeySave, std::to_string(Modules::totalKey)); }

// Puts the price after the translated text, separated by one space.
void PageMainGame::UpdateNeedKeys(int total) {
    SetText(textNeedKeys, LocalText(AllLanguages::playKeyNeed) + " " + std::to_string(total));
}

// Writes each label again in the current language. List A gives the font of titles and buttons,
// list B that of the longer texts. Labels that are not present are skipped, so it can run with
// only some of them set.
void PageMainGame::ChangeAllLanguage() {
    const auto& A = AllLanguages::listFontLangA;
    const auto& B = AllLanguages::listFontLangB;
    ApplyLabel(textTapToPlay, A, AllLanguages::menuTapToPlay);
    ApplyLabel(textButMission, A, AllLanguages::menuMissions);
    ApplyLabel(textButChallenge, A, AllLanguages::menuChallenge);
    ApplyLabel(textButUpVideo, A, AllLanguages::menuUpVideo);
    ApplyLabel(textButTopRun, A, AllLanguages::menuTopRun);
    ApplyLabel(textButHero, A, AllLanguages::menuHero);
    ApplyLabel(textButShop, A, AllLanguages::menuShop);
    ApplyLabel(textButOnline, A, AllLanguages::menuOnline);
    ApplyLabel(textButShareFB, A, AllLanguages::menuShare);
    ApplyLabel(textButInviteFB, A, AllLanguages::menuInvite);
    ApplyLabel(textButApply, A, AllLanguages::menuApply);
    ApplyLabel(textButCancel, A, AllLanguages::menuCancel);
    ApplyLabel(textFindOpponents, A, AllLanguages::menuFindOpponents);
    ApplyLabel(textTitleBonusFirst, A, AllLanguages::playBonusTitle);
    ApplyLabel(textContentBonusFirst, B, AllLanguages::playBonusContent);
    ApplyLabel(textButtonBonusFirst, A, AllLanguages::playBonusButton);
    ApplyLabel(textNoteGetFree, B, AllLanguages::menuGetFree);
    // Only the font changes here: the text contains a number and is put together in
    // UpdateNeedKeys, so its wording follows the language at the next call of that method.
    ApplyFont(textNeedKeys.get(), A);
    ApplyFont(TextOf(panelGameGuide.get(), "TextGuide"), A);
}

// ---- Menu buttons ----

void PageMainGame::OpenBox(engine::SceneObject* box) const {
    if (!box) return;
    box->setShown(true);
    main_page_calls::FireTrigger(box, "TriOpen");
}

// A missing page returns before the main page is hidden; otherwise the player would be left with
// neither page on screen.
void PageMainGame::ShowPageRoot(engine::SceneObject* root) const {
    if (!root) return;
    root->setShown(true);
    if (auto* main = containMainGame.get()) main->setShown(false);
}

// For pages started through their MainCamera child. The hero and shop buttons use ShowPageRoot
// instead and call CallStart on the page component themselves.
void PageMainGame::OpenPage(engine::SceneObject* root) const {
    if (!root) return;
    ShowPageRoot(root);
    main_page_calls::CallStart(Modules::GetChildGameObject(root, "MainCamera"));
}

void PageMainGame::ButtonPauseGameClick() {
    engine::logLine("Pause");
    // Asked for before the online check, so it also runs during an online view, where the pause
    // box does not open.
    if (AdManager* ads = AdManager::instance.get()) ads->ShowInterstitial();
    if (Modules::startViewOnline) return;
    main_page_calls::PlayFree(Modules::audioButton);
    OpenBox(mesGame.get());
    main_page_calls::ShowMessageBox(mesGame.get());
}

void PageMainGame::ButtonSettingClick() {
    main_page_calls::PlayFree(Modules::audioButton);
    engine::SceneObject* box = mesSetting.get();
    if (!box) return;
    box->setShown(true);
    // The box is shown first, then fills in its values, and only then gets its opening trigger.
    if (auto* setting = box->get<MessageSetting>()) setting->StartShowMessage();
    main_page_calls::FireTrigger(box, "TriOpen");
}

void PageMainGame::ButtonRankingClick() {
    main_page_calls::PlayFree(Modules::audioButton);
    OpenPage(containAchievement.get());
}

void PageMainGame::ButtonHeroClick() {
    main_page_calls::PlayFree(Modules::audioButton);
    engine::SceneObject* root = containHeroConstruct.get();
    ShowPageRoot(root);
    // Runs after ShowPageRoot, so the page is already shown when it starts. If the component is
    // not found the page opens without being started.
    if (auto* heroes = page_navigation::PageOn<PageConstructHero>(root)) heroes->CallStart();
}

void PageMainGame::ButtonShopClick() {
    main_page_calls::PlayFree(Modules::audioButton);
    engine::SceneObject* root = containShopItem.get();
    ShowPageRoot(root);
    if (auto* shop = page_navigation::PageOn<PageShopItems>(root)) shop->CallStart();
}

void PageMainGame::ButtonOnlineClick() {
    main_page_calls::PlayFree(Modules::audioButton);
    // Prepared before the box is shown. The handle is tested first because the component is read
    // through it.
    if (auto* find = findOpponentsBox ? findOpponentsBox->get<MessageFindOpponent>() : nullptr) find->CallStart();
    OpenBox(findOpponentsBox.get());
}

void PageMainGame::ButtonSkisMenuClick() {
    main_page_calls::PlayFree(Modules::audioButton);
    main_page_calls::ShowMessageBox(getSkisBox.get());
    OpenBox(getSkisBox.get());
}

void PageMainGame::ButtonKeyMenuClick() {
    main_page_calls::PlayFree(Modules::audioButton);
    main_page_calls::ShowMessageBox(getKeysBox.get());
    OpenBox(getKeysBox.get());
}

void PageMainGame::ButtonMissionsClick() {
    main_page_calls::PlayFree(Modules::audioButton);
    // The controller sits on the same object as this page. Its texts are brought to the current
    // language before the box opens, since ChangeAllLanguage does not write them.
    if (auto* missions = object()->get<MissionsController>()) missions->UpdateLanguage();
    OpenBox(missionsBox.get());
}

void PageMainGame::ButtonChallengeClick() {
    main_page_calls::PlayFree(Modules::audioButton);
    if (auto* challenge = object()->get<ChallengeController>()) challenge->UpdateLanguage();
    OpenBox(challengeBox.get());
}

void PageMainGame::ButtonShareFacebook() {
    main_page_calls::PlayFree(Modules::audioButton);
    // When this check is true the share starts directly and the explaining box is left out.
    if (Modules::CheckReceivedFB()) {
        Modules::ClickShareFB();
        return;
    }
    if (auto* box = shareFBBox ? shareFBBox->get<MessageShareFB>() : nullptr) box->StartShowMessage();
    OpenBox(shareFBBox.get());
}

void PageMainGame::ButtonInviteFacebook() {
    main_page_calls::PlayFree(Modules::audioButton);
    // The box is used only while there are invite coins left to earn.
    if (Modules::coinMaxInvite > 0) {
        if (auto* box = inviteFBBox ? inviteFBBox->get<MessageInviteFB>() : nullptr) box->StartShowMessage();
        OpenBox(inviteFBBox.get());
        return;
    }
    // No coins left to earn today: the same request, without a reward.
    MessageRequestDialog::AppRequest(
        {LocalText(AllLanguages::menuMessageInvite), LocalText(AllLanguages::menuTitleInvite), {}, 100}, nullptr);
}

// ---- Gameplay recorder ----

void PageMainGame::ButtonRecord() {
    Recorder* recorder = Recorder::Instance;
    if (!recorder) return;
    // One button drives three calls, chosen by statusRecord: 0 starts (to 1), 1 calls Record (to
    // 2), 2 resumes (to 1). Pressing it three times from 0 gives 1, 2, 1. Any other value leaves
    // done false and so changes nothing.
    int next = statusRecord;
    bool done = false;
    if (statusRecord == 0) { next = 1; done = recorder->StartRecord(); }
    else if (statusRecord == 1) { next = 2; done = recorder->Record(); }
    else if (statusRecord == 2) { next = 1; done = recorder->ResumeRecord(); }
    if (!done) return;  // a failed recorder call changes nothing
    statusRecord = next;
    // Follows the new state: the start colour in state 1, the stop colour in state 2.
    if (auto* icon = imgRecordIcon.get()) icon->color = next == 1 ? colorRecordStart : colorRecordStop;
}

void PageMainGame::ButtonStopRecord() {
    // State and colour are reset even without a recorder, so the next press of the record button
    // begins again at StartRecord.
    if (Recorder* recorder = Recorder::Instance) recorder->StopRecord();
    if (auto* icon = imgRecordIcon.get()) icon->color = colorRecordStop;
    statusRecord = 0;
}

void PageMainGame::ButtonUploadVideo(engine::SceneObject* myButton) {
    Recorder* recorder = Recorder::Instance;
    // Without a finished video the pressed button is disabled instead; nothing in this method
    // enables it again.
    if (recorder && recorder->isAvailableVideo) {
        recorder->ShareRecord();
        if (auto* icon = imgRecordIcon.get()) icon->color = colorRecordStop;
        // Sharing ends the session as ButtonStopRecord does, so the next press starts a new
        // recording.
        statusRecord = 0;
        return;
    }
    if (myButton)
        if (auto* b = myButton->get<engine::UiButton>()) b->setInteractable(false);
}
