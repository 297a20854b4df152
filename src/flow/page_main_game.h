#pragma once
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "state/modules.h"

namespace engine {
class UiImage;
}

// The main page, on the main camera's object: the start menu and, during a run, the play HUD. It
// publishes its scene handles, rebuilds the world and the characters before each run, plays the start
// animation, turns touch input into hero commands and opens the menu's pages and boxes.
// Sources: page_main_game.cpp (life cycle, reset, start, characters), page_main_game_input.cpp (touch),
// page_main_game_menu.cpp (buttons, language, counters, buy buttons, rival panel).
class PageMainGame : public engine::Cloneable<PageMainGame> {
public:
    ObjectHandle containMainGame, containHeroConstruct, containAchievement, containShopItem, containHighScore,
        containOpenBox;
    ObjectHandle containUIMenu, containUIPlay;
    TextHandle textTotalSkis, textTotalKeys;
    TextHandle textCoinPlay, textScorePlay, textXPointPlay, textHighScore;
    ObjectHandle containMesItems, containButtonBuy, containEffectAddPoint;
    ObjectHandle panelShowEatItemsLeft, panelShowEatItemsRight;
    ObjectHandle panelShowBuyItems;
    ObjectHandle panelEffectAddPoint;
    ObjectHandle panelHighScoreNow, panelViewEnemy, panelGameGuide, panelMissions, panelChallenge, panelBonus,
        panelCrackGlass, panelFakeCity;
    ObjectHandle enemyLeft;
    ObjectHandle itemShoeLeft, itemShoeRight, itemMagnet, itemRocket, itemCable;
    engine::Vec3 pointStartEnemyLeft, pointStartEnemyRight;
    ObjectHandle mesSaveMeBox, mesGame, mesCountTime, mesNotEnoughKey, mesSetting, getSkisBox, getKeysBox, missionsBox,
        challengeBox, listLanguageBox, rateBox, shareFBBox, inviteFBBox, networkBox, roomBox, bonusFirstBox,
        findOpponentsBox, resultOnlineBox;
    ObjectHandle panelBGEffectBonus, panelTextEffectBonus, panelTextEffectWinLose;
    ObjectHandle parSpeedFly, parReborn, parSkisCollider;
    ObjectHandle parentResultOnline, parentCam;
    ObjectHandle policeCar;
    engine::Vec3 pointPoliceCar;
    ObjectHandle parentSkis, parentKey;
    TextHandle textSkis, textKey, textNeedKeys, textTotalKeySave;
    ObjectHandle butShareVideo, button;
    engine::Vec2 startPos;
    engine::Vec2 oldTap{-1000, -1000};
    float minSwipeDistY = 50, minSwipeDistX = 50;
    float originSwipeDistY = 50, originSwipeDistX = 50;
    bool firstSwipe = false;
    std::string oldSwipe;
    int oldValueSkis = 0, oldValueKeys = 0;
    int maxTime = 5;
    int Runtime = 0;
    bool mesAniStart = false;
    float timeAniStart = 1.0f;
    float runTimeAniStart = 0;
    ObjectHandle createEnemyLeft, carPolice;
    engine::Vec3 pointHeroTarget, pointEnemyLeftTarget;
    engine::Handle<engine::UiImage> imgRecordIcon;
    engine::Color colorRecordStop{1, 1, 1, 1}, colorRecordStart{1, 0.25f, 0.25f, 1};
    int statusRecord = 0;
    TextHandle textTapToPlay, textButMission, textButChallenge, textButTopRun, textButHero, textButShop, textButOnline,
        textButApply, textButCancel, textButUpVideo, textFindOpponents, textTitleBonusFirst, textContentBonusFirst,
        textButtonBonusFirst, textNoteGetFree;
    // Captions of the menu's share and invite buttons.
    TextHandle textButShareFB, textButInviteFB;

    // ---- Run flow ----
    void ResetGame();
    void CheckTapNow();
    void ClickPlayGame(bool playAudio);
    void StartMainGame();
    void SetupCharacterStart();
    void SetupCharacterPlay();
    void CreateCharacters();
    void HideCarPolice();
    bool CheckNoMessageShow() const;

    // ---- Touch input ----
    void InputButtonDown();
    void InputButtonStay();
    void InputButtonUp();
    void ResetDoubleTap();

    // ---- In-run buy buttons, banners, rival panel ----
    void CreateButtonItemBuys();
    void CallButtonItemBuy(float pointX, float pointY, const SpriteRef& iconButton, int totalTime,
                           const std::string& codeItem);
    void ReCreateButtonItemBuys();
    void ShowMissionsChallenge();
    void AudoHideChallenge();
    void CheckAvatarEnemy();
    void UpdateAvatarEnemy();
    void LoadImage(const std::string& url);

    // ---- Menu counters and texts ----
    void EffectAddSkisKeys();
    void UpdateNewTotalSkis();
    void UpdateNewTotalKey();
    void UpdateKeys();
    void UpdateNeedKeys(int total);
    void ChangeAllLanguage();

    // ---- Menu buttons ----
    void ButtonPauseGameClick();
    void ButtonSettingClick();
    void ButtonRankingClick();
    void ButtonHeroClick();
    void ButtonShopClick();
    void ButtonOnlineClick();
    void ButtonSkisMenuClick();
    void ButtonKeyMenuClick();
    void ButtonMissionsClick();
    void ButtonChallengeClick();
    void ButtonShareFacebook();
    void ButtonInviteFacebook();
    void ButtonRecord();
    void ButtonStopRecord();
    void ButtonUploadVideo(engine::SceneObject* myButton);

    // ---- Engine hooks ----
    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    // The camera's play animation ends with "StartMainGame"; buttons and timers may call by name too.
    bool receive(std::string_view message, const engine::MessageArg& arg) override;

    // The main page of the scene: the one on the main camera, else the first one found.
    static PageMainGame* Find();

private:
    void PublishHandles() const;
    void RunStartAnimation();
    void EndStartAnimation();
    // Pointer position in window pixels, and whether the UI took the press.
    engine::Vec2 PointerPosition() const;
    bool PointerOnUi() const;
    void ReadTouch();
    void OpenBox(engine::SceneObject* box) const;
    // Shows a page root and hides the main page; OpenPage also starts the page by message.
    void ShowPageRoot(engine::SceneObject* root) const;
    void OpenPage(engine::SceneObject* root) const;
    void ShowPlusEffect(int change, engine::Vec3 location, engine::SceneObject* parent, const char* callName,
                        void (PageMainGame::*update)());

    bool touchHeld_ = false;  // the touch surface owns the current press (it did not start on a button)
};
