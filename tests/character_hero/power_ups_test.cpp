/*
 * Starts power-ups through RunFunctionItem and UseSkis, then checks the flags and speeds in
 * Modules, the hero's run family and the models hung on its bones. Timed items last as long as
 * their panel, so tests shorten the durations in Modules before the pickup and then step frames
 * until the flag drops. Flights replace one another and hide the hoverboard while they last. One
 * frame counts as 0.02 s in the time limits.
 */
#include "hero_fixture.h"

#include "flow/page_main_game.h"

namespace hero_test {
namespace {

using PowerUps = HeroTest;

// Counts the descendants with this name at any depth; the root itself is not counted. Finding a
// model by name gives one object and would not reveal a second copy, so the tests for repeated
// pickups count instead.
int CountNamed(SceneObject* root, const std::string& name) {
    int n = 0;
    for (SceneObject* ch : root->children()) n += (ch->name() == name) + CountNamed(ch, name);
    return n;
}

TEST_F(PowerUps, MagnetStartsChangesTheFamilyAndEndsWithItsPanel) {
    street();
    spawnHero();
    // The duration is set before the pickup and kept short, so the panel runs out within the 120
    // frames, or 2.4 s, allowed below.
    Modules::timeUseMagnet = {1, 1};
    ctl->RunFunctionItem(TypeItems::magnet, 0, false);
    EXPECT_TRUE(Modules::useMagnet);
    EXPECT_EQ(ctl->typeAniRun, TypeAniRun::runMagnet);
    EXPECT_EQ(ctl->mesAniRunNow, TypeAniRun::runMagnet);
    ASSERT_NE(model("Magnet"), nullptr);
    EXPECT_EQ(model("Magnet")->parent()->name(), "HandR");
    // The flag changes during the call, but the attractors are checked after two more frames, here
    // and again at the end.
    frames(2);
    EXPECT_TRUE(Modules::GetChildGameObject(hero, "MagnetAttractor")->shownSelf());
    EXPECT_FALSE(Modules::GetChildGameObject(hero, "SneakerAttractor")->shownSelf());
    ctl->RunFunctionItem(TypeItems::magnet, 0, false);  // a second one only restarts the timer
    EXPECT_EQ(CountNamed(hero, "Magnet"), 1);
    EXPECT_EQ(panelsOf(TypeItems::magnet), 1);
    ASSERT_TRUE(framesUntil([] { return !Modules::useMagnet; }, 120));
    EXPECT_EQ(model("Magnet"), nullptr);
    EXPECT_EQ(ctl->typeAniRun, TypeAniRun::runNormal);
    frames(2);
    EXPECT_FALSE(Modules::GetChildGameObject(hero, "MagnetAttractor")->shownSelf());
}

TEST_F(PowerUps, SneakersWearShoesAndJumpHigher) {
    street();
    spawnHero();
    Modules::timeUsePower = {1, 1};
    ctl->RunFunctionItem(TypeItems::sneaker, 0, false);
    // The sneakers are two models, one on each foot bone, and both have to go when the flag drops.
    ASSERT_NE(model("ShoeLeft"), nullptr);
    EXPECT_EQ(model("ShoeLeft")->parent()->name(), "FootL");
    EXPECT_EQ(model("ShoeRight")->parent()->name(), "FootR");
    EXPECT_EQ(ctl->typeAniRun, TypeAniRun::runNormal);  // sneakers keep the run family
    ASSERT_TRUE(framesUntil([] { return !Modules::usePower; }, 120));
    EXPECT_EQ(model("ShoeLeft"), nullptr);
    EXPECT_EQ(model("ShoeRight"), nullptr);
}

// The bonus is taken back as an amount, not by halving. From 3 the multiplier adds 3 and gives 6,
// and a second pickup adds nothing. The booster makes it 7, and the end of the multiplier removes
// its 3 and leaves 4. Halving 7 would lose part of the booster.
TEST_F(PowerUps, MultiplierDoublesOnceAndTakesBackExactlyWhatItAdded) {
    street();
    spawnHero();
    Modules::timeUseXPoint = {1, 1};
    Modules::xPointPlayer = 3;
    ctl->RunFunctionItem(TypeItems::xpoint, 0, false);
    EXPECT_EQ(Modules::xPointPlayer, 6);
    ctl->RunFunctionItem(TypeItems::xpoint, 0, false);
    EXPECT_EQ(Modules::xPointPlayer, 6);
    ctl->RunFunctionItem(TypeItems::scoreBooster, 0, true);  // from the in-run button: +1 now
    EXPECT_EQ(Modules::xPointPlayer, 7);
    ASSERT_TRUE(framesUntil([] { return !Modules::useXPoint; }, 120));
    EXPECT_EQ(Modules::xPointPlayer, 4);
}

TEST_F(PowerUps, JetpackFliesInThePickupsLaneUntilItsPanelIsGone) {
    street();
    spawnHero();
    Modules::timeUseRocket = {3, 3};
    Modules::distanceEnemy = 1;
    // The pickup's x is snapped to the nearest lane: -4.6 becomes lane -1 at x = -5, and the hero
    // is there as soon as the call returns.
    ctl->RunFunctionItem(TypeItems::jetpack, -4.6f, false);
    EXPECT_NEAR(pos().x, -5.0f, 1e-4f);
    EXPECT_EQ(ctl->numberLaneOld, -1);
    // The flight undoes the stumble set up above, moving the distance from 1 back to 2.
    EXPECT_EQ(Modules::distanceEnemy, 2);
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, Modules::speedAddUseRocket);
    EXPECT_EQ(ctl->typeAniRun, TypeAniRun::runRocket);
    ASSERT_NE(model("Rocket"), nullptr);
    EXPECT_EQ(model("Rocket")->parent()->name(), "Back");
    // The body is kinematic during the flight, so forces and gravity do not move it and the height
    // comes from the flight itself.
    EXPECT_TRUE(body().isKinematic());
    ASSERT_TRUE(framesUntil([&] { return pos().y >= 20 - 1e-4f; }, 200));
    frames(40);
    EXPECT_NEAR(pos().y, 20, 1e-3f);  // holds while the panel lasts
    EXPECT_TRUE(Modules::useRocket);
    // The end has two stages. The panel goes first while the flight flag stays up, then the flag
    // must drop within 15 frames, or 0.3 s. The model, speed and run family are checked after that
    // second stage.
    ASSERT_TRUE(framesUntil([&] { return panelsOf(TypeItems::jetpack) == 0; }, 200));
    EXPECT_TRUE(Modules::useRocket);  // the hold at the top still runs
    ASSERT_TRUE(framesUntil([] { return !Modules::useRocket; }, 15));
    EXPECT_EQ(model("Rocket"), nullptr);
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 1.0f);
    EXPECT_EQ(ctl->mesAniRunNow, TypeAniRun::fallRocket);
    EXPECT_EQ(ctl->typeAniRun, TypeAniRun::runNormal);
    ASSERT_TRUE(framesUntil([&] { return ctl->statusHero == StatusHero::run && ctl->doneJumpHero; }, 200));
    frames(10);  // the fast landing sinks in a little before the contact pushes it out
    EXPECT_NEAR(pos().y, 0, 0.05f);
    EXPECT_TRUE(ctl->CheckAniRunBasic());
}

