// The end of a real run: a crash without revival leads to the new-best page, then the rankings.
#include "game_fixture.h"
#include "online/page_achievement.h"
#include "online/page_high_score.h"
#include "platform/ui/ui_button.h"

namespace {

class ResultPages : public GameFixture {};

TEST_F(ResultPages, ACrashedRunEndsOnTheNewBestPageAndTheRankingsFollow) {
    TutorialDone();
    http.replyTo(Modules::linkPost, {200, "Done"});
    http.replyTo(Modules::linkGetCountry, {200, "Ann;Null;90000\nBo;Null;600"});
    http.replyTo(Modules::linkGetDataMultiplayer, {200, "null"});
    http.replyTo(Modules::linkGetRank, {200, "3;250"});
    BootToMenu();
    StartRun();
    // A careless player changes lane now and then and never jumps: the hero soon crashes, the
    // save-me offer runs out and the first-bonus box is closed.
    for (int i = 0; i < 60 * 60 && !Modules::containHighScore->shown(); ++i) {
        if (Modules::bonusFirstBox->shown()) TapPixel(CenterOf("ButtonClose"));
        if (Modules::statusGame == StatusGame::play && i % 90 == 0)
            (i / 90) % 2 ? Swipe({300, 400}, {160, 400}) : Swipe({160, 400}, {300, 400});
        Frame();
    }
    ASSERT_TRUE(Modules::containHighScore->shown()) << "the run never ended";
    EXPECT_FALSE(Modules::containMainGame->shown());
    Seconds(1);
    TapPixel({240, 400});
    Frames(2);
    ASSERT_TRUE(Modules::containAchievement->shown());
    auto* page = Modules::GetChildGameObject(Modules::containAchievement.get(), "MainCamera")->get<PageAchievement>();
    EXPECT_TRUE(page->doubleCoin->interactable()) << "after a run the double-coin offer is open";
    ASSERT_TRUE(RunUntil([&] { return page->panelOwnCountry->shownSelf(); }, 5));
}

}  // namespace
