/*
 * Slides pickups along the street into the hero and checks what the trigger contact does, without
 * calling the item functions directly. The hero stays near z = 0 while driveStreet brings the
 * objects closer, so the step times the frame count must exceed the pickup's starting z. At 0.3 a
 * frame, 40 frames cover 12 units and carry a coin from z = 10 past the hero.
 */
#include "hero_fixture.h"

#include "platform/physics/sphere_collider.h"
#include "world/item_information.h"
#include "world/move_to_magnet.h"

namespace hero_test {
namespace {

using Triggers = HeroTest;

// A pickup trigger with a visible child, as the street holds them.
SceneObject& Pickup(HeroTest& t, TypeItems type, Vec3 at) {
    SceneObject& o = t.rt.create("Pickup");
    o.setPosition(at);
    // A trigger reports the contact without blocking the hero, so a pickup does not act as an
    // obstacle.
    o.addWith<SphereCollider>([](SphereCollider& s) {
        s.setRadius(0.5f);
        s.setTrigger(true);
    });
    o.addWith<ItemInformation>([type](ItemInformation& i) { i.typeItem = type; });
    // This is child 0, which the hero's pickup rule looks at: while it is hidden, the coin counts
    // as not yet revealed.
    t.rt.create("Visual", &o);
    return o;
}

TEST_F(Triggers, CoinTouchedIsCountedAndHidden) {
    street();
    spawnHero();
    SceneObject& coin = Pickup(*this, TypeItems::coin, {0, 1, 10});
    driveStreet({&coin}, 0.3f, 40);
    EXPECT_EQ(Modules::coinPlayer, 1);
    EXPECT_FALSE(coin.shownSelf());
}

TEST_F(Triggers, CoinAlreadyPulledOrNotYetRevealedDoesNotCount) {
    street();
    spawnHero();
    SceneObject& pulled = Pickup(*this, TypeItems::coin, {0, 1, 10});
    // The component alone marks the coin as already pulled by the magnet, so touching it must not
    // count it a second time.
    pulled.add<MoveToMagnet>();
    SceneObject& unrevealed = Pickup(*this, TypeItems::coin, {0, 1, 14});
    unrevealed.child(0)->setShown(false);
    // Detached from the street, the pulled coin does not move with it; carry both along by hand.
    driveStreet({&pulled, &unrevealed}, 0.3f, 60);
    EXPECT_EQ(Modules::coinPlayer, 0);
}

TEST_F(Triggers, TunnelZonesSwitchTheHoverbikeButtonAndStayInPlace) {
    street();
    spawnHero();
    SceneObject& start = Pickup(*this, TypeItems::startTunner, {0, 1, 6});
    bool locked = false;
    for (int i = 0; i < 30; ++i) {
        driveStreet({&start}, 0.3f, 1);
        // Sampled on each frame, because the regular ceiling test finds open sky here and can
        // unlock the button again before the loop ends.
        locked = locked || !Modules::allowUseHoverbike;
    }
    EXPECT_TRUE(locked);
    EXPECT_TRUE(start.shownSelf());
    Modules::allowUseHoverbike = false;
    SceneObject& end = Pickup(*this, TypeItems::endTunner, {0, 1, 6});
    driveStreet({&end}, 0.3f, 30);
    EXPECT_TRUE(Modules::allowUseHoverbike);
}

TEST_F(Triggers, TrampolinePickupLaunchesFromItsLane) {
    street();
    spawnHero();
    SceneObject& pad = Pickup(*this, TypeItems::trampoline, {0.4f, 1, 8});
    driveStreet({&pad}, 0.3f, 30);
    EXPECT_TRUE(Modules::useJumper);
    EXPECT_TRUE(pad.shownSelf());  // the pad stays on the street
    EXPECT_EQ(ctl->typeAniRun, TypeAniRun::runJumper);
}

TEST_F(Triggers, BalloonPickupIsCarriedByTheHeroWithoutJoiningItsVolume) {
    street();
    spawnHero();
    SceneObject& balloon = Pickup(*this, TypeItems::balloon, {0.6f, 1, 8});
    driveStreet({&balloon}, 0.3f, 40);
    EXPECT_EQ(Modules::statusGame, StatusGame::flyScene);
    EXPECT_FALSE(balloon.shownSelf());
    SceneObject* carried = ctl->myHotAirBalloon.get();
    ASSERT_NE(carried, nullptr);
    EXPECT_EQ(carried->parent(), hero);
    // With its collider off, the balloon hanging under the hero adds nothing to the hero's volume.
    EXPECT_FALSE(carried->get<Collider>()->enabled());
    // The pickup's x of 0.6 is snapped to the nearest lane, 0.
    EXPECT_EQ(ctl->numberLaneOld, 0);  // the flight starts in the pickup's lane
    EXPECT_NEAR(pos().x, 0.0f, 1e-4f);
    float y = pos().y;
    frames(120);
    EXPECT_GT(pos().y, y + 5);  // rising with the balloon
}

TEST_F(Triggers, PickupsAreIgnoredOutsidePlay) {
    street();
    spawnHero();
    Modules::statusGame = StatusGame::over;
    SceneObject& coin = Pickup(*this, TypeItems::coin, {0, 1, 6});
    // 30 frames move the coin 9 units from z = 6, so it does pass the hero. It is neither counted
    // nor hidden because the run is over.
    driveStreet({&coin}, 0.3f, 30);
    EXPECT_EQ(Modules::coinPlayer, 0);
    EXPECT_TRUE(coin.shownSelf());
}

TEST_F(Triggers, CeilingAboveLocksTheHoverbikeOpenSkyUnlocksIt) {
    street();
    spawnHero();
    SceneObject& roof = box("Roof", {0, 12, 0}, {30, 1, 30}, "QTV-Barrier");
    // 30 frames are 0.6 s, enough for at least one run of the test after each change of the scene.
    frames(30);  // the test runs every 0.5 s
    EXPECT_FALSE(Modules::allowUseHoverbike);
    roof.destroy();
    frames(30);
    EXPECT_TRUE(Modules::allowUseHoverbike);
    // Same size and place as the roof, so the layer is the only difference.
    box("Sign", {0, 12, 0}, {30, 1, 30}, "Default");
    frames(30);
    EXPECT_TRUE(Modules::allowUseHoverbike);  // a sign on the default layer is no ceiling
}

}  // namespace
}  // namespace hero_test
