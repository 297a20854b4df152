/*
 * Drives the street controller over small made-up segments whose lengths are round numbers, so
 * that codes and positions can be worked out by hand. A typical test builds the pool, sets the
 * state in Modules, calls ResetTerrain to lay the chain, and then steps frames and reads the chain
 * back. The saved scene, code index, position and code list must be set before ResetTerrain, which
 * takes its starting point from them. Many tests also set numEditSpeed after the reset to choose
 * how far the street moves in one frame.
 */
#include <algorithm>

#include "platform/services/memory_preference_store.h"
#include "platform/platform_services.h"
#include "platform/ui/ui_text.h"
#include "world_fixture.h"

namespace {
// Each entry gives a code and a length. Later tests add whether the menu may stand on the segment,
// the codes of its variants and the chance in percent that one is drawn.
const std::vector<SegmentKind> kFive = {{"A", 10}, {"B", 20}, {"C", 30}, {"D", 10}, {"E", 20}};
// Both entries hold the same list, so the expected codes do not depend on which of the two is
// running.
const std::vector<std::vector<std::string>> kOneScene = {{"A", "B", "C", "D", "E"}, {"A", "B", "C", "D", "E"}};
}  // namespace

TEST_F(StreetTest, PoolBuildsOneInstancePerPhysicsStep) {
    poolObject = &rt.create("PoolTerrains");
    pool = &poolObject->add<CreatePoolTerrains>();
    for (const SegmentKind& k : kFive) pool->listTypeTerrain.emplace_back(&MakeSegmentTemplate(rt, k));
    pool->listSceneTerrain.emplace_back(std::vector<std::string>{"A", "B", "C"});
    // The same code twice must give two separate instances, since one object cannot stand at two
    // places in the chain.
    pool->listSceneTerrain.emplace_back(std::vector<std::string>{"E", "E"});
    pool->CallStart();
    // The total is known as soon as the pool starts: three codes plus two. Progress can therefore
    // be reported as a fraction from the first step on.
    EXPECT_EQ(pool->totalObject, 5);
    for (int built = 1; built <= 5; ++built) {
        Step();
        EXPECT_EQ(pool->runTime, built);
        EXPECT_FLOAT_EQ(pool->GetPercent(), built / 5.0f);
    }
    // Extra steps after completion must not add instances; the sizes below would show it.
    Step(3);
    ASSERT_EQ(pool->listUseTerrain.size(), 2u);
    ASSERT_EQ(pool->listUseTerrain[1].listTerrain.size(), 2u);
    // Instance j was built from code j, and every instance waits hidden.
    EXPECT_EQ(pool->listUseTerrain[0].listTerrain[2]->get<TerrainInformation>()->codeTerrain, "C");
    EXPECT_NE(pool->listUseTerrain[1].listTerrain[0].get(), pool->listUseTerrain[1].listTerrain[1].get());
    EXPECT_FALSE(pool->listUseTerrain[1].listTerrain[1]->shownSelf());
}

TEST_F(StreetTest, ChainIsPlacedEndToEndByHalfLengths) {
    Build(kFive, kOneScene);
    Modules::pointRunTerrain = 5;
    Modules::statusGame = StatusGame::menu;
    terrain->ResetTerrain();
    EXPECT_EQ(ChainCodes(), (std::vector<std::string>{"A", "B", "C", "D"}));
    // The saved point is the centre of the first segment. From there 5 + 5 + 10 = 20, then 20 + 10
    // + 15 = 45, then 45 + 15 + 5 = 65.
    EXPECT_EQ(ChainZ(), (std::vector<float>{5, 20, 45, 65}));
    // Codes 0 to 3 are laid, so 4 is the index of the next one to append.
    EXPECT_EQ(terrain->runCodeTerrain, 4);
}

TEST_F(StreetTest, RecyclesAtMostOneSegmentPerFrameAndWrapsTheCodeList) {
    Build(kFive, kOneScene);
    terrain->ResetTerrain();
    // The distance is 100000 × 0.78 × 0.02 = 1560 units, far more than the length of the chain.
    terrain->numEditSpeed = 100000;  // the whole chain passes the hero in one frame
    Step();
    std::vector<float> z = ChainZ();
    ASSERT_EQ(z.size(), 4u);
    int passed = static_cast<int>(std::count_if(z.begin(), z.end(), [](float v) { return v < -100; }));
    EXPECT_EQ(passed, 4) << "every segment is past the hero, yet only the oldest was recycled";
    EXPECT_EQ(ChainCodes(), (std::vector<std::string>{"B", "C", "D", "E"}));
    // With the street at rest, the segments already behind the hero still have to be recycled. The
    // chain goes from B C D E to C D E A, D E A B and E A B C.
    terrain->numEditSpeed = 0;
    Step(3);
    // Each frame recycles one more; past the end of the list the street starts over.
    EXPECT_EQ(ChainCodes(), (std::vector<std::string>{"E", "A", "B", "C"}));
}

