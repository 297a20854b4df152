/*
 * Checks the prize rules on their own, then the page that pays them out. The rules are plain
 * functions: a draw number picks the kind of prize, a drawn coin count is rounded to the sum paid,
 * and Credit adds counted prizes up to a cap and stores them. The page test ends a run with two
 * boxes and compares the balances around each opening with the prize the page names, so it holds
 * whichever prizes come up.
 */
#include "flow/local_text.h"
#include "pages_fixture.h"
#include "progression/item_bonus_information.h"
#include "progression/mystery_box_prize.h"
#include "progression/page_open_mystery_box.h"

namespace {

namespace prize = mystery_box_prize;

TEST(MysteryBoxPrize, CoinsPayAtLeastAHundredInHundredsHalvesToEven) {
    const struct {
        int drawn, paid;
    } cases[] = {{40, 100}, {0, 100}, {149, 100}, {150, 200}, {250, 200}, {350, 400}, {949, 900}, {950, 1000}, {1050, 1000}};
    for (const auto& c : cases) EXPECT_EQ(prize::CoinAmount(c.drawn), c.paid) << c.drawn;
}

// Each pair holds the first and last number of a band, so a border shifted by one fails: 0-39,
// 40-59, 60-74, 75-89 and 90-99.
TEST(MysteryBoxPrize, TheDrawSplitsFortyTwentyFifteenFifteenTen) {
    const struct {
        int r;
        prize::Prize p;
    } cases[] = {{0, prize::coins},       {39, prize::coins},      {40, prize::keys},          {59, prize::keys},
                 {60, prize::hoverboards}, {74, prize::hoverboards}, {75, prize::headStarts},   {89, prize::headStarts},
                 {90, prize::scoreBoosters}, {99, prize::scoreBoosters}};
    for (const auto& c : cases) EXPECT_EQ(prize::FromDraw(c.r), c.p) << c.r;
}

class MysteryBoxPage : public PagesFixture {};

TEST_F(MysteryBoxPage, CountedPrizesStopAtTheirCaps) {
    Boot(0);
    const struct {
        prize::Prize p;
        int* counter;
        int cap;
    } cases[] = {{prize::hoverboards, &Modules::totalSkis, Modules::maxHoverboard},
                 {prize::headStarts, &Modules::totalHeadStart, Modules::maxHeadstart},
                 {prize::scoreBoosters, &Modules::totalScoreBooster, Modules::maxScorebooster}};
    for (const auto& c : cases) {
        *c.counter = c.cap - 3;
        // Five on top of cap - 3 would make cap + 2; the two units too many are dropped.
        prize::Credit(c.p, 5);
        EXPECT_EQ(*c.counter, c.cap);
    }
    // The test makes no save call for these counters, so the stored values come from Credit
    // itself.
    EXPECT_EQ(Stored("SaveSkis"), std::to_string(Modules::maxHoverboard));
    EXPECT_EQ(Stored("SaveHeadStart"), std::to_string(Modules::maxHeadstart));
    EXPECT_EQ(Stored("SaveScoreBooster"), std::to_string(Modules::maxScorebooster));
}

// Boxes picked up in a run open one after the other; after the last prize the next tap leads on to
// the leaderboard. Each prize is paid, saved and named as the page says.
TEST_F(MysteryBoxPage, BoxesOfARunOpenInTurnAndLeadToTheLeaderboard) {
    Boot(0);
    Modules::totalScore = 1000000;
    Modules::scorePlayer = 10;
    Modules::totalMysteryBox = 2;
    Modules::HandleGameOver();
    ASSERT_TRUE(Modules::containOpenBox->shown());
    auto* page = Modules::containOpenBox->findChild("MainCamera")->get<PageOpenMysteryBox>();
    engine::SceneObject* tapArea = Find(Modules::containOpenBox.get(), "TapArea");
    EXPECT_EQ(TextOf(page->textBox), "2");
    EXPECT_EQ(TextOf(page->textStatus), LocalText(AllLanguages::otherTapOpen));
    for (int box = 0; box < 2; ++box) {
        SCOPED_TRACE(box);
        // Taken afresh for each box, so the differences below belong to one prize.
        const int coins = Modules::totalCoin, keys = Modules::totalKey, boards = Modules::totalSkis;
        const int heads = Modules::totalHeadStart, boosters = Modules::totalScoreBooster;
        Tap(tapArea);
        // Long enough for the prize to be shown and for the next tap to be accepted.
        Seconds(1.0f);
        ASSERT_TRUE(page->openDone);
        ASSERT_NE(page->itemBonus.get(), nullptr);
        const auto* info = page->itemBonus->get<ItemBonusInformation>();
        ASSERT_NE(info, nullptr);
        // codeItem indexes this array, so its order has to follow the numbering of prize::Prize.
        const int gained[] = {Modules::totalCoin - coins, Modules::totalKey - keys, Modules::totalSkis - boards,
                              Modules::totalHeadStart - heads, Modules::totalScoreBooster - boosters};
        for (int k = 0; k < 5; ++k) {
            if (k != info->codeItem) EXPECT_EQ(gained[k], 0) << "only the prize drawn is paid";
        }
        const int amount = gained[info->codeItem];
        EXPECT_GE(amount, static_cast<int>(info->valueItem.x));
        if (info->codeItem == prize::coins) {
            EXPECT_EQ(amount % 100, 0);
            EXPECT_EQ(Stored("SaveCoin"), std::to_string(Modules::totalCoin));
        }
        // Relies on coins and keys being numbered before hoverboards. Three hoverboards read "3x"
        // before the name, 300 coins read "300" without the x.
        const bool counted = info->codeItem >= prize::hoverboards;
        EXPECT_EQ(TextOf(page->textTitleItem), std::to_string(amount) + (counted ? "x" : "") + " " +
                                                   LocalText(AllLanguages::otherNameItemBonus[info->indexInfo]));
        EXPECT_EQ(TextOf(page->textStatus), LocalText(AllLanguages::otherTapContinue));
        // The count has already dropped before the continuing tap: 1 is left after the first box,
        // 0 after the second.
        EXPECT_EQ(Modules::totalMysteryBox, 1 - box);
        Tap(tapArea);
        // With a box left the page stays for it; after the second it closes.
        ASSERT_EQ(Modules::containOpenBox->shown(), box == 0);
    }
    EXPECT_TRUE(Modules::containAchievement->shown()) << "the last tap leads to the leaderboard";
}

}  // namespace
