/*
 * Drives the shop by taps and checks coins, stocks, labels and the stored profile together.
 * OpenShop boots with a given balance and enters from the menu; Row then narrows each lookup to
 * one item, since rows share child names such as ButBuy and Total. The tests cover coin purchases
 * and their refusals, upgrades, a mystery box opened on the spot, packs sold through the platform
 * store, and the ways out of the page. Refusal messages give way to the normal labels after about
 * a second, so tests wait 1.1 s before checking those labels again.
 */
#include "content/progression/progression_content.h"
#include "flow/local_text.h"
#include "pages_fixture.h"
#include "platform/ui/ui_image.h"
#include "platform/services/local_store.h"
#include "platform/services/store_confirm_dialog.h"
#include "platform/ui/ui_scroll_view.h"
#include "progression/page_open_mystery_box.h"

namespace {

class ShopPage : public PagesFixture {
protected:
    void OpenShop(int coins) {
        Boot(coins);
        Tap(Modules::containMainGame.get(), "Shop");
        ASSERT_TRUE(Modules::containShopItem->shown());
        ASSERT_FALSE(Modules::containMainGame->shown());
    }
    engine::SceneObject* Row(const std::string& name) { return Find(Modules::containShopItem.get(), name); }
    std::string Total(const std::string& row) { return TextOf(Find(Row(row), "Total")); }
    engine::UiText* CoinLabel() { return Find(Modules::containShopItem.get(), "Coins")->findChild("Number")->get<engine::UiText>(); }
};

TEST_F(ShopPage, ExactCoinsBuyALastUnitAndFullStocksAreRefused) {
    // The balance equals the price exactly, the border case in which a purchase must still go
    // through. Taking it from the content table keeps the test valid when prices change.
    const int price = content::kShopPrices.hoverboard;
    OpenShop(price);
    EXPECT_EQ(CoinLabel()->text, std::to_string(price));
    // The starting stock is whatever the profile gives, so later checks are relative to it.
    const int boards = Modules::totalSkis;

    Tap(Row("Hoverboard"), "ButBuy");
    EXPECT_EQ(Modules::totalCoin, 0);
    EXPECT_EQ(Modules::totalSkis, boards + 1);
    EXPECT_EQ(CoinLabel()->text, "0");
    EXPECT_EQ(Total("Hoverboard"), LocalText(AllLanguages::shopTotal) + " " + std::to_string(boards + 1));
    EXPECT_EQ(Stored("SaveCoin"), "0");
    EXPECT_EQ(Stored("SaveSkis"), std::to_string(boards + 1));

    // The seventh score booster is the last one a player may hold; its row is at the end of the list.
    Find(Modules::containShopItem.get(), "ListItems")->get<engine::UiScrollView>()->setVerticalNormalizedPosition(0);
    // Coins for three units but room for one: after the first purchase two prices are left, so the
    // refusal that follows can come from the cap alone.
    Modules::totalCoin = 3 * content::kShopPrices.scoreBooster;
    Modules::totalScoreBooster = Modules::maxScorebooster - 1;
    Tap(Row("ScoreBooster"), "ButBuy");
    EXPECT_EQ(Modules::totalScoreBooster, Modules::maxScorebooster);
    const int coinsLeft = Modules::totalCoin;
    EXPECT_EQ(coinsLeft, 2 * content::kShopPrices.scoreBooster);
    Tap(Row("ScoreBooster"), "ButBuy");
    EXPECT_EQ(Modules::totalScoreBooster, Modules::maxScorebooster);
    EXPECT_EQ(Modules::totalCoin, coinsLeft) << "a refused purchase costs nothing";
    engine::UiText* note = Find(Row("ScoreBooster"), "Total")->get<engine::UiText>();
    EXPECT_EQ(note->text, LocalText(AllLanguages::shopMaxNumber));
    EXPECT_EQ(note->color, (engine::Color{1, 0, 0, 1}));
    Seconds(1.1f);
    // The literal 7 has to match Modules::maxScorebooster, the stock reached above.
    EXPECT_EQ(note->text, LocalText(AllLanguages::shopTotal) + " 7");
    EXPECT_NE(note->color, (engine::Color{1, 0, 0, 1}));

    // Coins are tested before the limit.
    Modules::totalCoin = 10;
    // The stock is still full, so both reasons for refusal apply and the text shows which one was
    // tested first.
    Tap(Row("ScoreBooster"), "ButBuy");
    EXPECT_EQ(note->text, LocalText(AllLanguages::shopNotEnough));

    Restart();
    EXPECT_EQ(Modules::totalSkis, boards + 1);
    EXPECT_EQ(Modules::totalScoreBooster, Modules::maxScorebooster);
    // The 10 coins were set in memory alone and the refused tap did not store them, so the profile
    // still holds what the last purchase left.
    EXPECT_EQ(Modules::totalCoin, coinsLeft);
}

TEST_F(ShopPage, TheNinthUpgradeFillsTheBarAndTheNextPressShowsTheTopLevel) {
    // Level 9 is saved before OpenShop because Boot reloads the profile.
    Modules::LoadDataSave();
    Modules::levelUpgradeMagnet = 9;
    Modules::SaveLevelMagnet();
    OpenShop(512000);
    engine::SceneObject* upgrades = Find(Modules::containShopItem.get(), "PanelUpgrades");
    Tap(Find(Modules::containShopItem.get(), "PanelBuyItem"), "TabUpgrades");
    ASSERT_TRUE(upgrades->shown());
    engine::SceneObject* magnet = Find(upgrades, "CoinMagnet");
    EXPECT_EQ(TextOf(Find(magnet, "TextCost")), "256000");
    auto* fill = Find(magnet, "Fill")->get<engine::UiImage>();
    // The bar shows level / 10: 9 gives 0.9, and the purchase below brings it to 1.0.
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.9f);