TEST_F(StreetTest, SpeedCurveStepsEveryThreeSecondsOnlyInPlayAndClampsAtTheTop) {
    Build(kFive, kOneScene);
    terrain->ResetTerrain();
    // At 0.02 s a frame, 150 frames are the three seconds between steps, and each step adds 0.001
    // to the starting speed of 0.78.
    Step(150);
    EXPECT_NEAR(Modules::speedGame, 0.781f, 1e-5f);
    Modules::statusGame = StatusGame::pause;
    Step(150);
    EXPECT_NEAR(Modules::speedGame, 0.781f, 1e-5f);
    // Pausing keeps the repeating call alive and merely skips the increase, so the curve goes on
    // by itself when play returns.
    EXPECT_TRUE(terrain->isCallPending("UpdateSpeedMap"));
    Modules::statusGame = StatusGame::play;
    // Just below the limit of 1.5, so the next call still adds 0.001 and overshoots to 1.5005. The
    // call after that finds the limit passed, sets exactly 1.5 and stops repeating.
    Modules::speedGame = 1.4995f;
    Step(150);
    EXPECT_NEAR(Modules::speedGame, 1.5005f, 1e-5f) << "the test comes before the step";
    Step(150);
    EXPECT_FLOAT_EQ(Modules::speedGame, 1.5f);
    EXPECT_FALSE(terrain->isCallPending("UpdateSpeedMap"));
}

TEST_F(StreetTest, DistanceScoreGrowsWithStepAndMultiplierAndShowsSevenDigits) {
    Build(kFive, kOneScene);
    auto& hud = rt.create("ScoreText");
    Modules::textScorePlay = &hud.add<engine::UiText>();
    terrain->ResetTerrain();
    Modules::xPointPlayer = 3;
    terrain->numEditSpeed = 100;
    // Fifty frames are one second, short of the first speed step, so the speed is still 0.78 for
    // the whole sum. The result is 234, which is the text expected below.
    Step(50);
    // 100 × 0.78 × 1 × 0.02 per frame, three times over.
    EXPECT_NEAR(Modules::scorePlayer, 50 * 1.56f * 3, 0.05f);
    EXPECT_EQ(Modules::textScorePlay->text, "0000234");
    EXPECT_EQ(TerrainController::FormatScore(1234), "0001234");
    // Padding sets a minimum width; a score of eight digits is shown in full.
    EXPECT_EQ(TerrainController::FormatScore(12345678), "12345678");
    EXPECT_EQ(TerrainController::FormatScore(2.5f), "0000002") << "halves go to the even neighbour";

    float before = Modules::scorePlayer;
    Modules::gameGuide = "YES";
    Step(10);
    EXPECT_FLOAT_EQ(Modules::scorePlayer, before) << "the guided run earns nothing";
}

// The reset lays A B C D, and an ordinary run would append E next. The guided run goes back to A
// and keeps to the first four codes, so E and F never show up.
TEST_F(StreetTest, GuidedRunRepeatsTheFirstCodes) {
    std::vector<SegmentKind> kinds = {{"A", 10}, {"B", 10}, {"C", 10}, {"D", 10}, {"E", 10}, {"F", 10}};
    Build(kinds, {{"A", "B", "C", "D", "E", "F"}, {"A", "B"}});
    Modules::gameGuide = "YES";
    terrain->ResetTerrain();
    terrain->numEditSpeed = 30 / (0.78f * 0.02f);  // 30 units a frame: one segment recycled each frame
    std::vector<std::string> seen;
    for (int i = 0; i < 6; ++i) {
        Step();
        seen.push_back(ChainCodes().back());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"A", "B", "C", "D", "A", "B"}));
}

