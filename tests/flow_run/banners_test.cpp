/*
 * Shows the run's text banners through the Modules functions and reads the text and gradient
 * colours back from the panels. The panels reach those functions through shared handles, which the
 * fixture fills before each test. The type of the last bonus-road message is shared state too, and
 * together with the panel's visibility it decides whether a new message may take over.
 */
#include "content/flow/flow_content.h"
#include "flow_fixture.h"
#include "platform/ui/gradient.h"

namespace {

class BannersTest : public FlowFixture {
protected:
    // The base fixture has just set both handles to null, so the freshly built panels are stored
    // here, before the first message.
    BannersTest() {
        Modules::panelTextEffectBonus = banners.panelTextEffectBonus;
        Modules::panelTextEffectWinLose = banners.panelTextEffectWinLose;
        Frame();
    }
    // The text lines sit under the panel's second child, counted from 0.
    engine::SceneObject* Line(engine::SceneObject* panel, int i) { return panel->child(1)->child(i); }
    engine::Color EndColor(engine::SceneObject* panel, int i) { return Line(panel, i)->get<engine::Gradient>()->endColor; }

    content::flow::RunBanners banners = content::flow::BuildRunBanners(rt, canvas);
};

TEST_F(BannersTest, ABonusRoadBannerDoesNotReplaceAVisibleLoseBanner) {
    engine::SceneObject* panel = banners.panelTextEffectBonus;
    Modules::ShowMessageBonusRoad(1);
    EXPECT_TRUE(panel->shownSelf());
    EXPECT_EQ(TextOf(Line(panel, 0)), "YOU");
    EXPECT_EQ(EndColor(panel, 0).r, 1);
    EXPECT_EQ(EndColor(panel, 1).g, 0);

    // Type 1 is still on screen, so this call changes neither the stored type nor the text.
    Modules::ShowMessageBonusRoad(2);
    EXPECT_EQ(Modules::oldTypeMessage, 1);
    EXPECT_EQ(TextOf(Line(panel, 0)), "YOU") << "the lose banner stays";

    RunSeconds(3);  // the banner hides itself at the end of its animation
    EXPECT_FALSE(panel->shownSelf());
    Modules::ShowMessageBonusRoad(2);
    EXPECT_TRUE(panel->shownSelf());
    EXPECT_EQ(TextOf(Line(panel, 0)), "BONUS");
    EXPECT_EQ(TextOf(Line(panel, 1)), "ROAD");
    EXPECT_NEAR(EndColor(panel, 1).g, 0.59f, 1e-6);
    Modules::ShowMessageBonusRoad(0);
    EXPECT_EQ(EndColor(panel, 0).g, 1) << "a bonus-road banner may be replaced at once";
}

TEST_F(BannersTest, TheRaceResultPaysItsCoinsOnlyWithATitle) {
    engine::SceneObject* panel = banners.panelTextEffectWinLose;
    Modules::totalCoin = 10;
    // 10 coins plus 250 make 260, added and saved by the call itself, with no frame in between.
    Modules::ShowMessageWinLose(0, "Winner of the room", 250);
    EXPECT_TRUE(panel->shownSelf());
    EXPECT_EQ(TextOf(Line(panel, 1)), "Winner of the room");
    EXPECT_EQ(TextOf(Line(panel, 2)), "+250 " + AllLanguages::playCoins[0]);
    EXPECT_EQ(Modules::totalCoin, 260);
    EXPECT_EQ(Stored("SaveCoin"), "260");
    EXPECT_EQ(EndColor(panel, 0).g, 1);

    // An empty title pays nothing: the 500 is dropped, the total stays at 260, and the title and
    // coin lines are hidden.
    Modules::ShowMessageWinLose(1, "", 500);
    EXPECT_EQ(Modules::totalCoin, 260);
    EXPECT_FALSE(Line(panel, 1)->shownSelf());
    EXPECT_FALSE(Line(panel, 2)->shownSelf());
    EXPECT_EQ(EndColor(panel, 0).r, 1);
    EXPECT_EQ(EndColor(panel, 0).g, 0);
}

}  // namespace
