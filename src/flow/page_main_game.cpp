/*
 * Takes the main page from the menu into a run and back. onCreate publishes the scene handles to
 * Modules, and ResetGame rebuilds the menu, the shared state and the characters. ClickPlayGame
 * only triggers an animation; the "StartMainGame" message then sets up the start scene, which
 * onFrame moves along until EndStartAnimation switches to play. Modules reaches the scene through
 * the published handles, so publishing has to come before the first reset.
 */
#include "flow/page_main_game.h"

#include "character/camera_controller.h"
#include "character/enemy_controller.h"
#include "character/hero_controller.h"
#include "character/shadow_fixed.h"
#include "character/skis_controller.h"
#include "flow/challenge_controller.h"
#include "flow/local_text.h"
#include "flow/main_page_outside_calls.h"
#include "flow/message_rate.h"
#include "flow/missions_controller.h"
#include "platform/animation/animation_state_machine.h"
#include "platform/core/runtime.h"
#include "platform/particles/particle_emitter.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_text.h"
#include "world/change_height_fog.h"
#include "world/terrain_controller.h"

namespace {

// Remembered by onCreate so that Find need not search the scene; while it is empty, Find falls
// back to the search.
engine::Handle<PageMainGame> currentPage;

// Gives null for an empty handle and for an object without an EnemyController, so callers need one
// check for both.
EnemyController* Chaser(const ObjectHandle& h) { return h ? h->get<EnemyController>() : nullptr; }

void SetText(const TextHandle& t, const std::string& value) {
    if (auto* label = t.get()) label->text = value;
}

void Show(const ObjectHandle& h, bool on) {
    if (auto* o = h.get()) o->setShown(on);
}

}  // namespace

// Goes from cheap to costly: the remembered page, the main camera's object, then the tree under
// each root. The runtime is tested before it is used, so a call without one returns null.
PageMainGame* PageMainGame::Find() {
    if (auto* page = currentPage.get()) return page;
    if (!engine::Runtime::hasCurrent()) return nullptr;
    if (engine::Camera* cam = engine::Camera::main())
        if (auto* page = cam->object()->get<PageMainGame>()) return page;
    for (engine::SceneObject* root : engine::runtime().roots())
        if (auto* page = root->getInChildren<PageMainGame>(true)) return page;
    return nullptr;
}

// The order matters. currentPage is set first because UpdateValueSensitivity looks the page up
// through Find, and the origin distances are saved before it because it derives the minimum
// distances from them.
void PageMainGame::onCreate() {
    currentPage = this;
    originSwipeDistY = minSwipeDistY;
    originSwipeDistX = minSwipeDistX;
    Modules::UpdateValueSensitivity();
    PublishHandles();
    ChangeAllLanguage();
}

// The static routines of Modules work on these handles and many return at once when one is empty;
// ShowMessageBonusRoad, for example, shows nothing without its panel. A new handle used there
// needs a line here as well.
void PageMainGame::PublishHandles() const {
    Modules::containMainGame = containMainGame;
    Modules::containHeroConstruct = containHeroConstruct;
    Modules::containAchievement = containAchievement;
    Modules::containShopItem = containShopItem;
    Modules::containHighScore = containHighScore;
    Modules::containOpenBox = containOpenBox;
    Modules::textCoinPlay = textCoinPlay;
    Modules::textScorePlay = textScorePlay;
    Modules::textXPointPlay = textXPointPlay;
    Modules::textHighScore = textHighScore;
    Modules::containMesItems = containMesItems;
    Modules::containButtonBuy = containButtonBuy;
    Modules::containEffectAddPoint = containEffectAddPoint;
    Modules::panelShowEatItemsLeft = panelShowEatItemsLeft;
    Modules::panelShowEatItemsRight = panelShowEatItemsRight;
    Modules::panelEffectAddPoint = panelEffectAddPoint;
    Modules::panelHighScoreNow = panelHighScoreNow;
    Modules::panelViewEnemy = panelViewEnemy;
    Modules::panelGameGuide = panelGameGuide;
    Modules::panelMissions = panelMissions;
    Modules::panelChallenge = panelChallenge;
    Modules::panelBonus = panelBonus;
    Modules::panelCrackGlass = panelCrackGlass;
    Modules::panelBGEffectBonus = panelBGEffectBonus;
    Modules::panelTextEffectBonus = panelTextEffectBonus;
    Modules::panelTextEffectWinLose = panelTextEffectWinLose;
    Modules::parentResultOnline = parentResultOnline;
    Modules::panelFakeCity = panelFakeCity;
    Modules::mesSaveMeBox = mesSaveMeBox;
    Modules::mesNotEnoughKey = mesNotEnoughKey;
    Modules::bonusFirstBox = bonusFirstBox;
    Modules::resultOnlineBox = resultOnlineBox;
    Modules::parSpeedFly = parSpeedFly;
    Modules::parReborn = parReborn;
    Modules::parSkisCollider = parSkisCollider;
    Modules::itemShoeLeft = itemShoeLeft;
    Modules::itemShoeRight = itemShoeRight;
    Modules::itemMagnet = itemMagnet;
    Modules::itemRocket = itemRocket;
    Modules::itemCable = itemCable;
}