TEST_F(StreetTest, GameOverPushesTheStreetBackThreeUnitsThenStops) {
    Build(kFive, kOneScene);
    terrain->ResetTerrain();
    float first = terrain->listShowTerrain.front()->position().z;
    Modules::statusGame = StatusGame::over;
    int frames = 0;
    // Twelve frames give exactly 3 units, which is not yet more than 3, so the thirteenth is
    // needed and the push ends at 3.25. The cap of 100 frames keeps a push that never finishes
    // from hanging the test.
    while (!Modules::runGameOverEffect && frames < 100) {
        Step();
        ++frames;
    }
    EXPECT_EQ(frames, 13) << "0.25 a frame until more than 3 units";
    float pushed = terrain->listShowTerrain.front()->position().z;
    EXPECT_NEAR(pushed - first, 3.25f, 1e-4f);
    Step(5);
    EXPECT_FLOAT_EQ(terrain->listShowTerrain.front()->position().z, pushed);
}

TEST_F(StreetTest, ResumePointIsSavedAtGameOverAndRestoredByTheNextRun) {
    engine::MemoryPreferenceStore store;
    engine::services().preferences = &store;
    Build(kFive, kOneScene);
    terrain->ResetTerrain();
    // Gives 25 units a frame at the starting speed of 0.78.
    terrain->numEditSpeed = 25 / (0.78f * 0.02f);
    Step(2);  // A and B recycled, E appended
    ASSERT_EQ(ChainCodes(), (std::vector<std::string>{"C", "D", "E", "A"}));
    float oldestZ = terrain->listShowTerrain.front()->position().z;
    Modules::statusGame = StatusGame::over;
    // Writes the resume point into Modules from the chain as it stands, so the oldest segment must
    // still be at the front when this is called.
    Modules::UpdateIndexRunTerrain();
    EXPECT_EQ(Modules::indexTypeTerrain, 0);
    EXPECT_EQ(Modules::indexRunTerrain, 2) << "code position of the oldest segment";
    EXPECT_FLOAT_EQ(Modules::pointRunTerrain, oldestZ);
    EXPECT_EQ(Modules::listCodeTerrain, "C;D;E;A");

    // In the menu the reset rebuilds the chain from the saved index, position and codes, so the
    // player comes back to the place where the last run ended.
    Modules::statusGame = StatusGame::menu;
    terrain->ResetTerrain();
    EXPECT_EQ(ChainCodes(), (std::vector<std::string>{"C", "D", "E", "A"}));
    EXPECT_FLOAT_EQ(terrain->listShowTerrain.front()->position().z, oldestZ);
    // The store is a local object, so the shared pointer to it must be cleared before the test
    // returns and the store is destroyed.
    engine::services().preferences = nullptr;
}

TEST_F(StreetTest, ResumeFallsBackToTheNearestEarlierMenuSegment) {
    std::vector<SegmentKind> kinds = {{"A", 10}, {"B", 10, false}, {"C", 10, false}, {"D", 10}, {"E", 10}, {"F", 10}};
    Build(kinds, {{"A", "B", "C", "D", "E", "F"}, {"A"}});
    terrain->ResetTerrain();
    terrain->numEditSpeed = 10 / (0.78f * 0.02f);
    Step(3);
    ASSERT_EQ(ChainCodes().front(), "C");
    // The result carries the scene in x, the code index in y and the position in z. Because the
    // search moved back from C to A, the old position no longer fits the first segment and comes
    // back as 0.
    engine::Vec4 p = terrain->GetPointRunTerrain();
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 0) << "B does not support the menu either: back to A";
    EXPECT_EQ(p.z, 0);
    // The list of codes on show began with C, so it cannot be replayed from A and is dropped as
    // well.
    EXPECT_TRUE(terrain->CodeListTerrain().empty());

    // Not an ordinary scene: nothing to resume.
    terrain->indexScenesNow = 1;
    // Scene 1 is running but just scene 0 counts as ordinary, so the search for a menu segment
    // does not apply and the result is all zeros.
    terrain->listIndexScenesNormal = {0};
    EXPECT_EQ(terrain->GetPointRunTerrain(), (engine::Vec4{0, 0, 0, 0}));
}