TEST_F(PowerUps, TrampolineHoversTwoSecondsAndAFifthThenFalls) {
    street();
    spawnHero();
    ctl->RunFunctionItem(TypeItems::trampoline, 1.4f, false);
    // An x of 1.4 is nearer to the lane at 0 than to the one at 5, so the hero stays in the
    // middle.
    EXPECT_EQ(ctl->numberLaneOld, 0);
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, Modules::speedAddUseRocket * 0.75f);
    EXPECT_EQ(panelsOf(TypeItems::trampoline), 0);  // the jump itself is the power-up
    ASSERT_TRUE(framesUntil([&] { return pos().y >= 20 - 1e-4f; }, 200));
    int held = 0;
    // Counts the frames from reaching the top until the flag drops: 2.2 s is 110 frames, and the
    // tolerance allows 3 either way. The bound of 300 ends the loop if the flight never does.
    while (Modules::useJumper && held < 300) {
        frames(1);
        ++held;
    }
    EXPECT_NEAR(held * 0.02f, 2.2f, 0.06f);
    // Read on the frame the flight ends, when the hero has just been given its downward speed.
    EXPECT_NEAR(body().velocity().y, -7 * Modules::speedGame * ctl->numSpeedAct, 0.3f);
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 1.0f);
}

// Chains jetpack, hoverbike and trampoline without letting any of them run out. Each new flight
// has to clear the flag and model of the one before and set its own run family.
TEST_F(PowerUps, FlightsAreExclusive) {
    street();
    spawnHero();
    ctl->UseSkis();
    frames(5);
    ctl->RunFunctionItem(TypeItems::jetpack, 0, false);
    // The board is hidden, not removed: its model can still be found, and the same power-up goes
    // on after the flights.
    EXPECT_FALSE(model("Skis")->shownSelf());  // the board hides during flights
    frames(3);
    ctl->RunFunctionItem(TypeItems::hoverbike, 0, false);
    EXPECT_FALSE(Modules::useRocket);
    EXPECT_TRUE(Modules::useCable);
    EXPECT_EQ(model("Rocket"), nullptr);
    ASSERT_NE(model("Cable"), nullptr);
    EXPECT_EQ(ctl->typeAniRun, TypeAniRun::runCable);
    // The replaced jetpack's flag and model are gone at once, but its panel is given 20 frames to
    // close.
    frames(20);
    EXPECT_EQ(panelsOf(TypeItems::jetpack), 0);
    ctl->RunFunctionItem(TypeItems::trampoline, 0, false);
    EXPECT_FALSE(Modules::useCable);
    EXPECT_TRUE(Modules::useJumper);
    EXPECT_EQ(model("Cable"), nullptr);
    EXPECT_EQ(ctl->typeAniRun, TypeAniRun::runJumper);
    // The speed is exactly the trampoline's own factor, with nothing left over from the two
    // flights before it.
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, Modules::speedAddUseRocket * 0.75f);
    ctl->MoveUp(true);  // no jump during a flight: queued
    EXPECT_EQ(ctl->addMoreMove, 3);
    ASSERT_TRUE(framesUntil([] { return !Modules::useJumper; }, 400));
    EXPECT_EQ(ctl->typeAniRun, TypeAniRun::runSkis);  // the board comes back after the flight
    // Waits for both the finished jump and the run status, since the fall after the flight has to
    // end before the board is checked.
    ASSERT_TRUE(framesUntil([&] { return ctl->doneJumpHero && ctl->statusHero == StatusHero::run; }, 200));
    frames(2);
    EXPECT_TRUE(model("Skis")->shownSelf());
}

