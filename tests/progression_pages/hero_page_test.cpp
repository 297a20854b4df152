/*
 * Drives the hero and board page by taps, from the booted menu through to the profile written on
 * disk. OpenHeroes has to come first: it boots, enters the page and waits for the hero list, and
 * after that Entry, Selected and Value can read finished objects. Ownership a test needs
 * beforehand is saved before OpenHeroes, because Boot loads the profile again. Restart at the end
 * tells what was stored from what was merely held in memory.
 */
#include "character/hero_controller.h"
#include "flow/local_text.h"
#include "pages_fixture.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_scroll_view.h"
#include "progression/change_image_click.h"
#include "progression/page_construct_hero.h"
#include "progression/rotate_z_models.h"

namespace {

// page stays null until OpenHeroes has found it, so Value and direct reads through it need that
// call first.
class HeroPage : public PagesFixture {
protected:
    void OpenHeroes(int coins) {
        Boot(coins);
        Tap(Modules::containMainGame.get(), "Heroes");
        ASSERT_TRUE(Modules::containHeroConstruct->shown());
        page = Modules::containHeroConstruct->findChild("MainCamera")->get<PageConstructHero>();
        ASSERT_TRUE(RunUntil([&] { return !page->mesLoadListHero; }, 2)) << "the list is built one entry per step";
    }
    // Matches on codeObject rather than on position, skipping children without a ChangeImageClick.
    // A miss records a failure and returns null, which Tap then rejects with its own assertion.
    engine::SceneObject* Entry(engine::SceneObject* content, const std::string& code) {
        for (engine::SceneObject* e : content->children())
            if (auto* c = e->get<ChangeImageClick>(); c && c->codeObject == code) return e;
        ADD_FAILURE() << "no entry " << code;
        return nullptr;
    }
    // Compares the image's current colour with the highlight colour held by the entry itself, so
    // no colour is fixed in the test.
    bool Selected(engine::SceneObject* entry) {
        return entry->get<engine::UiImage>()->color == entry->get<ChangeImageClick>()->colorFontButton;
    }
    std::string Value() { return TextOf(page->textValueHero); }
    PageConstructHero* page = nullptr;
};

TEST_F(HeroPage, OpensOnTheHeroInUseSelectedHighlightedAndScrolledTo) {
    // The two saves below matter: Boot calls LoadDataSave again, so a list or code changed in
    // memory alone would be overwritten before the page opens.
    Modules::LoadDataSave();
    Modules::listHeroUnlock = {"001", "006"};
    Modules::SaveListHeroUnlock();
    Modules::codeHeroUse = "006";
    Modules::SaveBodyHero();
    OpenHeroes(0);
    engine::SceneObject* content = page->contentHero.get();
    ASSERT_EQ(content->childCount(), Modules::listHeroUse.size());
    for (engine::SceneObject* entry : content->children()) {
        const bool mine = entry->get<ChangeImageClick>()->codeObject == "006";
        // The comparison runs both ways, so a second highlighted entry fails just as a missing
        // highlight on "006" does.
        EXPECT_EQ(Selected(entry), mine) << entry->get<ChangeImageClick>()->codeObject;
        // Every entry holds a live thumbnail: the hero's copy, lit only when selected.
        engine::SceneObject* thumb = entry->child(1);
        ASSERT_NE(thumb, nullptr);
        EXPECT_NE(thumb->get<HeroController>(), nullptr);
        EXPECT_EQ(thumb->layer(), engine::layers::index(mine ? "Default" : "QTV-Night"));
    }
    EXPECT_EQ(Value(), LocalText(AllLanguages::heroSelected));
    EXPECT_EQ(page->heroChooseShow->get<HeroController>()->idHero, "006");
    // Codes count from "001" and scroll positions from 0, so "006" belongs to index 5.
    EXPECT_NEAR(page->scrollHero->horizontalNormalizedPosition(), page->valueScrollHero[5], 1e-3f);
}

TEST_F(HeroPage, ABoughtHeroIsInUseButStoredOnlyOnceConfirmed) {
    OpenHeroes(5000);  // "002" costs exactly this
    Tap(Entry(page->contentHero.get(), "002"));
    EXPECT_EQ(Value(), "5000");
    // The highlight moves to the hero looked at while it is still unowned and unpaid.
    EXPECT_TRUE(Selected(Entry(page->contentHero.get(), "002")));
    EXPECT_FALSE(Selected(Entry(page->contentHero.get(), "001")));
    Tap(Modules::containHeroConstruct.get(), "ButtonValue");
    EXPECT_EQ(Modules::totalCoin, 0);
    EXPECT_EQ(Value(), LocalText(AllLanguages::heroSelected));
    EXPECT_EQ(Modules::codeHeroUse, "002");
    EXPECT_EQ(Modules::statusGame, StatusGame::over) << "the main page rebuilds its characters";
    EXPECT_NE(Stored("SaveBodyHero"), "002");

    // Restart first sets totalCoin to -1, the hero code to "?" and empties the unlock list, so the
    // values below must come from the profile: coins and ownership were stored at purchase, the
    // hero in use was not.
    Restart();
    EXPECT_EQ(Modules::codeHeroUse, "001") << "not confirmed: the saved hero is in use after a restart";
    EXPECT_EQ(Modules::totalCoin, 0);
    EXPECT_EQ(Modules::listHeroUnlock, (std::vector<std::string>{"001", "002"}));
}

TEST_F(HeroPage, AnOwnedHeroShowsUnlockedAndIsSelectedAndSavedByTheValueButton) {
    Modules::LoadDataSave();
    Modules::listHeroUnlock = {"001", "004"};
    Modules::SaveListHeroUnlock();
    // With no coins at all, the selection below shows that taking an owned hero costs nothing.
    OpenHeroes(0);
    Tap(Entry(page->contentHero.get(), "004"));
    EXPECT_EQ(Value(), LocalText(AllLanguages::heroUnlocked));
    Tap(Modules::containHeroConstruct.get(), "ButtonValue");
    EXPECT_EQ(Value(), LocalText(AllLanguages::heroSelected));
    EXPECT_EQ(Stored("SaveBodyHero"), "004");
    Restart();
    EXPECT_EQ(Modules::codeHeroUse, "004");
}

TEST_F(HeroPage, TooFewCoinsShowForASecondAndPressesMeanwhileAreIgnored) {
    OpenHeroes(100);
    Tap(Entry(page->contentHero.get(), "003"));
    // Kept now because the message replaces the price in the same label.
    const std::string price = Value();
    Tap(Modules::containHeroConstruct.get(), "ButtonValue");
    EXPECT_EQ(Value(), LocalText(AllLanguages::heroNotEnough));
    EXPECT_EQ(page->textValueHero->color, page->colorError);
    Modules::totalCoin = 1000000;  // even affordable now, a press during the message does nothing
    Seconds(0.5f);
    Tap(Modules::containHeroConstruct.get(), "ButtonValue");
    EXPECT_EQ(Modules::totalCoin, 1000000);
    // 0.5 s and 0.6 s add up to 1.1 s, just past the second for which the message stays.
    Seconds(0.6f);
    EXPECT_EQ(Value(), price);
    EXPECT_NE(page->textValueHero->color, page->colorError);
}

TEST_F(HeroPage, BoardsAreListedWithASpinningChoiceAndWornByTheShownHero) {
    OpenHeroes(2000);  // "002" costs exactly this
    Tap(Find(Modules::containHeroConstruct.get(), "PanelBuyHero"), "TabSkis");
    ASSERT_TRUE(RunUntil([&] { return !page->mesLoadListSkis; }, 2));
    engine::SceneObject* content = page->contentSkis.get();
    ASSERT_EQ(content->childCount(), Modules::listSkisUse.size());
    auto* spinner = Entry(content, "001")->child(1)->get<RotateZModels>();
    ASSERT_NE(spinner, nullptr);
    EXPECT_TRUE(spinner->startStatus);
    EXPECT_FALSE(Entry(content, "002")->child(1)->get<RotateZModels>()->startStatus);

    Tap(Entry(content, "002"));
    // spinner still points at the model of "001", so this checks that the same object was stopped.
    EXPECT_FALSE(spinner->startStatus) << "the previous choice stops turning";
    EXPECT_EQ(TextOf(page->textValueSkis), "2000");
    engine::SceneObject* model = page->heroChooseShow.get();
    ASSERT_NE(model, nullptr);
    EXPECT_NE(model->findDescendant("Skis"), nullptr) << "the shown hero rides the board looked at";
    // Searched under its own panel because the hero side has a ButtonValue too, and a depth-first
    // search from the page could reach that one first.
    Tap(Find(Modules::containHeroConstruct.get(), "PanelBuySkis"), "ButtonValue");
    EXPECT_EQ(Modules::totalCoin, 0);
    EXPECT_EQ(Modules::codeSkisUse, "002");
    EXPECT_NE(Stored("SaveSkisHero"), "002");
    Restart();
    EXPECT_EQ(Modules::listSkisUnlock, (std::vector<std::string>{"001", "002"}));
    EXPECT_EQ(Modules::codeSkisUse, "001");
}

}  // namespace