    Tap(magnet, "ButBuy");
    EXPECT_EQ(Modules::levelUpgradeMagnet, 10);
    // 512000 - 256000 leaves 256000, exactly the cost still on the label, so the next press cannot
    // fail for lack of coins and must be stopped by the level.
    EXPECT_EQ(Modules::totalCoin, 256000);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f);
    EXPECT_EQ(TextOf(Find(magnet, "TextCost")), "256000");
    EXPECT_EQ(Stored("SaveLevelMagnet"), "10");

    Tap(magnet, "ButBuy");
    engine::SceneObject* message = Find(magnet, "Message");
    EXPECT_EQ(Modules::levelUpgradeMagnet, 10);
    EXPECT_EQ(Modules::totalCoin, 256000);
    EXPECT_TRUE(message->shown());
    EXPECT_EQ(TextOf(message), LocalText(AllLanguages::shopMaxLevel));
    EXPECT_FALSE(Find(magnet, "ProgressBox")->shown()) << "the message takes the bar's place";
    // The message and the bar swap back once the second is over.
    Seconds(1.1f);
    EXPECT_FALSE(message->shown());
    EXPECT_TRUE(Find(magnet, "ProgressBox")->shown());

    Restart();
    EXPECT_EQ(Modules::levelUpgradeMagnet, 10);
    EXPECT_EQ(Modules::totalCoin, 256000);
}

TEST_F(ShopPage, ABoxBoughtHereOpensAtOnceAndLeadsBackToTheShop) {
    OpenShop(content::kShopPrices.mysteryBox);
    Tap(Row("ChestBox"), "ButBuy");
    EXPECT_EQ(Modules::totalCoin, 0);
    // Names the page to return to when the box is done; a box opened after a run leads to the
    // leaderboard instead.
    EXPECT_EQ(Modules::nextPageOpenBox, "ShopItems");
    ASSERT_TRUE(Modules::containOpenBox->shown());
    EXPECT_FALSE(Modules::containShopItem->shown());

    engine::SceneObject* tapArea = Find(Modules::containOpenBox.get(), "TapArea");
    Tap(tapArea);
    // The prize appears after half a second, but the page takes the continuing tap later than
    // that. Waits of 0.6 s and 0.4 s plus the frames used by the taps bring the last tap past that
    // point.
    Seconds(0.6f);
    EXPECT_TRUE(Find(Modules::containOpenBox.get(), "TextTitleItem")->shown()) << "the prize shows half a second on";
    Tap(tapArea);  // 0.7 s after the opening tap: too early to go on
    EXPECT_TRUE(Modules::containOpenBox->shown());
    Seconds(0.4f);
    Tap(tapArea);
    EXPECT_FALSE(Modules::containOpenBox->shown());
    ASSERT_TRUE(Modules::containShopItem->shown());
    // Compared with the current total rather than 0, because the prize may itself have been coins.
    EXPECT_EQ(CoinLabel()->text, std::to_string(Modules::totalCoin)) << "the shop shows what the prize paid";
}

