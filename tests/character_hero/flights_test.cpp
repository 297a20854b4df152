/*
 * Follows the hero through the phases where it leaves the normal run: the balloon, the bonus road
 * and the stop after a race. The phases are ended by clips, timers and shared flags, so the tests
 * wait with framesUntil for each change in turn and check the state at that moment. The frame
 * limits only keep a missing change from hanging the test.
 */
#include "hero_fixture.h"

namespace hero_test {
namespace {

using Flights = HeroTest;

TEST_F(Flights, BalloonRisesStaysAndLandsBackInPlay) {
    street();
    spawnHero();
    ctl->balloonHeight = 12;
    // A stay of 1 s is 50 frames, so the fall begins well within the 100 frames allowed below.
    ctl->timeFlying = 1.0f;
    ctl->RunFunctionItem(TypeItems::balloon, 0, false);
    EXPECT_EQ(Modules::statusGame, StatusGame::flyScene);
    EXPECT_EQ(ctl->mesAniRunNow, TypeAniRun::balloonUp);
    ASSERT_TRUE(framesUntil([&] { return ctl->mesFlyBalloon; }, 100));  // when the rise clip ends
    EXPECT_EQ(ctl->mesAniRunNow, TypeAniRun::balloonDriver);
    ASSERT_TRUE(framesUntil([&] { return ctl->isFlying; }, 200));
    EXPECT_NEAR(pos().y, 12, 1e-3f);
    ASSERT_TRUE(framesUntil([&] { return ctl->checkFalling; }, 100));
    EXPECT_FALSE(ctl->mesFlyBalloon);
    ASSERT_TRUE(framesUntil([&] { return ctl->mesAniRunNow == TypeAniRun::balloonDown; }, 200));
    ASSERT_TRUE(framesUntil([] { return Modules::statusGame == StatusGame::play; }, 100));
    EXPECT_TRUE(ctl->CheckAniRunBasic());
}

TEST_F(Flights, BonusRoadLiftsFallingOffReturnsToTheStreetFromAbove) {
    street();
    spawnHero();
    ctl->UseSkis();
    ctl->RunFunctionItem(TypeItems::magnet, 0, false);
    ctl->RunFunctionItem(TypeItems::roadBonus, 4.0f, false);
    EXPECT_EQ(Modules::statusGame, StatusGame::bonusEffect);
    EXPECT_TRUE(Modules::useBonus);
    EXPECT_FALSE(Modules::useMagnet);  // the bonus road ends every power-up
    EXPECT_FALSE(Modules::useSkis);
    EXPECT_EQ(ctl->typeAniRun, TypeAniRun::runNormal);
    ASSERT_TRUE(framesUntil([&] { return ctl->hideMeshBonus; }, 200));
    EXPECT_EQ(ctl->numberLaneOld, 0);
    EXPECT_FALSE(hero->findChild("Body")->shownSelf());  // hidden while the screen is covered
    frames(10);
    EXPECT_NEAR(pos().y, ctl->jumpBonusHeight, 1e-3f);
    // The bonus road is built: the hero drops onto it, but here there is nothing below.
    rt.findRoot("Ground")->destroy();
    // The hero waits hidden at the bonus height until this flag is set; it then becomes visible
    // and returns to play.
    Modules::startBonusRoad = true;
    ASSERT_TRUE(framesUntil([] { return Modules::statusGame == StatusGame::play; }, 20));
    EXPECT_TRUE(hero->findChild("Body")->shownSelf());
    // No road under it here: it falls below -5 and is brought back to the street.
    ASSERT_TRUE(framesUntil([] { return !Modules::useBonus; }, 300));
    EXPECT_NEAR(pos().x, 0, 1e-4f);
    EXPECT_GT(pos().y, 15);
    EXPECT_TRUE(ctl->checkFalling);
    // Only the ground is put back, because the walls of the street are still there. Without it the
    // hero, returned above 15, would fall past the street again.
    box("Ground", {0, -0.5f, 0}, {30, 1, 400});
    ASSERT_TRUE(framesUntil([&] { return !ctl->checkFalling; }, 300));
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_NEAR(pos().y, 0, 0.3f);
}

TEST_F(Flights, CrashOnTheBonusRoadEndsTheRoadNotTheRun) {
    street();
    spawnHero();
    Modules::useBonus = true;
    // A front hit on the street plays dieFront and ends the run; on the bonus road the same call
    // plays dieBack and goes to bonusEffect.
    ctl->ColliderWithBarrier(TypeFalling::front);
    EXPECT_EQ(Modules::statusGame, StatusGame::bonusEffect);
    EXPECT_EQ(ctl->mesAniRunNow, TypeAniRun::dieBack);
    ASSERT_TRUE(framesUntil([] { return Modules::statusGame == StatusGame::play; }, 50));
    EXPECT_FALSE(Modules::useBonus);
}

TEST_F(Flights, StopAtTheEndOfARaceFreezesTheHero) {
    street();
    spawnHero();
    ctl->MoveRight(false);
    // Three frames leave the lane change unfinished, so an unchanged x afterwards shows that the
    // stop cut the movement off.
    frames(3);
    ctl->SetStopGame();
    EXPECT_EQ(Modules::statusGame, StatusGame::stop);
    EXPECT_EQ(ctl->mesAniRunNow, TypeAniRun::idleMenu);
    float x = pos().x;
    frames(20);
    EXPECT_FLOAT_EQ(pos().x, x);
    ctl->ColliderWithBarrier(TypeFalling::front);  // nothing in stop
    EXPECT_EQ(Modules::statusGame, StatusGame::stop);
}

}  // namespace
}  // namespace hero_test
