#include "flow/autopilot.h"
#include "game_fixture.h"

namespace {

class AutopilotShop : public GameFixture {};

// Between runs the bot spends its coins through the shop's own buttons — magnet levels first — opens
// the box it bought, and plays on from the shop; every purchase is in the stored profile.
TEST_F(AutopilotShop, SpendsCoinsMagnetFirstAndPlaysOn) {
    TutorialDone();
    Modules::totalCoin = 2000;
    Modules::SaveCoin();
    engine::SceneObject& bot = rt.create("Autopilot");
    bot.keepAcrossSceneLoads();
    Autopilot& pilot = bot.add<Autopilot>();
    // A bot that never dodges ends its first run soon.
    pilot.dodgeLead = pilot.jumpLead = pilot.duckLead = 0;
    pilot.maxRevivalsPerRun = 0;
    rt.loadScene(std::string(content::kLoadingScene));
    ASSERT_TRUE(RunUntil([&] { return pilot.stats.shopVisits == 1; }, 120)) << "the bot never went shopping";
    ASSERT_TRUE(RunUntil([&] { return pilot.stats.runs == 2; }, 60))
        << "no run after the shop; shop shown " << Modules::containShopItem->shown() << ", box page shown "
        << Modules::containOpenBox->shown() << ", main shown " << Modules::containMainGame->shown() << ", status "
        << static_cast<int>(Modules::statusGame) << ", purchases " << pilot.stats.purchases << ", coins " << Modules::totalCoin
        << ", magnet " << Modules::levelUpgradeMagnet << ", bike " << Modules::levelUpgradeCable << ", board " << Modules::levelUpgradeSkis << ", upgrades shown " << rt.find("PanelUpgrades")->shown();
    // 2000 coins and the run's: magnet 500 and 1000 first, then the cheapest others.
    EXPECT_GE(Modules::levelUpgradeMagnet, 2);
    EXPECT_GE(pilot.stats.purchases, 3);
    EXPECT_EQ(SaveLoadData::LoadData("SaveLevelMagnet", true), std::to_string(Modules::levelUpgradeMagnet));
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), std::to_string(Modules::totalCoin));
}

}  // namespace

namespace {

// Rows below the fold of the upgrade list are scrolled into reach, as a finger would.
TEST_F(AutopilotShop, ScrollsToUpgradesBelowTheFold) {
    TutorialDone();
    Modules::levelUpgradeRocket = Modules::levelUpgradePower = Modules::levelUpgradeXPoint = 1;  // 1000 each
    Modules::levelUpgradeMagnet = 2;                                                              // 2000
    for (auto save : {&Modules::SaveLevelRocket, &Modules::SaveLevelPower, &Modules::SaveLevelMagnet, &Modules::SaveLevelXPoint})
        save();
    engine::SceneObject& bot = rt.create("Autopilot");
    bot.keepAcrossSceneLoads();
    Autopilot& pilot = bot.add<Autopilot>();
    pilot.dodgeLead = pilot.jumpLead = pilot.duckLead = 0;
    pilot.maxRevivalsPerRun = 0;
    rt.loadScene(std::string(content::kLoadingScene));
    ASSERT_TRUE(RunUntil([&] { return pilot.stats.runs == 1; }, 30));
    // Coins for the two 500 levels after the run, too few for a 1000 one next to them.
    ASSERT_TRUE(RunUntil([&] { return Modules::containHighScore->shown() || Modules::containAchievement->shown(); }, 90));
    Modules::totalCoin = 1200;  // the run's coins are in; the bot waits a moment on the result page
    ASSERT_TRUE(RunUntil([&] { return pilot.stats.shopVisits == 1; }, 30));
    ASSERT_TRUE(RunUntil([&] { return pilot.stats.runs == 2; }, 60)) << "no run after the shop";
    EXPECT_EQ(Modules::levelUpgradeCable, 1);
    EXPECT_EQ(Modules::levelUpgradeSkis, 1);
    EXPECT_EQ(Modules::totalCoin, 200);
}

}  // namespace
