// The new-best page: the count-up, the hero running in, and where a tap leads.
#include "character/hero_controller.h"
#include "content/characters/character_content.h"
#include "pages_fixture.h"
#include "progression/effect_up_score.h"

namespace {

// Gives the page and the rankings it leads to harmless replies: posts are accepted and both
// queries return no rows.
class HighScorePage : public PagesFixture {
protected:
    HighScorePage() {
        scripted.replyTo(Modules::linkPost, {200, "Done"});
        scripted.replyTo(Modules::linkGetCountry, {200, "null"});
        scripted.replyTo(Modules::linkGetDataMultiplayer, {200, "null"});
    }
    // Swaps the main page for this one and then starts it by hand; tests set the score and speed
    // first because the page begins its work here.
    void Open() {
        main.setShown(false);
        highScore.root->setShown(true);
        highScore.page->CallStart();
    }
};

TEST_F(HighScorePage, TheBestScoreCountsUpOverTenPhysicsSteps) {
    Modules::totalScore = 12345;
    Open();
    engine::UiText* text = highScore.page->textHighScore.get();
    const float size = text->fontSize;
    const engine::Color color = text->color;
    EXPECT_EQ(text->text, "0");
    std::vector<std::string> shown;
    float largest = size;
    for (int step = 0; step < 10; ++step) {
        rt.frame(0.02f);  // one physics step each
        shown.push_back(text->text);
        largest = std::max(largest, text->fontSize);
    }
    // Index 4 is the fifth step: 12345 * 5 / 10 is 6172 in integer arithmetic, so the fraction is
    // cut off.
    EXPECT_EQ(shown[4], std::to_string(12345 * 5 / 10));  // the count rises step by step...
    EXPECT_EQ(shown.back(), "12345");                     // ...and ends on the exact score
    EXPECT_FLOAT_EQ(largest, size + 5) << "the font grows by addSizeFont half-way";
    EXPECT_EQ(text->fontSize, size);
    EXPECT_EQ(text->color, color);
}

TEST_F(HighScorePage, ATapLeadsToTheRankingsOrToTheMysteryBox) {
    Open();
    highScore.page->TapToContinue();
    EXPECT_FALSE(highScore.root->shownSelf());
    EXPECT_TRUE(rankings.root->shownSelf());
    RunSeconds(0.5f);
    EXPECT_EQ(Requests(Modules::linkPost), 1u) << "the rankings page started and posted the score";

    rankings.root->setShown(false);
    Modules::totalMysteryBox = 1;
    // Emptied so that the page name found afterwards must come from this tap.
    Modules::nextPageOpenBox = "";
    Open();
    highScore.page->TapToContinue();
    EXPECT_TRUE(openBox.shownSelf());
    EXPECT_FALSE(highScore.root->shownSelf());
    EXPECT_FALSE(rankings.root->shownSelf());
    EXPECT_EQ(Modules::nextPageOpenBox, "ShowAchievement");
    EXPECT_EQ(Modules::GetChildGameObject(&openBox, "MainCamera")->get<StartProbe>()->starts, 1);
}

TEST_F(HighScorePage, TheHeroRunsInAndStopsOnItsPoint) {
    Modules::listHeroUse = content::BuildHeroTemplates(rt);
    // The page needs the code of a hero in the list; the first template's own id is certain to
    // match.
    Modules::codeHeroUse = Modules::listHeroUse.front()->get<HeroController>()->idHero;
    PageHighScore& page = *highScore.page;
    page.speedMove = 3;
    Open();
    // A handle rather than a pointer, because it can later tell that the object is gone.
    ObjectHandle first = page.myHero;
    engine::SceneObject* hero = first.get();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->parent(), highScore.root);
    const engine::Vec3 start = hero->position();
    const float way = engine::distance(start, page.pointShowHero);
    RunSeconds(0.5f);
    // Half a second at 3 units per second covers 1.5 units; the tolerance leaves room for a frame
    // more or less.
    EXPECT_NEAR(engine::distance(hero->position(), start), 1.5f, 0.05f) << "speedMove units per second";
    // The full travel time plus a spare second, so a hero that failed to stop would be well past
    // the point.
    RunSeconds(way / 3 + 1);
    EXPECT_NEAR(engine::distance(hero->position(), page.pointShowHero), 0, 1e-4f);
    // Opening again replaces the copy rather than adding one.
    Open();
    // The frame lets the removal of the old copy take effect before the handle is tested.
    Frame();
    EXPECT_FALSE(first);
    EXPECT_TRUE(page.myHero);
    // The list is shared between tests, while its templates belong to this test's runtime.
    Modules::listHeroUse.clear();
}

}  // namespace
