// The booted game, checked for everything its pages, boxes and effects reach: a component the code
// calls but the scene never builds does nothing, silently, and no test of the component alone sees it.
#include <string>
#include <vector>

#include "game_fixture.h"
#include "platform/particles/particle_emitter.h"
#include "platform/ui/ui_canvas.h"
#include "online/facebook_controller.h"
#include "online/get_country_player.h"
#include "online/network_magnager.h"
#include "online/page_achievement.h"
#include "online/page_high_score.h"
#include "progression/page_construct_hero.h"
#include "progression/page_open_mystery_box.h"
#include "progression/page_shop_items.h"
#include "state/find_all.h"

namespace {

class SceneInventory : public GameFixture {
protected:
    void SetUp() override {
        TutorialDone();
        BootToMenu();
    }
    PageMainGame& MainPage() {
        PageMainGame* page = Page();
        EXPECT_NE(page, nullptr);
        return *page;
    }
    template <class T>
    static T* PageOn(const ObjectHandle& root) {
        engine::SceneObject* camera = Modules::GetChildGameObject(root.get(), "MainCamera");
        return camera ? camera->get<T>() : nullptr;
    }
};

TEST_F(SceneInventory, EveryBoxOfTheMainPageIsBuilt) {
    PageMainGame& page = MainPage();
    const std::vector<std::pair<const char*, const ObjectHandle*>> boxes = {
        {"mesSaveMeBox", &page.mesSaveMeBox},         {"mesGame", &page.mesGame},
        {"mesCountTime", &page.mesCountTime},         {"mesNotEnoughKey", &page.mesNotEnoughKey},
        {"mesSetting", &page.mesSetting},             {"getSkisBox", &page.getSkisBox},
        {"getKeysBox", &page.getKeysBox},             {"missionsBox", &page.missionsBox},
        {"challengeBox", &page.challengeBox},         {"listLanguageBox", &page.listLanguageBox},
        {"rateBox", &page.rateBox},                   {"shareFBBox", &page.shareFBBox},
        {"inviteFBBox", &page.inviteFBBox},           {"networkBox", &page.networkBox},
        {"roomBox", &page.roomBox},                   {"bonusFirstBox", &page.bonusFirstBox},
        {"findOpponentsBox", &page.findOpponentsBox}, {"resultOnlineBox", &page.resultOnlineBox},
    };
    for (const auto& [name, box] : boxes) EXPECT_TRUE(box->get()) << name << " is not in the scene";
}

TEST_F(SceneInventory, EveryEffectTheRunPlaysHasItsParticles) {
    PageMainGame& page = MainPage();
    for (const auto& [name, effect] : std::vector<std::pair<const char*, const ObjectHandle*>>{
             {"parSpeedFly", &page.parSpeedFly}, {"parReborn", &page.parReborn}, {"parSkisCollider", &page.parSkisCollider}}) {
        ASSERT_TRUE(effect->get()) << name << " is not in the scene";
        engine::SceneObject* o = effect->get();
        EXPECT_TRUE(o->get<engine::ParticleEmitter>() || o->getInChildren<engine::ParticleEmitter>(true))
            << name << " has no particles to play";
    }
}

TEST_F(SceneInventory, EveryPageRootHoldsItsPage) {
    EXPECT_TRUE(PageOn<PageShopItems>(Modules::containShopItem));
    EXPECT_TRUE(PageOn<PageConstructHero>(Modules::containHeroConstruct));
    EXPECT_TRUE(PageOn<PageOpenMysteryBox>(Modules::containOpenBox));
    EXPECT_TRUE(PageOn<PageAchievement>(Modules::containAchievement));
    EXPECT_TRUE(PageOn<PageHighScore>(Modules::containHighScore));
}

// Services the game reaches through components of their own: each must exist once the game runs.
TEST_F(SceneInventory, CountryRoomsAndTheSocialNetworkAreCreated) {
    bool country = false;
    for (engine::SceneObject* root : rt.roots()) country = country || !FindAll<GetCountryPlayer>(root).empty();
    EXPECT_TRUE(country) << "country detection is never created";
    EXPECT_TRUE(Modules::networkManager.get() && Modules::networkManager->get<NetworkMagnager>())
        << "no room manager for races";
    FacebookController* facebook = FacebookController::Find();
    ASSERT_NE(facebook, nullptr);
    EXPECT_TRUE(facebook->panelListFriend.get()) << "the friends tab has no row template";
}

// Every layout is drawn for the 480 x 800 reference screen; a canvas that does not fit it inside the
// window stretches its page in a landscape window until its buttons overlap.
TEST_F(SceneInventory, EveryCanvasFitsItsLayoutInsideAnyWindow) {
    int canvases = 0;
    for (engine::SceneObject* root : rt.roots())
        if (auto* canvas = root->get<engine::UiCanvas>()) {
            ++canvases;
            EXPECT_TRUE(canvas->fitInside) << root->name();
        }
    EXPECT_GE(canvases, 5) << "menu, rankings, high score, shop, heroes, mystery box...";
}

}  // namespace
