/*
 * Assembles the playable scene, mostly by calling builders from other areas and storing what they
 * return in PageMainGame, the component on the main camera. BuildMainGameScene makes the
 * catalogue, the main canvas and the camera rig, then the item templates, the menu and HUD, the
 * boxes, the recorder, the pages and the debug overlay. The order carries data: the layout fills
 * the menu root and counters that WireBoxes reads, and the catalogue and item models go on to the
 * hero and shop pages. Button listeners added here hold handles and check them before calling the
 * page.
 */
#include "content/characters/character_content.h"
#include "content/companions/companion_content.h"
#include "content/flow/flow_content.h"
#include "content/flow/flow_look.h"
#include "content/online/social_content.h"
#include "content/online/race_content.h"
#include "content/monetisation/monetisation_content.h"
#include "content/progression/progression_content.h"
#include "content/scenes/effect_panel.h"
#include "content/scenes/game_scenes.h"
#include "content/scenes/high_score_page.h"
#include "content/scenes/main_page_layout.h"
#include "content/scenes/rankings_page.h"
#include "content/scenes/rate_box.h"
#include "content/scenes/recorder_controls.h"
#include "content/world/world_content.h"
#include "flow/debug_controller.h"
#include "flow/debug_overlay_key.h"
#include "flow/message_save_me.h"
#include "flow/page_main_game.h"
#include "online/facebook_controller.h"
#include "online/page_achievement.h"
#include "locale/message_list_language.h"
#include "locale/message_setting.h"
#include "platform/core/layers.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_canvas.h"
#include "progression/list_character_use.h"
#include "world/terrain_controller.h"