TEST_F(StreetTest, ResumeWithNoEarlierMenuSegmentKeepsTheSavedPoint) {
    engine::MemoryPreferenceStore store;
    engine::services().preferences = &store;
    std::vector<SegmentKind> kinds = {{"A", 10, false}, {"B", 10, false}, {"C", 10}, {"D", 10}, {"E", 10}};
    Build(kinds, {{"A", "B", "C", "D", "E"}, {"A"}});
    terrain->ResetTerrain();
    terrain->numEditSpeed = 10 / (0.78f * 0.02f);
    Step(2);
    ASSERT_EQ(ChainCodes().front(), "B");
    // The front segment is at index 1 and the top of the list at 0, so a 3 that survives the call
    // shows that nothing was written.
    Modules::indexRunTerrain = 3;
    Modules::UpdateIndexRunTerrain();
    EXPECT_EQ(Modules::indexRunTerrain, 3);
    engine::services().preferences = nullptr;
}

TEST_F(StreetTest, SavedChainReplaysVariantsThenDrawsAgain) {
    // The chance of 0 rules out a random X, so an X in the chain can come only from the saved
    // codes.
    std::vector<SegmentKind> kinds = {{"A", 10, true, {"X"}, 0}, {"B", 10}, {"C", 10}, {"D", 10}, {"X", 10}};
    Build(kinds, {{"A", "B", "C", "D", "A", "B", "C", "D", "X"}, {"A"}});
    // Three saved codes for four slots: the last slot has no entry and is filled in the usual way.
    // The list is emptied after use, so segments appended later are not tied to it.
    Modules::listCodeTerrain = "X;B;Q";
    Modules::statusGame = StatusGame::menu;
    terrain->ResetTerrain();
    // The saved X replaces slot A; Q is no variant of C and leaves C in place.
    EXPECT_EQ(ChainCodes(), (std::vector<std::string>{"X", "B", "C", "D"}));
    EXPECT_TRUE(terrain->listCodeTerrain.empty());
}

// The menu shows the hero on the chain's first segment and the run starts there: a variant drawn for
// that slot must be one the menu may show (the street's three-fence variant stood behind the title).
TEST_F(StreetTest, TheSegmentTheHeroStandsOnTakesOnlyAMenuVariant) {
    // A chance of 100 removes the luck: A, B and C take their variant whenever the rules allow it.
    // X may not stand under the menu and Y may, which is the difference the two resets below bring
    // out.
    std::vector<SegmentKind> kinds = {{"A", 10, true, {"X"}, 100}, {"B", 10, true, {"Y"}, 100},
                                      {"C", 10, true, {"X"}, 100}, {"D", 10}, {"E", 10}, {"F", 10},
                                      {"X", 10, false}, {"Y", 10}};
    Build(kinds, {{"A", "B", "C", "D", "E", "F", "X", "Y"}, {"A"}});
    Modules::statusGame = StatusGame::menu;
    terrain->ResetTerrain();
    EXPECT_EQ(ChainCodes(), (std::vector<std::string>{"A", "Y", "X", "D"})) << "X may not stand first, later it may";
    // Starting at index 1 makes B the first slot, and C, D and E follow it.
    Modules::indexRunTerrain = 1;
    terrain->ResetTerrain();
    EXPECT_EQ(ChainCodes(), (std::vector<std::string>{"Y", "X", "D", "E"})) << "Y may stand first";
}