void PageMainGame::onFirstFrame() {
    callEvery("EffectAddSkisKeys", 2, 2, [this] { EffectAddSkisKeys(); });
    ResetGame();
}

// Returns false for an unknown name, which tells the sender that this component did not handle it.
// The message argument is not used.
bool PageMainGame::receive(std::string_view message, const engine::MessageArg&) {
    if (message == "StartMainGame") StartMainGame();
    else if (message == "ResetGame") ResetGame();
    else if (message == "HideCarPolice") HideCarPolice();
    else if (message == "ResetDoubleTap") ResetDoubleTap();
    else return false;
    return true;
}

// Brings the page back to the menu and prepares the next run. The shared state is reset before the
// terrain and characters are rebuilt, and the terrain comes before the characters because
// CreateCharacters attaches the police car to the first terrain piece.
void PageMainGame::ResetGame() {
    // 1.
    if (auto* o = parSpeedFly.get())
        if (auto* particles = o->get<engine::ParticleEmitter>()) particles->stop();
    Modules::SetStatusButShareVideo(butShareVideo.get());
    ButtonStopRecord();
    // 2.
    Show(rateBox, false);
    Show(containUIMenu, true);
    Show(containUIPlay, false);
    SetText(Modules::textCoinPlay, "0");
    // 3.
    main_page_calls::PlayLoop(Modules::audioBackgrond, object());
    // 4.
    if (auto* animator = object()->get<engine::AnimationStateMachine>()) {
        animator->setTrigger("TriReset");
        animator->setEnabled(true);
    }
    // 5.
    Show(containMainGame, true);
    for (auto* page : {&containHeroConstruct, &containAchievement, &containShopItem, &containHighScore, &containOpenBox})
        Show(*page, false);
    // 6.
    if (auto* missions = object()->get<MissionsController>()) missions->StartShowMessage(false);
    if (auto* challenge = object()->get<ChallengeController>()) challenge->StartShowMessage(false);
    // 7.
    SetText(textTotalSkis, std::to_string(Modules::totalSkis));
    SetText(textTotalKeys, std::to_string(Modules::totalKey));
    // 8.
    Modules::ResetGame();
    // 9.
    if (auto* terrain = object()->get<TerrainController>()) terrain->ResetTerrain();
    if (auto* cam = object()->get<CameraController>()) cam->CallStart();
    if (auto* fog = object()->get<ChangeHeightFog>()) {
        fog->ResetValue();
        fog->setEnabled(false);
    }
    // 10.
    CreateCharacters();
    // Runs last because it may start play at once, and the start scene needs the new characters.
    CheckTapNow();
}

void PageMainGame::CheckTapNow() {
    if (Modules::autoTapPlay) {
        // Cleared before the click, so the automatic start holds for one reset and the next one
        // shows the menu again.
        Modules::autoTapPlay = false;
        ClickPlayGame(false);
        return;
    }
    // The box appears from the third use on and only while clickRate is 0: a count of 2 shows
    // nothing, a count of 3 does. An automatic start has returned before this point.
    if (Modules::totalUseGame >= 3 && Modules::clickRate == 0) {
        callAfter("ShowRateBox", 1, [this] {
            engine::SceneObject* box = rateBox.get();
            if (!box) return;
            box->setShown(true);
            if (auto* rate = box->get<MessageRate>()) rate->StartShowMessage();
            main_page_calls::FireTrigger(box, "TriOpen");
        });
    }
}

// Does not change the run status itself; that waits for "StartMainGame" at the end of the
// animation. Passing false, as CheckTapNow does, drops only the tap sound.
void PageMainGame::ClickPlayGame(bool playAudio) {
    if (playAudio) main_page_calls::PlayFree(Modules::audioTapPlay);
    main_page_calls::PlayFree(Modules::audioPoStart);
    main_page_calls::FireTrigger(object(), "TriPlay");
    Show(rateBox, false);
    Show(containUIMenu, false);
}

void PageMainGame::StartMainGame() {
    Modules::statusGame = StatusGame::start;
    SetupCharacterStart();
}

