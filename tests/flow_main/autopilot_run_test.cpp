#include "flow/autopilot.h"
#include "game_fixture.h"

namespace {

class AutopilotRun : public GameFixture {};

// On the ordinary street the bot must live most of a minute, through input alone.
TEST_F(AutopilotRun, FirstRunLastsMostOfAMinute) {
    TutorialDone();
    engine::SceneObject& bot = rt.create("Autopilot");
    bot.keepAcrossSceneLoads();
    Autopilot& pilot = bot.add<Autopilot>();
    rt.loadScene(std::string(content::kLoadingScene));
    ASSERT_TRUE(RunUntil([&] { return pilot.stats.runs == 1; }, 30)) << "the bot never tapped play";
    Seconds(50);
    if (!pilot.stats.runSeconds.empty())
        EXPECT_GE(pilot.stats.runSeconds.front(), 45.0f) << "the first run ended early";
    EXPECT_GT(pilot.stats.bestScore, 500.0f) << "the street moved and the score grew";
}

// It goes round the whole loop: crash, save-me box, result page, menu, next run.
TEST_F(AutopilotRun, PlaysRunAfterRun) {
    TutorialDone();
    StoredKeys(6);
    engine::SceneObject& bot = rt.create("Autopilot");
    bot.keepAcrossSceneLoads();
    Autopilot& pilot = bot.add<Autopilot>();
    // A bot that neither dodges, jumps nor ducks crashes soon.
    pilot.dodgeLead = 0;
    pilot.jumpLead = 0;
    pilot.duckLead = 0;
    rt.loadScene(std::string(content::kLoadingScene));
    Seconds(180);
    EXPECT_GE(pilot.stats.runs, 3);
    EXPECT_GE(pilot.stats.runSeconds.size(), 2u);
    EXPECT_GE(pilot.stats.crashes, 2);
    EXPECT_GE(pilot.stats.revivals, 1) << "a crash is bought back while keys last";
    EXPECT_LT(Modules::totalKey, 6);
}

}  // namespace