namespace content {
namespace {

// The catalogue of heroes and boards, handed to the shared state when the scene starts.
ListCharacterUse& WireCatalogue(engine::Runtime& rt) {
    // addWith returns the new component, and the caller keeps that reference: the hero and shop
    // pages are both built from this one catalogue.
    return rt.create("ListCharacterUse").addWith<ListCharacterUse>([&](ListCharacterUse& c) {
        c.listHeroUse = BuildHeroTemplates(rt);
        c.listSkisUse = BuildBoardTemplates(rt);
    });
}

PowerUpModels WireTemplates(engine::Runtime& rt, PageMainGame& page) {
    // The models go into the page and are also returned, because the shop page is built from the
    // same set.
    PowerUpModels models = BuildPowerUpModels(rt);
    page.itemShoeLeft = models.shoeLeft;
    page.itemShoeRight = models.shoeRight;
    page.itemMagnet = models.magnet;
    page.itemRocket = models.rocket;
    page.itemCable = models.cable;
    page.enemyLeft = &companions::BuildChaserTemplate(rt);
    page.pointStartEnemyLeft = companions::kChaserStart;
    page.pointStartEnemyRight = companions::kChaserStart;
    page.policeCar = &companions::BuildPoliceCarTemplate(rt);
    page.pointPoliceCar = companions::kPoliceCarPoint;
    companions::TimerPanelTemplates panels = companions::BuildTimerPanelTemplates(rt);
    page.panelShowEatItemsLeft = panels.left;
    page.panelShowEatItemsRight = panels.right;
    companions::RunEffects effects = companions::BuildRunEffects(rt);
    page.parSpeedFly = effects.parSpeedFly;
    page.parReborn = effects.parReborn;
    page.parSkisCollider = effects.parSkisCollider;
    return models;
}

// The run's boxes on their own canvas above the page layers.
void WireBoxes(engine::Runtime& rt, engine::SceneObject& camera, PageMainGame& page, engine::SceneObject* curvedWorld) {
    // The number is the canvas order: 10 here against 0 for the main page and 5 for the high-score
    // page, with the debug overlay at 20, the curtain at 30 and the notices at 35.
    engine::SceneObject& boxes = flow_look::CanvasRoot(rt, "Boxes", 10);
    flow::SaveMeBox saveMe = flow::BuildSaveMeBox(rt, boxes);
    page.mesSaveMeBox = saveMe.root;
    flow::BuyKeysBox buyKeys = flow::BuildBuyKeysBox(rt, boxes);
    page.mesNotEnoughKey = buyKeys.root;
    page.textNeedKeys = buyKeys.textNeedKeys;
    page.textTotalKeySave = buyKeys.textTotalKeySave;
    page.textButApply = buyKeys.textButApply;
    page.textButCancel = buyKeys.textButCancel;
    // The purchase buttons hang in a container inside the box. It is dereferenced here, so
    // BuildBuyKeysBox has to supply one.
    monetisation::BuildStoreButtons(rt, *buyKeys.storeButtons, ModificationType::Key);
    flow::BonusFirstBox bonus = flow::BuildBonusFirstBox(rt, boxes);
    page.bonusFirstBox = bonus.root;
    page.textTitleBonusFirst = bonus.textTitleBonusFirst;
    page.textContentBonusFirst = bonus.textContentBonusFirst;
    page.textButtonBonusFirst = bonus.textButtonBonusFirst;
    flow::PauseBox pause = flow::BuildPauseBox(rt, boxes);
    page.mesGame = pause.root;
    page.mesCountTime = pause.countTime;
    // Settings and the language list open above the pause box, the list above the settings.
    flow::SettingsBox settings = flow::BuildSettingsBox(rt, boxes);
    flow::LanguageBox languages = flow::BuildLanguageBox(rt, boxes);
    // The settings box and the language list refer to each other, so both are built before either
    // is wired; the list also gets the pause box.
    settings.box->listLanguages = languages.root;
    settings.box->curvedWorld = curvedWorld;
    languages.box->settingBox = settings.root;
    languages.box->Box = pause.root;
    page.mesSetting = settings.root;
    page.listLanguageBox = languages.root;
    engine::Handle<PageMainGame> target(&page);
    // The pause box may come without a settings button, and then no listener is added.
    if (pause.buttonSetting)
        pause.buttonSetting->addClickListener([target] {
            if (PageMainGame* p = target.get()) p->ButtonSettingClick();
        });
    for (engine::SceneObject* share : {saveMe.butShareVideo, pause.butShareVideo}) {
        // Either box may come without a share button; that entry is skipped and the other is still
        // wired.
        if (!share) continue;
        // The share look is given the colour the button's image already has, so it matches the box
        // the button sits in.
        if (auto* image = share->get<engine::UiImage>()) AddShareButtonLook(*share, image->color);
        if (auto* b = share->get<engine::UiButton>()) {
            // Each button captures its own handle, so ButtonUploadVideo is told which of the two
            // was pressed.
            engine::Handle<engine::SceneObject> self(share);
            b->addClickListener([target, self] {
                if (PageMainGame* p = target.get()) p->ButtonUploadVideo(self.get());
            });
        }
    }
    page.butShareVideo = saveMe.butShareVideo;
    page.rateBox = &BuildRateBox(rt, boxes);
    page.shareFBBox = &social::BuildShareBox(rt, boxes);
    page.inviteFBBox = &social::BuildInviteBox(rt, boxes);
    FacebookController* facebook = FacebookController::Find();
    // The loading scene normally creates the controller. If none is found, for instance when this
    // scene is opened directly, one is built here so that the network screens have a controller to
    // work with.
    social::BuildNetworkScreens(rt, facebook ? *facebook : social::BuildFacebookController(rt));
    // Reads page.containUIMenu, which BuildMainPageLayout sets, so the layout must be built before
    // the boxes.
    social::BuildMenuButtons(rt, *page.containUIMenu, page);
    page.missionsBox = flow::BuildMissionsBox(rt, boxes, camera).root;
    page.challengeBox = flow::BuildChallengeBox(rt, boxes, camera).root;
    online::BuildRaceObjects(rt, boxes, page);
    // Passes the key and hoverboard counters of the menu, which are also set by the layout.
    monetisation::CooldownBoxes free = monetisation::BuildCooldownBoxes(rt, boxes, page.textKey.get(), page.textSkis.get());
    page.getKeysBox = free.getKeysBox;
    page.getSkisBox = free.getSkisBox;
}

void WirePages(engine::Runtime& rt, PageMainGame& page, const ListCharacterUse& catalogue, const PowerUpModels& models) {
    page.containHeroConstruct = &BuildHeroPage(rt, catalogue);
    RankingsPage rankings = BuildRankingsPage(rt);
    page.containAchievement = rankings.root;
    // The friends tab's rows come from the social network, built from the tab's own row template.
    if (FacebookController* facebook = FacebookController::Find(); facebook && rankings.page)
        facebook->panelListFriend = rankings.page->listTempFriend;
    page.containShopItem = &BuildShopPage(rt, models, catalogue);
    page.containHighScore = BuildHighScorePage(rt).root;
    page.containOpenBox = &BuildBoxPage(rt);
}

// The controller sits on the overlay and the label on a child, so hiding the text leaves the
// controller's own object shown and running.
void WireDebugOverlay(engine::Runtime& rt) {
    engine::SceneObject& overlay = flow_look::CanvasRoot(rt, "DebugOverlay", 20);
    engine::SceneObject& text = flow_look::Node(rt, overlay, "TextDebug", {0, 0}, {460, 780});
    auto& label = flow_look::AddText(text, "", 14, engine::Color(1, 1, 1, 0.8f), "Body", engine::UiAlignment::upperLeft);
    label.bestFit = false;
    text.setShown(false);  // F3 shows it; the controller keeps its length in check meanwhile
    auto& controller = overlay.addWith<DebugController>([&](DebugController& d) {
        d.textDebug = &label;
        d.checkFPS = false;
    });
    overlay.add<DebugOverlayKey>().debug = &controller;
}

}  // namespace

void BuildMainGameScene(engine::Runtime& rt) {
    engine::Runtime::Build build(rt);
    const ListCharacterUse& catalogue = WireCatalogue(rt);

    // The main page root holds the menu and HUD layers and, at run time, the hero and the chaser.
    engine::SceneObject& mainRoot = flow_look::CanvasRoot(rt, "ContainMainGame", 0);

    // The camera hangs under a rig, and the page gets the rig as parentCam, so the rig can be
    // moved apart from the camera.
    engine::SceneObject& rig = rt.create("CameraRig");
    engine::SceneObject& camera = rt.create("MainCamera", &rig);
    camera.addWith<engine::Camera>([](engine::Camera& c) {
        c.clearColor = engine::Color(0.55f, 0.75f, 0.95f, 1);
        c.farClip = 600;
        // The unlit layer holds only the selection page's idle thumbnails, which the page draws itself.
        c.cullingMask = engine::kAllLayers & ~engine::layers::mask({"QTV-Night"});
    });
    StreetCamera street = AddStreetToCamera(rt, camera);
    companions::SetupFollowCamera(camera);
    PageMainGame& page = camera.add<PageMainGame>();
    page.containMainGame = &mainRoot;
    page.parentCam = &rig;
    page.panelFakeCity = street.fakeCity;

    const PowerUpModels models = WireTemplates(rt, page);
    RivalEffect rival = BuildMainPageLayout(rt, mainRoot, page);
    // The effect template and its container are made by the layout, but the terrain controller is
    // the one that uses them, hence the hand-over here.
    street.terrain->effectAvatar = rival.effectAvatar;
    street.terrain->containEffectAvatar = rival.containEffectAvatar;
    WireBoxes(rt, camera, page, street.curvedWorld);
    BuildRecorderControls(rt, camera, page);
    WirePages(rt, page, catalogue, models);
    WireDebugOverlay(rt);
    // Notices sit at 35, above the curtain at 30, so the curtain does not cover a reminder.
    flow::BuildReminder(rt, flow_look::CanvasRoot(rt, "Notices", 35));
    // The game opens from behind the loading screen's closed curtain.
    BuildEffectPanel(rt, flow_look::CanvasRoot(rt, "Curtain", 30), true);
}

}  // namespace content