// Sets the stage for the start animation: hero and chaser each get a target position, and
// RunStartAnimation moves them there frame by frame.
void PageMainGame::SetupCharacterStart() {
    Modules::statusGame = StatusGame::start;
    main_page_calls::PlayFree(Modules::audioSurprise);
    engine::SceneObject* heroObject = Modules::mainCharacter.get();
    HeroController* hero = HeroController::Main();
    if (heroObject && hero) {
        Modules::RemoveModelUseItem(heroObject, "Skis");
        // Saved before the hero is moved to the show point below, because this is the place it has
        // to return to.
        pointHeroTarget = heroObject->position();
        if (engine::SceneObject* show = hero->pointShowHero.get()) {
            engine::Vec3 p = show->position();
            // Only x and z come from the show point; the height is that of the run's ground,
            // whatever height the marker has.
            heroObject->setPosition({p.x, Modules::pointHeroTerrain, p.z});
        }
        for (const ObjectHandle& hide : hero->listObjectHide) Show(hide, false);
        // The returned value sets how long the start animation lasts. Without a hero the former
        // timeAniStart stays in force, so the start still comes to an end.
        timeAniStart = hero->CallAniMenu(hero->aniOhNoMenu, 1, false);
    }
    runTimeAniStart = 0;
    mesAniStart = true;
    if (EnemyController* chaser = Chaser(createEnemyLeft)) {
        chaser->CallAniMenu(chaser->aniRun, 1);
        engine::Vec3 at = createEnemyLeft->position();
        pointEnemyLeftTarget = {chaser->pointX, at.y, chaser->pointZNear};
    }
    // CreateCharacters cancels this call by its name, so a timer left over from an earlier start
    // cannot hide the next run's car.
    callAfter("HideCarPolice", 5, [this] { HideCarPolice(); });
}

void PageMainGame::SetupCharacterPlay() {
    if (HeroController* hero = HeroController::Main()) {
        hero->SetupShowMenu(0);
        hero->ReStart();
    }
    if (EnemyController* chaser = Chaser(createEnemyLeft)) chaser->ReStart(false);
}

// Replaces the hero, police car and chaser with new copies of their templates, all placed relative
// to the ground height. The hero is made before the board is chosen and fitted, since both steps
// work on the new hero.
void PageMainGame::CreateCharacters() {
    engine::Runtime& rt = runtime();
    const float ground = Modules::pointHeroTerrain;
    // 1.
    if (auto* cam = parentCam.get()) cam->setPosition({0, ground, 0});
    const engine::Vec3 spawn{0, ground + 0.3f, 0};
    // 2.
    if (engine::SceneObject* old = Modules::mainCharacter.get()) {
        // The shadow is removed while the old hero still has the component that does it; the
        // object is destroyed after that.
        if (auto* shadow = old->get<ShadowFixed>()) shadow->RemoveShadow();
        old->destroy();
    }
    // If no template matches codeHeroUse the handle stays empty, and the later steps skip the hero
    // instead of using the destroyed one.
    Modules::mainCharacter = nullptr;
    // 3.
    HeroController* hero = nullptr;
    for (const ObjectHandle& tpl : Modules::listHeroUse) {
        auto* info = tpl ? tpl->get<HeroController>() : nullptr;
        if (!info || info->idHero != Modules::codeHeroUse) continue;
        engine::SceneObject& copy = rt.copy(*tpl, containMainGame.get());
        Modules::mainCharacter = &copy;
        copy.setPosition(spawn);
        hero = copy.get<HeroController>();
        hero->CallAniMenu(hero->aniActionMenu, 1, true);
        break;
    }
    // 4.
    if (hero) {
        for (const ObjectHandle& board : Modules::listSkisUse) {
            auto* info = board ? board->get<SkisController>() : nullptr;
            if (info && info->idSkis == Modules::codeSkisUse) {
                // The hero gets the handle of the listed board, not a copy of it; step 6 passes it
                // on to SetModelUseItem. Without a match mySkis keeps what the hero's template
                // brought along.
                hero->mySkis = board;
                break;
            }
        }
    }
    // 5.
    cancelCall("HideCarPolice");
    if (engine::SceneObject* car = policeCar.get()) {
        if (engine::SceneObject* old = carPolice.get()) old->destroy();
        carPolice = nullptr;
        // The car becomes a child of the first shown terrain piece, so it belongs to the track and
        // not to the page. With no piece shown the parent is null.
        engine::SceneObject* segment = nullptr;
        if (auto* terrain = object()->get<TerrainController>())
            if (!terrain->listShowTerrain.empty()) segment = terrain->listShowTerrain.front().get();
        engine::SceneObject& copy = rt.copy(*car, segment);
        copy.setPosition(pointPoliceCar + engine::Vec3{0, ground, 0});
        carPolice = &copy;
    }
    // 6.
    if (hero) Modules::SetModelUseItem(Modules::mainCharacter.get(), hero->codeBody, hero->mySkis.get(), "Skis", true);
    // 7.
    if (engine::SceneObject* old = createEnemyLeft.get()) old->destroy();
    // Cleared so that, without a template, Chaser returns null and the run starts without a
    // chaser.
    createEnemyLeft = nullptr;
    if (engine::SceneObject* tpl = enemyLeft.get()) {
        engine::SceneObject& copy = rt.copy(*tpl, containMainGame.get(), pointStartEnemyLeft + engine::Vec3{0, ground, 0},
                                            engine::Quat::identity());
        createEnemyLeft = &copy;
        if (EnemyController* chaser = copy.get<EnemyController>()) chaser->CallAniMenu(chaser->aniIdleStart, 1);
    }
}