TEST_F(StreetTest, BonusRoadIsBuiltBackwardsAcceleratedAndTurnedRound) {
    std::vector<SegmentKind> kinds = {{"A", 10}, {"B", 10}, {"C", 10}, {"D", 10}};
    for (int i = 0; i < 7; ++i) kinds.push_back({"R" + std::to_string(i), 10});
    // The last two arguments name the ordinary scenes, 0 and 1, and the bonus scene, 2.
    Build(kinds, {{"A", "B", "C", "D", "A"}, {"A", "B"}, {"R0", "R1", "R2", "R3", "R4", "R5", "R6"}}, {0, 1}, {2});
    terrain->ResetTerrain();
    // An unusual speed, so that its return after the turn can be told from the starting value of
    // 0.78.
    Modules::speedGame = 0.9f;
    Modules::useBonus = true;
    Modules::statusGame = StatusGame::bonusEffect;
    auto& banner = rt.create("PanelTextEffectBonus");
    banner.setShown(false);
    Modules::panelTextEffectBonus = &banner;
    Modules::oldTypeMessage = 2;
    terrain->SetBonusScene();
    EXPECT_EQ(terrain->indexScenesNow, 2);
    EXPECT_EQ(terrain->oldIndexScenesNow, 0);
    EXPECT_EQ(Modules::speedGame, 0);
    // The bonus road is laid from the end of its list, five segments deep, each behind the one
    // before. R1 and R0 are left to be appended while the street runs backwards.
    EXPECT_EQ(ChainCodes(), (std::vector<std::string>{"R6", "R5", "R4", "R3", "R2"}));
    EXPECT_EQ(ChainZ(), (std::vector<float>{0, -10, -20, -30, -40}));

    // 1.5 s of waiting, then 0.75 every 0.25 s: 10.5 after 14 steps.
    Step(74);
    EXPECT_EQ(Modules::speedGame, 0);
    Step(1);
    EXPECT_FLOAT_EQ(Modules::speedGame, 0.75f);
    float score = Modules::scorePlayer;
    float scoreBeforeTurn = score;
    while (!Modules::startBonusRoad && rt.time().time < 30) {
        // The score is read before each step, because the step that makes the turn may already
        // earn points for running forwards. The value kept is the last one from the backward run.
        scoreBeforeTurn = Modules::scorePlayer;
        Step();
    }
    ASSERT_TRUE(Modules::startBonusRoad);
    EXPECT_TRUE(banner.shownSelf()) << "the bonus-road banner announces the turn";
    EXPECT_FLOAT_EQ(scoreBeforeTurn, score) << "no score while running backwards";
    EXPECT_EQ(terrain->runFront, 1);
    EXPECT_FLOAT_EQ(Modules::speedGame, 0.9f);
    EXPECT_FALSE(terrain->isCallPending("UpdateSpeedBack"));
    std::vector<float> z = ChainZ();
    EXPECT_TRUE(std::is_sorted(z.begin(), z.end())) << "the chain runs oldest-first again";

    // Forwards to the end of the bonus list: nothing more is appended and the chain shrinks.
    terrain->numEditSpeed = 10 / (0.9f * 0.02f);
    Step(12);
    EXPECT_LT(terrain->listShowTerrain.size(), 5u);
    EXPECT_GT(Modules::scorePlayer, score);
    Modules::useBonus = false;
    // With the bonus flag cleared, -1 returns to the scene remembered in oldIndexScenesNow instead
    // of drawing a random one, and the chain is four segments long again.
    terrain->SetNewScene(-1);
    EXPECT_EQ(terrain->indexScenesNow, 0) << "back to the scene that ran before the bonus road";
    EXPECT_EQ(terrain->listShowTerrain.size(), 4u);
}

TEST_F(StreetTest, RandomSceneChangePicksAnotherOrdinaryScene) {
    Build(kFive, {{"A", "B", "C", "D", "E"}, {"E", "D", "C", "B", "A"}, {"B", "C", "D", "E", "A"}}, {0, 1, 2});
    terrain->ResetTerrain();
    // With three scenes, a draw that allowed the current one would get through twenty rounds
    // unnoticed only about 3 times in 10,000.
    for (int i = 0; i < 20; ++i) {
        int before = terrain->indexScenesNow;
        terrain->SetNewScene(-1);
        EXPECT_NE(terrain->indexScenesNow, before);
        EXPECT_EQ(terrain->listShowTerrain.size(), 4u);
        EXPECT_EQ(terrain->listShowTerrain.front()->position().z, 0);
    }
}

TEST_F(StreetTest, StoredPointOutsideThePoolStartsAtTheTopOfTheFirstScene) {
    Build(kFive, kOneScene);
    // The pool has two scenes, so index 7 is out of range. The saved code index and position are
    // discarded along with it: the chain starts with A at 0, not with D at 40.
    Modules::indexTypeTerrain = 7;  // an edited or older profile
    Modules::indexRunTerrain = 3;
    Modules::pointRunTerrain = 40;
    Modules::statusGame = StatusGame::menu;
    terrain->ResetTerrain();
    EXPECT_EQ(terrain->indexScenesNow, 0);
    EXPECT_EQ(ChainCodes(), (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(ChainZ().front(), 0);
}

TEST_F(StreetTest, RandomSceneChangeWithOneOrdinarySceneKeepsIt) {
    Build(kFive, kOneScene, {0});
    terrain->ResetTerrain();
    terrain->SetNewScene(-1);  // must not wait forever for another scene
    EXPECT_EQ(terrain->indexScenesNow, 0);
    EXPECT_EQ(terrain->listShowTerrain.size(), 4u);
}
