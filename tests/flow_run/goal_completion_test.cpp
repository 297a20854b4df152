#include "character/hero_controller.h"
#include "content/flow/flow_content.h"
#include "flow/missions_controller.h"
#include "flow_fixture.h"
#include "platform/ui/sprite.h"

namespace {

constexpr const char* kMission = "17;2026-12-23;0;3;0;1250";
constexpr const char* kChallenge = "4;2026-12-23;GO;1;2,3";

// The daily goals across a run: the hero counts the tokens it picks up, the goal completes, pays once
// and is not offered again the same day.
class GoalCompletionTest : public FlowFixture {
protected:
    GoalCompletionTest() {
        Modules::listMissions.push_back({engine::Sprite::solid("token", {1, 0, 0, 1}), {}});
        for (int i = 0; i < 5; ++i) Modules::listIconBonus.push_back(engine::Sprite::solid("bonus", {0, 1, 0, 1}));
        Modules::panelMissions = banners.panelMissions;
        Modules::panelChallenge = banners.panelChallenge;
        Modules::panelBonus = banners.panelBonus;
        Modules::mainCharacter = &heroObject;
        Frame();
    }
    void PickUpToken() { hero.RunFunctionItem(TypeItems::missions, 0, false); }
    void PickUpLetter(int index, const std::string& letter) {
        hero.indexChallenge = index;
        hero.valueChallenge = letter;
        hero.RunFunctionItem(TypeItems::challenge, 0, false);
    }

    engine::SceneObject& heroObject = rt.create("Hero");
    HeroController& hero = heroObject.add<HeroController>();
    engine::SceneObject& host = rt.create("MainPage");
    content::flow::RunBanners banners = content::flow::BuildRunBanners(rt, canvas);
    content::flow::MissionsBox missions = content::flow::BuildMissionsBox(rt, canvas, host);
};

TEST_F(GoalCompletionTest, AMissionMustBeFinishedInOneRunAndPaysOnceWhenItIs) {
    http.replyTo(Modules::linkGetMissions, {200, kMission});
    missions.controller->StartShowMessage(false);
    RunSeconds(0.3f);
    ASSERT_EQ(Modules::dataMissionsUse, kMission);

    // First run: two of three tokens, then the run ends.
    Modules::ResetGame();
    PickUpToken();
    PickUpToken();
    EXPECT_EQ(TextOf(banners.panelMissions->findChild("TextMissions")), "2/3");
    EXPECT_TRUE(banners.panelMissions->shownSelf());

    // Second run starts from zero and completes.
    Modules::ResetGame();
    EXPECT_EQ(Modules::runItemMissions, 0);
    PickUpToken();
    PickUpToken();
    EXPECT_EQ(Modules::totalCoin, 0);
    PickUpToken();
    EXPECT_EQ(Modules::totalCoin, 1200) << "1250 coins round to the even hundred";
    EXPECT_EQ(Modules::dataMissionsUse, "");
    EXPECT_EQ(Modules::dataMissionsOld, kMission);
    EXPECT_EQ(Stored("SaveDataMissionsOld"), kMission);
    EXPECT_FALSE(banners.panelMissions->shownSelf());
    EXPECT_TRUE(banners.panelBonus->shownSelf());

    // Back in the menu the server offers the same record again: blocked for today.
    missions.controller->StartShowMessage(false);
    RunSeconds(0.3f);
    EXPECT_TRUE(missions.controller->textNoContent->object()->shownSelf());
    EXPECT_EQ(Modules::dataMissionsUse, "");
    PickUpToken();  // a stray token after completion pays nothing more
    EXPECT_EQ(Modules::totalCoin, 1200);
}

TEST_F(GoalCompletionTest, AChallengeTakesItsLettersInOrder) {
    Modules::dataChallengeUse = kChallenge;
    Modules::totalKey = 0;
    Modules::ResetGame();
    EXPECT_EQ(Modules::totalBonusChallenge, 2);
    PickUpLetter(1, "O");  // out of order: ignored
    EXPECT_TRUE(Modules::listTextColect.empty());
    PickUpLetter(0, "G");
    EXPECT_EQ(Modules::listTextColect, (std::vector<std::string>{"G"}));
    PickUpLetter(1, "O");
    EXPECT_EQ(Modules::totalKey, 2);
    EXPECT_EQ(Modules::dataChallengeOld, kChallenge);
    EXPECT_EQ(Stored("SaveDataChallenge"), "");
}

}  // namespace