void PageMainGame::HideCarPolice() { Show(carPolice, false); }

// onFrame asks this before it acts on the back key. A new box has to be added to the list, or the
// back key would open pause or settings while that box is showing.
bool PageMainGame::CheckNoMessageShow() const {
    for (const ObjectHandle* box : {&mesSetting, &mesGame, &mesSaveMeBox, &mesNotEnoughKey, &getSkisBox, &getKeysBox,
                                    &missionsBox, &challengeBox, &listLanguageBox, &mesCountTime, &rateBox, &shareFBBox,
                                    &inviteFBBox, &networkBox, &roomBox, &findOpponentsBox, &bonusFirstBox,
                                    &resultOnlineBox})
        if (box->get() && (*box)->shown()) return false;
    return true;
}

void PageMainGame::onFrame() {
    engine::Runtime& rt = runtime();
    // 1. Paused: let go of any press so no swipe is half-recognised across the pause.
    if (rt.time().scale == 0) {
        InputButtonUp();
        return;
    }
    // 2. Only while the main page shows: on another page the back key is that page's.
    if (rt.input().backKeyDown() && containMainGame && containMainGame->shown()) {
        if (!CheckNoMessageShow()) return;
        // Only play and menu react. During the start animation the status is start, so the back
        // key does nothing.
        if (Modules::statusGame == StatusGame::play) ButtonPauseGameClick();
        else if (Modules::statusGame == StatusGame::menu) ButtonSettingClick();
    }
    // 3.
    if (mesAniStart) RunStartAnimation();
    ReadTouch();
}

void PageMainGame::RunStartAnimation() {
    if (runTimeAniStart < timeAniStart) {
        const float step = 7.5f * engine::deltaTime();
        if (engine::SceneObject* hero = Modules::mainCharacter.get())
            hero->setPosition(engine::moveTowards(hero->position(), pointHeroTarget, step));
        if (engine::SceneObject* chaser = createEnemyLeft.get())
            chaser->setPosition(engine::moveTowards(chaser->position(), pointEnemyLeftTarget, step));
        runTimeAniStart += engine::deltaTime();
        return;
    }
    EndStartAnimation();
}

void PageMainGame::EndStartAnimation() {
    // Cleared first, so onFrame does not enter the animation again on the next frame.
    mesAniStart = false;
    // The time may run out on the way: 1 second covers about 7.5 units, so a hero that had 9 to go
    // is put on its target here.
    if (engine::SceneObject* hero = Modules::mainCharacter.get()) hero->setPosition(pointHeroTarget);
    Modules::statusGame = StatusGame::play;
    Show(containUIPlay, true);
    if (engine::SceneObject* hud = button.get())
        if (auto* b = hud->get<engine::UiButton>()) b->setInteractable(!Modules::startViewOnline);
    // The buttons have to exist before SetAllowHoverbike below, which sets the lock on the buttons
    // it finds in the container.
    CreateButtonItemBuys();
    SetupCharacterPlay();
    callAfter("CheckAvatarEnemy", 1, [this] { CheckAvatarEnemy(); });
    Show(panelMissions, false);
    Show(panelChallenge, false);
    if (Modules::gameGuide == "YES" && Modules::startViewOnline) {
        Modules::gameGuide = "NO";  // for this process only: a race is no place for the tutorial
    } else if (Modules::gameGuide == "YES") {
        Modules::SetAllowHoverbike(false);
        if (engine::SceneObject* guide = panelGameGuide.get()) {
            guide->setShown(true);
            if (engine::SceneObject* text = Modules::GetChildGameObject(guide, "TextGuide"))
                if (auto* label = text->get<engine::UiText>()) label->text = LocalText(AllLanguages::playSwipeLeft);
        }
        Modules::distanceEnemy = 2;
    } else {
        // Reached only when the tutorial is off from the beginning. A race that has just switched
        // it off takes the first branch and shows neither the guide nor these panels.
        ShowMissionsChallenge();
    }
}
