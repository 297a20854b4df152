/*
 * Plays through the offer to revive after a crash, from the opening of the box to the payment or
 * the result page. The fixture builds the save-me, buy-keys and first-run bonus boxes and hands
 * their roots to Modules, and the tests then click the real buttons and let time run. Paying
 * closes the box and resumes play; too few keys lead to the buy-keys box; a run-out ring, an
 * outside tap or a cancel ends the run. A run that ends goes to the result page, with the bonus
 * box in between while bonusFirst is not yet set.
 */
#include "content/flow/flow_content.h"
#include "flow/message_buy_keys.h"
#include "flow/page_main_game.h"
#include "flow/message_save_me.h"
#include "flow_fixture.h"
#include "platform/animation/animation_state_machine.h"
#include "platform/ui/ui_image.h"

namespace {

class SaveMeTest : public FlowFixture {
protected:
    // The box members have default initializers, so they are built before this body runs and their
    // roots can be handed over here.
    SaveMeTest() {
        Modules::mesSaveMeBox = saveMe.root;
        Modules::mesNotEnoughKey = buyKeys.root;
        Modules::bonusFirstBox = bonusFirst.root;
        Frame();
    }
    // A crash: the hero opens the box as the run ends in `over`.
    void Crash() {
        Modules::statusGame = StatusGame::over;
        saveMe.root->setShown(true);
        // The open trigger comes before StartShowMessage, and the frame after both lets the box
        // take them up before a test reads or taps it.
        saveMe.root->get<engine::AnimationStateMachine>()->setTrigger("TriOpen");
        saveMe.box->StartShowMessage();
        Frame();
    }
    // The path must match the child names that BuildSaveMeBox creates; clicking the button also
    // tests that it is wired to the box.
    void TapSaveMe() { saveMe.root->findChild("Panel")->findChild("ButtonSaveMe")->get<engine::UiButton>()->click(); }
    std::string PriceShown() { return TextOf(saveMe.box->textKey); }

