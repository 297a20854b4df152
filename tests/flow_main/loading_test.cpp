// Boot: the loading scene's progress bar, the published resources and the switch to the game scene.
#include "flow/list_resources_game.h"
#include "flow/load_controller.h"
#include "game_fixture.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "world/create_pool_terrains.h"

namespace {

class Loading : public GameFixture {};

TEST_F(Loading, BarTurnsFullColourExactlyWithTheLastSegmentAndTheGameFollows) {
    rt.loadScene(std::string(content::kLoadingScene));
    Frame();
    LoadController* loader = rt.find("LoadingCanvas") ? rt.find("LoadingCanvas")->get<LoadController>() : nullptr;
    ASSERT_NE(loader, nullptr);
    engine::UiImage* bar = loader->imgProgress.get();
    CreatePoolTerrains* pool = Modules::poolTerrains ? Modules::poolTerrains->get<CreatePoolTerrains>() : nullptr;
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(pool, nullptr);

    double fullAt = -1;
    float lastFillBeforeFull = 0;
    while (rt.time().time < 60 && fullAt < 0) {
        Frame();
        if (pool->GetPercent() < 1.0f) {
            EXPECT_NE(bar->color, loader->colorEnd) << "full colour before the pool was complete";
            lastFillBeforeFull = bar->fillAmount();
        } else if (bar->fillAmount() >= 1.0f) {
            fullAt = rt.time().time;
        }
    }
    ASSERT_GE(fullAt, 0) << "the pool never completed";
    EXPECT_LT(lastFillBeforeFull, 1.0f);
    EXPECT_EQ(bar->color, loader->colorEnd);
    EXPECT_TRUE(loader->effectPanel->shown()) << "the covering panel closes over the screen";
    EXPECT_EQ(rt.activeScene(), content::kLoadingScene);

    // The game scene is asked for 1.2 s later, not before.
    while (rt.time().time < fullAt + 1.1) {
        Frame();
        EXPECT_EQ(rt.activeScene(), content::kLoadingScene);
    }
    ASSERT_TRUE(RunUntil([&] { return rt.activeScene() == content::kMainGameScene; }, 1.0f));
    EXPECT_GE(rt.time().time, fullAt + 1.2 - 1e-6);

    // The game scene opens from behind a curtain that removes itself.
    Frame();
    ASSERT_NE(rt.find("EffectPanel"), nullptr);
    Seconds(1.2f);
    EXPECT_EQ(rt.find("EffectPanel"), nullptr);
}

// From launch to a menu the player can see: the 1.0 s pause, one segment per physics step, the 1.2 s
// cover, and then no more than 0.3 s for the game scene to come up and its curtain to roll away.
TEST_F(Loading, TheMenuIsVisibleRightAfterTheLoadersOwnPacing) {
    rt.loadScene(std::string(content::kLoadingScene));
    Frame();
    CreatePoolTerrains* pool = Modules::poolTerrains ? Modules::poolTerrains->get<CreatePoolTerrains>() : nullptr;
    ASSERT_NE(pool, nullptr);
    ASSERT_TRUE(RunUntil([&] { return pool->totalObject > 0; }, 2));
    const double pacing = 1.0 + pool->totalObject * 0.02 + 1.2;
    auto menuVisible = [&] {
        if (rt.activeScene() != content::kMainGameScene || Modules::statusGame != StatusGame::menu) return false;
        engine::SceneObject* panel = rt.find("EffectPanel");
        engine::SceneObject* curtain = panel ? panel->findChild("Curtain") : nullptr;
        return !curtain || !curtain->shown() || curtain->localScale().y <= 0.001f;
    };
    ASSERT_TRUE(RunUntil(menuVisible, 10));
    EXPECT_LE(rt.time().time, pacing + 0.3) << "pacing " << pacing;
    // While covered the screen still shows the title, never a blank curtain.
    engine::SceneObject* panel = rt.find("EffectPanel");
    EXPECT_NE(panel && panel->findChild("Curtain") ? panel->findChild("Curtain")->findChild("Title") : nullptr, nullptr);
}

TEST_F(Loading, TheMainPageFindsFontsAndSoundsAlreadyPublished) {
    BootToMenu();
    EXPECT_EQ(AllLanguages::listFontLangA.size(), AllLanguages::listLangShort.size());
    EXPECT_EQ(AllLanguages::listFontLangA[0], "Title:EN");
    EXPECT_EQ(AllLanguages::listFontLangB[7], "Body:JP");
    EXPECT_EQ(AllLanguages::listIconLang[0], "flag_" + AllLanguages::listLangShort[0]);
    for (const AudioClipRef* clip : {&Modules::audioBackgrond, &Modules::audioButton, &Modules::audioPoStart,
                                     &Modules::audioSurprise, &Modules::audioBonusText})
        EXPECT_TRUE(*clip);
    EXPECT_FALSE(Modules::audioSource.empty());
    EXPECT_TRUE(Modules::iconHeadStart);
    EXPECT_EQ(Modules::listMissions.size(), 12u);
    // The page applied the fonts at its creation: the play label carries font list A's entry.
    ASSERT_TRUE(Page()->textTapToPlay);
    EXPECT_EQ(Page()->textTapToPlay->font, "Title:EN");
    EXPECT_EQ(Page()->textTapToPlay->text, AllLanguages::menuTapToPlay[0]);
    // The pools and the holder outlived the loading scene.
    EXPECT_TRUE(Modules::poolTerrains);
    EXPECT_TRUE(Modules::poolOthers);
    EXPECT_TRUE(Modules::listResources);
}

TEST_F(Loading, WaitTextIsInTheSavedLanguage) {
    // A profile saved in Russian, on a device whose language is English.
    Modules::LoadDataSave();
    Modules::indexLanguage = 1;
    Modules::autoCheckLang = 0;
    Modules::SaveCheckLanguage();
    Modules::SaveSettingValue();
    rt.loadScene(std::string(content::kLoadingScene));
    Frames(3);
    ListResourcesGame* holder = Modules::listResources.get();
    ASSERT_NE(holder, nullptr);
    ASSERT_TRUE(holder->textWaitAMoment);
    EXPECT_EQ(holder->textWaitAMoment->text, AllLanguages::menuWaitMoment[1]);
    EXPECT_EQ(holder->textWaitAMoment->font, "Body:RU");
}

}  // namespace