TEST_F(PowerUps, HoverboardFromTheStock) {
    street();
    spawnHero();
    Modules::totalSkis = 2;
    ctl->UseSkis();
    EXPECT_TRUE(Modules::useSkis);
    EXPECT_EQ(Modules::totalSkis, 1);
    EXPECT_EQ(ctl->typeAniRun, TypeAniRun::runSkis);
    EXPECT_EQ(ctl->mesAniRunNow, TypeAniRun::callSkis);
    ASSERT_NE(model("Skis"), nullptr);
    EXPECT_EQ(model("Skis")->parent()->name(), "BoardBone");
    // The clip for calling the board plays first and gives way to the riding clip without further
    // input.
    ASSERT_TRUE(framesUntil([&] { return ctl->mesAniRunNow == TypeAniRun::runSkis; }, 100));
    // A second call must neither take a board from the stock nor hang another model on the hero.
    ctl->UseSkis();  // already on a board
    EXPECT_EQ(Modules::totalSkis, 1);
    EXPECT_EQ(CountNamed(hero, "Skis"), 1);
}

// Step 4 of the guide is completed by taking the hoverboard. Without head starts the guide ends
// and the challenge panel follows; with one owned it stays on at step 5 and the hoverbike button
// is unlocked. Both cases rebuild the scene, because the panels and the globals change during the
// run.
TEST_F(PowerUps, HoverboardAtTheLastGuideStepEndsTheGuideAndShowsTheChallengeForTwoSeconds) {
    struct Case {
        const char* name;
        int headStarts;
        const char* guideAfter;  // with head starts the guide goes on to the hoverbike
    } cases[] = {{"no head starts", 0, "NO"}, {"head starts owned", 1, "YES"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetRunState();
        street();
        SceneObject& guide = rt.create("PanelGameGuide");
        SceneObject& challenge = rt.create("PanelChallenge");
        challenge.setShown(false);
        // The main page, hidden so it runs nothing of its own; it publishes its handles at creation.
        SceneObject& game = rt.create("MainGame");
        SceneObject& camContent = rt.create("CamContent", &game);
        camContent.setShown(false);
        // The fields are filled in the callback because the page hands them on when it is created.
        // The handles read from Modules are passed back in, so the page publishes the same objects
        // that the scene already uses.
        camContent.addWith<PageMainGame>([&](PageMainGame& p) {
            p.containMainGame = &game;
            p.containMesItems = Modules::containMesItems;
            p.panelShowEatItemsLeft = Modules::panelShowEatItemsLeft;
            p.panelShowEatItemsRight = Modules::panelShowEatItemsRight;
            p.mesSaveMeBox = Modules::mesSaveMeBox;
            p.panelGameGuide = &guide;
            p.panelChallenge = &challenge;
        });
        content::PublishPowerUpModels(models);
        spawnHero();
        Modules::gameGuide = "YES";
        Modules::stepGuide = 4;
        Modules::totalHeadStart = c.headStarts;
        Modules::allowUseHoverbike = false;
        Modules::dataChallengeUse = "1;GO";
        ctl->UseSkis();
        EXPECT_TRUE(Modules::useSkis);
        EXPECT_EQ(Modules::stepGuide, 5);
        EXPECT_EQ(Modules::gameGuide, c.guideAfter);
        EXPECT_EQ(Modules::allowUseHoverbike, c.headStarts > 0);
        // 52 frames are 1.04 s, just past the 1 s delay before the challenge panel. Another 100
        // frames bring the total to 3.04 s, just past the 2 s it is shown.
        frames(52);
        EXPECT_EQ(guide.shownSelf(), c.headStarts > 0);
        if (c.headStarts == 0) {
            EXPECT_TRUE(challenge.shownSelf());  // 1 s after the guide ended
            frames(100);
            EXPECT_FALSE(challenge.shownSelf());  // and 2 s later the main page hides it again
        }
        clearScene();
    }
}

TEST_F(PowerUps, HoverboardIsRefusedWithoutStockInFlightOrOnTheBonusRoad) {
    street();
    spawnHero();
    struct Case {
        const char* name;
        int stock;
        bool* flag;
    } cases[] = {{"no stock", 0, nullptr}, {"jetpack", 3, &Modules::useRocket}, {"bonus road", 3, &Modules::useBonus}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The two flag cases have boards in stock, so only the flag can explain the refusal. The
        // stock must stay as it was, as a refused call may not cost a board.
        Modules::totalSkis = c.stock;
        if (c.flag) *c.flag = true;
        ctl->UseSkis();
        EXPECT_FALSE(Modules::useSkis);
        EXPECT_EQ(Modules::totalSkis, c.stock);
        if (c.flag) *c.flag = false;
    }
}

TEST_F(PowerUps, CountersAndStockPickups) {
    street();
    spawnHero();
    // Starting at the maximum shows the cap: the head start pickup below leaves the count where it
    // is.
    Modules::totalHeadStart = Modules::maxHeadstart;
    ctl->RunFunctionItem(TypeItems::coin, 0, false);
    ctl->RunFunctionItem(TypeItems::key, 0, false);
    ctl->RunFunctionItem(TypeItems::headStart, 0, false);
    ctl->RunFunctionItem(TypeItems::mysteryBox, 0, false);
    ctl->RunFunctionItem(TypeItems::boxBonus, 0, false);  // outside the bonus road: nothing
    EXPECT_EQ(Modules::coinPlayer, 1);
    EXPECT_EQ(Modules::totalKey, 11);
    EXPECT_EQ(Modules::totalHeadStart, Modules::maxHeadstart);
    EXPECT_EQ(Modules::totalMysteryBox, 1);
    // The bonus box would show here if it had changed the game's status outside the bonus road.
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

TEST_F(PowerUps, ChallengeLettersCountOnlyInOrder) {
    street();
    spawnHero();
    Modules::listTextRequire = {"Z", "O", "R"};
    Modules::listTextColect.clear();
    Modules::dataChallengeUse = "running";
    // The letter and its place are handed over in these two fields, since RunFunctionItem takes
    // only the item type. They must be set before each call. O belongs at index 1 while nothing
    // has been collected yet, so it is ignored; Z at index 0 is the next one due and counts.
    ctl->valueChallenge = "O";
    ctl->indexChallenge = 1;
    ctl->RunFunctionItem(TypeItems::challenge, 0, false);
    EXPECT_TRUE(Modules::listTextColect.empty());
    ctl->valueChallenge = "Z";
    ctl->indexChallenge = 0;
    ctl->RunFunctionItem(TypeItems::challenge, 0, false);
    EXPECT_EQ(Modules::listTextColect, (std::vector<std::string>{"Z"}));
    Modules::listTextRequire.clear();
    Modules::listTextColect.clear();
    Modules::dataChallengeUse.clear();
}

TEST_F(PowerUps, RevivalCleanUpRemovesEveryModel) {
    street();
    spawnHero();
    ctl->UseSkis();
    ctl->RunFunctionItem(TypeItems::sneaker, 0, false);
    ctl->RunFunctionItem(TypeItems::magnet, 0, false);
    ctl->RunFunctionItem(TypeItems::xpoint, 0, false);
    // Ends the items at once, without waiting for their panels. The multiplier has to take back
    // its doubling here too, so the value returns to 1.
    ctl->ResetItemUse();
    for (const char* name : {"Skis", "ShoeLeft", "ShoeRight", "Magnet"}) EXPECT_EQ(model(name), nullptr) << name;
    EXPECT_EQ(Modules::xPointPlayer, 1);
}

}  // namespace
}  // namespace hero_test