    content::flow::SaveMeBox saveMe = content::flow::BuildSaveMeBox(rt, canvas);
    content::flow::BuyKeysBox buyKeys = content::flow::BuildBuyKeysBox(rt, canvas);
    content::flow::BonusFirstBox bonusFirst = content::flow::BuildBonusFirstBox(rt, canvas);
};

TEST_F(SaveMeTest, EachRevivalOfARunDoublesThePrice) {
    Modules::totalKey = 10;
    const struct {
        const char* price;
        // The price is 2 to the power of timeSaveMe: 10 - 1 = 9, 9 - 2 = 7, 7 - 4 = 3.
        int keysAfter;
    } revivals[] = {{"1", 9}, {"2", 7}, {"4", 3}};
    for (const auto& r : revivals) {
        Crash();
        EXPECT_EQ(PriceShown(), r.price);
        EXPECT_EQ(TextOf(saveMe.box->totalTextKey), std::to_string(Modules::totalKey));
        TapSaveMe();
        EXPECT_EQ(Modules::totalKey, r.keysAfter);
        EXPECT_EQ(Stored("SaveKey"), std::to_string(r.keysAfter));
        EXPECT_EQ(Modules::statusGame, StatusGame::play);
        EXPECT_EQ(Modules::distanceEnemy, 2);
        // Half a second is enough for the close animation, so the next Crash opens a box that is
        // really closed.
        RunSeconds(0.5f);
        EXPECT_FALSE(saveMe.root->shownSelf()) << "the close animation hides the box";
    }
    EXPECT_EQ(Modules::timeSaveMe, 3);
    // The fourth price is 8 with only 3 keys left. Opening the offer still shows it; the buy-keys
    // box comes up only after a tap.
    Crash();
    EXPECT_EQ(PriceShown(), "8");
    EXPECT_FALSE(buyKeys.root->shownSelf());
}

TEST_F(SaveMeTest, ASecondTapWhileTheBoxClosesDoesNotPayAgain) {
    Crash();
    TapSaveMe();
    TapSaveMe();
    // One payment of 1 leaves 9; a second one would have cost 2 and left 7.
    EXPECT_EQ(Modules::totalKey, 9);
    EXPECT_EQ(Modules::timeSaveMe, 1);
}

TEST_F(SaveMeTest, TheRingEmptiesOverThreeSecondsThenTheFirstRunBonusIsPaidOnce) {
    Modules::coinPlayer = 30;
    Crash();
    auto* ring = saveMe.box->iconCooldown.get();
    ASSERT_NE(ring, nullptr);
    // 150 steps over three seconds are 50 a second, so after 1.5 seconds 75 are left and the ring
    // is half full. The tolerance of 0.03 allows about four steps of drift.
    EXPECT_EQ(saveMe.box->totalTime, 150);
    RunSeconds(1.5f);
    EXPECT_NEAR(ring->fillAmount(), 0.5f, 0.03f);
    EXPECT_TRUE(saveMe.root->shownSelf());
    RunSeconds(1.6f);

    EXPECT_FALSE(saveMe.root->shownSelf());
    EXPECT_TRUE(bonusFirst.root->shownSelf()) << "a new profile gets the first-run bonus box";
    // Only the bonus is in the total here; the 30 coins of the run follow when the bonus box
    // closes, giving 5030.
    EXPECT_EQ(Modules::totalCoin, 5000);
    EXPECT_EQ(Modules::listSkisUnlock, (std::vector<std::string>{"001", "002"}));
    EXPECT_EQ(Stored("SaveBonusWinFirst"), "1;0;0");
    EXPECT_EQ(achievementPage->starts, 0) << "the result page waits for the bonus box";

    bonusFirst.root->findChild("Panel")->findChild("ButtonClose")->get<engine::UiButton>()->click();
    EXPECT_FALSE(bonusFirst.root->shownSelf());
    EXPECT_EQ(Modules::totalCoin, 5030) << "the run's coins are added at the end of the run";
    EXPECT_EQ(achievementPage->starts, 1);

    // The next run that ends goes straight to the result pages.
    Modules::coinPlayer = 0;
    Crash();
    RunSeconds(3.2f);
    EXPECT_FALSE(bonusFirst.root->shownSelf());
    EXPECT_EQ(Modules::totalCoin, 5030);
    EXPECT_EQ(Modules::listSkisUnlock.size(), 2u);
    EXPECT_EQ(achievementPage->starts, 2);
}

TEST_F(SaveMeTest, ATapOutsideEndsTheOfferAtOnceAndOnlyOnce) {
    // Marks the first-run bonus as already paid, so the end of the run goes straight to the result
    // page.
    Modules::bonusFirst = 1;
    Crash();
    auto* outside = saveMe.root->findChild("Outside")->get<engine::UiButton>();
    outside->click();
    EXPECT_FALSE(saveMe.root->shownSelf());
    EXPECT_EQ(achievementPage->starts, 1);
    outside->click();  // a hidden box takes no tap; a direct call is ignored too
    saveMe.box->PanelOutsideClick();
    EXPECT_EQ(achievementPage->starts, 1);
}

TEST_F(SaveMeTest, WithoutKeysTheBuyKeysBoxOpensAndCancellingEndsTheRun) {
    Modules::totalKey = 0;
    Modules::bonusFirst = 1;
    Crash();
    EXPECT_EQ(PriceShown(), "1");
    TapSaveMe();
    EXPECT_EQ(Modules::totalKey, 0);
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    EXPECT_TRUE(buyKeys.root->shownSelf());
    // Longer than the three-second ring, so a count-down still running would have ended the run by
    // now.
    RunSeconds(4);
    EXPECT_FALSE(saveMe.root->shownSelf());
    EXPECT_EQ(achievementPage->starts, 0) << "the save-me count-down stopped when the box closed";

    buyKeys.root->findChild("Panel")->findChild("ButtonCancel")->get<engine::UiButton>()->click();
    EXPECT_FALSE(buyKeys.root->shownSelf());
    EXPECT_EQ(achievementPage->starts, 1);
}

TEST_F(SaveMeTest, TheBuyKeysBoxAsksTheMainPageToShowTheKeysNeededAndOwned) {
    // The main page writes the box's key lines; it stays hidden so it runs no menu of its own.
    engine::SceneObject& pageObject = rt.create("MainPage");
    pageObject.setShown(false);
    // The page gets the same text fields and roots as the boxes, so what it writes can be read
    // through buyKeys.
    pageObject.addWith<PageMainGame>([&](PageMainGame& page) {
        page.textNeedKeys = buyKeys.textNeedKeys;
        page.textTotalKeySave = buyKeys.textTotalKeySave;
        page.mesSaveMeBox = saveMe.root;
        page.mesNotEnoughKey = buyKeys.root;
        page.bonusFirstBox = bonusFirst.root;
        page.containMainGame = Modules::containMainGame;
        page.containAchievement = Modules::containAchievement;
        page.containHighScore = Modules::containHighScore;
        page.containOpenBox = Modules::containOpenBox;
    });
    Modules::totalKey = 0;
    Crash();
    TapSaveMe();
    ASSERT_TRUE(buyKeys.root->shownSelf());
    // The English caption, a space and the price: "NEED KEYS: 1".
    EXPECT_EQ(TextOf(buyKeys.textNeedKeys), AllLanguages::playKeyNeed[0] + " 1");
    EXPECT_EQ(TextOf(buyKeys.textTotalKeySave), "0");
}

TEST_F(SaveMeTest, KeysBoughtInTheBuyKeysBoxPayForTheRevival) {
    Modules::totalKey = 1;
    Modules::timeSaveMe = 1;  // this revival costs 2
    Crash();
    TapSaveMe();
    ASSERT_TRUE(buyKeys.root->shownSelf());
    auto* apply = buyKeys.root->findChild("Panel")->findChild("ButtonApply")->get<engine::UiButton>();

    // Bought while the box is open. Apply must read the new total and charge the price of 2 at
    // once: 6 - 2 = 4, without a second tap on the save-me box.
    Modules::totalKey = 6;  // a key pack from the store
    apply->click();
    EXPECT_FALSE(buyKeys.root->shownSelf());
    EXPECT_EQ(Modules::totalKey, 4);
    EXPECT_EQ(Modules::timeSaveMe, 2);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(achievementPage->starts, 0);
}

TEST_F(SaveMeTest, ApplyingWithTooFewKeysEndsTheRunWithTheFirstRunBonus) {
    Modules::totalKey = 0;
    Crash();
    TapSaveMe();
    buyKeys.root->findChild("Panel")->findChild("ButtonApply")->get<engine::UiButton>()->click();
    EXPECT_FALSE(buyKeys.root->shownSelf());
    EXPECT_TRUE(bonusFirst.root->shownSelf());
    // The mark is set together with the payout, which keeps the 5000 coins from being paid a
    // second time.
    EXPECT_EQ(Modules::bonusFirst, 1);
    EXPECT_EQ(Modules::totalCoin, 5000);
}

}  // namespace