// The coin and key packs go through the purchase service: the local store asks first, and once the
// purchase is granted the shop's balances and pack totals show it.
TEST_F(ShopPage, StorePacksAreBoughtThroughThePurchaseService) {
    engine::LocalStoreOptions o;
    o.receiptLogPath = folder.file("receipts.log");
    o.sheet = {{"ProductCoinA", "5000 coins", 0}, {"ProductKeyA", "5 keys", 0}};
    o.language = "en";
    engine::LocalStore localStore(std::move(o));
    // Installed before OpenShop boots the game, so that the purchase service finds this store when
    // it starts.
    engine::services().store = &localStore;
    OpenShop(40);
    for (int i = 0; i < 5; ++i) {
        localStore.poll();  // the store answers the purchase service's start
        Frame();
    }
    const struct {
        const char* row;
        int* counter;
        const char* balance;
    } packs[] = {{"CoinPack", &Modules::totalCoin, "Coins"}, {"KeyPack", &Modules::totalKey, "Keys"}};
    for (const auto& pack : packs) {
        SCOPED_TRACE(pack.row);
        // Read inside the loop, since the amount in a pack is judged by the change in its own
        // counter.
        const int before = *pack.counter;
        Tap(Row(pack.row), "ButBuy");
        ASSERT_NE(localStore.dialog(), nullptr) << "the store asks first";
        EXPECT_EQ(*pack.counter, before) << "nothing is credited before the store confirms";
        Tap(localStore.dialog()->object()->findDescendant("ButtonBuy"));
        // Confirming does not credit at once: the store has to be polled and the game has to run
        // frames before the grant reaches the counter.
        for (int i = 0; i < 3; ++i) {
            localStore.poll();
            Frame();
        }
        EXPECT_GT(*pack.counter, before);
        // The balance at the top and the total in the row are separate labels, and both have to
        // follow the one counter.
        EXPECT_EQ(TextOf(Find(Modules::containShopItem.get(), pack.balance)->findChild("Number")), std::to_string(*pack.counter));
        EXPECT_EQ(Total(pack.row), LocalText(AllLanguages::shopTotal) + " " + std::to_string(*pack.counter));
    }
    // localStore ends with this test, so the shared pointer is cleared before the object is
    // destroyed.
    engine::services().store = nullptr;
}

TEST_F(ShopPage, PlayAfterAFinishedRunResetsTheMainPageFirst) {
    OpenShop(0);
    // Set after OpenShop, because booting to the menu would set its own status.
    Modules::statusGame = StatusGame::over;  // the shop was reached from a result page
    Tap(Modules::containShopItem.get(), "ButtonPlay");
    EXPECT_FALSE(Modules::containShopItem->shown());
    EXPECT_TRUE(Modules::containMainGame->shown());
    EXPECT_TRUE(RunUntil([] { return Modules::statusGame == StatusGame::play; }, 8)) << "play there starts a run";
}

TEST_F(ShopPage, HomeAndTheBackKeyLeadToTheMenu) {
    OpenShop(0);
    Tap(Modules::containShopItem.get(), "ButtonHome");
    EXPECT_FALSE(Modules::containShopItem->shown());
    EXPECT_TRUE(Modules::containMainGame->shown());
    // The first exit closed the shop, so it is opened again to try the back key from the same
    // page.
    Tap(Modules::containMainGame.get(), "Shop");
    rt.input().queueBackKey();
    Frames(2);
    EXPECT_FALSE(Modules::containShopItem->shown());
    EXPECT_TRUE(Modules::containMainGame->shown());
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
}

}  // namespace
