/*
 * Checks how the hero classifies a contact and what follows from it: a crash, a stumble, a landing
 * or a ride along a wall. Most tests drive a barrier at the hero with driveUntilTouch, which
 * returns the hero's own classification, and then read the shared game status and distanceEnemy.
 * That distance is 2 when the chaser is far, 1 after a stumble and 0 when the hero is caught.
 * Delays are checked by counting frames of 0.02 s, so 50 frames are one second.
 */
#include "hero_fixture.h"
#include "online/network_magnager.h"
#include "room_recorder.h"

namespace hero_test {
namespace {

using Contacts = HeroTest;

// A barrier 30 ahead in `lane`, driven at the hero at 15 units per second.
SceneObject& Oncoming(HeroTest& t, int lane, TypeBarrier type, Vec3 size = {3, 3, 2},
                      TypeFalling falling = TypeFalling::front) {
    // The centre is raised by half the height so that the barrier stands on the ground, and lanes
    // are 5 apart. At 0.3 per frame the 30 units take about 100 frames, well inside the default
    // limit of 160.
    return t.barrier("Barrier", {lane * 5.0f, size.y / 2, 30}, size, type, falling);
}

TEST_F(Contacts, FrontHitOnABarrierCrashesAndOpensSaveMeAfterItsDelay) {
    street();
    spawnHero();
    SceneObject& b = Oncoming(*this, 0, TypeBarrier::normal);
    EXPECT_EQ(driveUntilTouch(b), TypeCollider::front);
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    EXPECT_FALSE(Modules::mesSaveMeBox->shownSelf());
    frames(52);
    EXPECT_EQ(ctl->statusHero, StatusHero::fallA);
    EXPECT_EQ(ctl->mesAniRunNow, TypeAniRun::dieFront);
    EXPECT_FALSE(ctl->isCallPending("CheckCeintBlock"));  // every pending call of the run cancelled
    EXPECT_TRUE(Modules::mesSaveMeBox->shownSelf());  // 1 s after the crash
}

TEST_F(Contacts, CrashInARaceCancelsTheRoomInsteadOfOfferingSaveMe) {
    street();
    spawnHero();
    RoomRecorder room;
    rt.create("NetworkManager").add<NetworkMagnager>();
    Modules::startViewOnline = true;
    ctl->ColliderWithBarrier(TypeFalling::front);
    // 1.2 s, past the 1 s after which a front crash would otherwise have opened the save-me box.
    frames(60);
    EXPECT_FALSE(Modules::mesSaveMeBox->shownSelf());
    EXPECT_EQ(room.leaves, 1) << "the crash leaves the race's room";
}

// One row per kind of crash; saveMeDelay is in seconds and is multiplied by 50 to get frames.
struct FallCase {
    TypeFalling falling;
    StatusHero status;
    TypeAniRun clip;
    float saveMeDelay;
};

TEST_F(Contacts, EachCrashKindPlaysItsClipAndWaitsItsTimeBeforeSaveMe) {
    const FallCase cases[] = {{TypeFalling::front, StatusHero::fallA, TypeAniRun::dieFront, 1},
                              {TypeFalling::back, StatusHero::fallA, TypeAniRun::dieBack, 1},
                              {TypeFalling::backScene, StatusHero::fallB, TypeAniRun::dieBackScene, 2},
                              {TypeFalling::policeCatch, StatusHero::fallC, TypeAniRun::dieCatch, 3}};
    street();
    spawnHero();
    for (const FallCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.falling));
        Modules::statusGame = StatusGame::play;
        // The box is still open from the previous row and would spoil the check that it stays
        // hidden until the delay is over.
        Modules::mesSaveMeBox->setShown(false);
        ctl->ReStart();
        frames(2);
        ctl->ColliderWithBarrier(c.falling);
        EXPECT_EQ(ctl->statusHero, c.status);
        EXPECT_EQ(ctl->mesAniRunNow, c.clip);
        // Brackets the delay: for 1 s the box must still be hidden after 47 frames and shown after
        // 52; for 3 s the frames are 147 and 152.
        frames(static_cast<int>(c.saveMeDelay * 50) - 3);
        EXPECT_FALSE(Modules::mesSaveMeBox->shownSelf());
        frames(5);
        EXPECT_TRUE(Modules::mesSaveMeBox->shownSelf());
        if (c.falling == TypeFalling::policeCatch) {
            EXPECT_EQ(Modules::distanceEnemy, 0);
        }
    }
}

TEST_F(Contacts, SideContactBumpsBackAndStumbles) {
    street();
    spawnHero();
    // A long block in the right lane that the hero steers into from the side.
    SceneObject& b = barrier("Block", {5, 1.5f, 0}, {3, 3, 20}, TypeBarrier::normal);
    ctl->MoveRight(false);
    // The step is 0 because the block stays where it is and the hero moves into it. The block
    // spans x from 3.5 to 6.5, so the contact comes on the way to lane 1, and the bump brings the
    // hero back to x 0.
    EXPECT_EQ(driveUntilTouch(b, 0, 60), TypeCollider::right);
    frames(60);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_NEAR(pos().x, 0.0f, 1e-3f);
    EXPECT_EQ(ctl->numberLaneOld, 0);
    EXPECT_EQ(Modules::distanceEnemy, 1);
    // The chaser needs timeFarEnemy, 5 s here, to drop back, and only about 1.2 s have passed
    // since the bump.
    EXPECT_TRUE(ctl->isCallPending("UpdateFarEnemy"));
}

TEST_F(Contacts, SideContactWithABarrierInTheLaneLeftIsAFrontCrash) {
    street();
    spawnHero();
    ctl->MoveRight(false);
    frames(40);
    // The hero dodges left too late: the barrier of the lane it leaves catches it on the side.
    SceneObject& b = Oncoming(*this, 1, TypeBarrier::normal, {3, 3, 2});
    // 92 frames of 0.3 bring the barrier from z 30 to 2.4, with its near face at 1.4, so the hero
    // is still beside its lane when the dodge begins.
    driveStreet({&b}, 0.3f, 92);
    ctl->MoveLeft(false);
    // Geometrically this is a side contact, but it counts as front because the barrier stands in
    // the lane the hero is leaving.
    EXPECT_EQ(driveUntilTouch(b), TypeCollider::front);
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
}

// One row per barrier kind, with the contact the hero should see and the state it should leave
// behind. The starting distance is 2, so a 1 means that the hero stumbled.
struct TypeCase {
    const char* name;
    TypeBarrier type;
    Vec3 size;
    StatusGame after;
    TypeCollider seen;
    int distanceEnemy;
};

TEST_F(Contacts, BarrierKindsDecideTheOutcome) {
    const TypeCase cases[] = {
        {"slow-down barrier only stumbles", TypeBarrier::slowSpeed, {3, 3, 2}, StatusGame::play, TypeCollider::slower, 1},
        {"never-fall barrier in the lane is ground", TypeBarrier::neverFall, {3, 1, 2}, StatusGame::play,
         TypeCollider::bottom, 2},
        {"the same low barrier of the normal kind crashes", TypeBarrier::normal, {3, 1, 2}, StatusGame::over,
         TypeCollider::front, 2},
        {"always-fall barrier crashes", TypeBarrier::alwaysFall, {3, 3, 2}, StatusGame::over, TypeCollider::front, 2},
    };
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A previous row may have ended the run or brought the chaser closer, so shared state is
        // reset before the new hero starts.
        ResetRunState();
        street();
        spawnHero();
        SceneObject& b = Oncoming(*this, 0, c.type, c.size);
        EXPECT_EQ(driveUntilTouch(b), c.seen);
        EXPECT_EQ(Modules::statusGame, c.after);
        EXPECT_EQ(Modules::distanceEnemy, c.distanceEnemy);
        clearScene();
    }
}

// Coming down on the roof of a tall barrier is a landing; only feet well below its top are a crash.
TEST_F(Contacts, LandingOnTheRoofOfATallBarrierIsALanding) {
    street();
    spawnHero();
    // The roof is at 1.5 + 1.5 = 3, so the feet start 1.2 above it and the hero falls onto it.
    hero->setPosition({0, 4.2f, 0});
    SceneObject& b = barrier("Tall", {0, 1.5f, 0}, {3, 3, 6}, TypeBarrier::normal);
    auto& watch = hero->add<ContactWatch>();
    watch.target = &b;
    ASSERT_TRUE(framesUntil([&] { return watch.touched; }, 120));
    EXPECT_EQ(watch.seen, TypeCollider::bottom);
    frames(10);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_NEAR(pos().y, 3.0f, 0.3f) << "standing on the roof";
}

TEST_F(Contacts, WallFlagTurnsAFrontHitIntoASideBump) {
    street();
    spawnHero();
    SceneObject& b = Oncoming(*this, 0, TypeBarrier::normal);
    // The same barrier without the flag is a crash, so the flag alone turns the contact into a
    // stumble.
    b.get<BarrierInformation>()->isWallLeft = true;
    EXPECT_EQ(driveUntilTouch(b), TypeCollider::left);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(Modules::distanceEnemy, 1);
}

TEST_F(Contacts, BoardAbsorbsAFrontCrashAndClearsTheWay) {
    street();
    spawnHero();
    ctl->UseSkis();
    ASSERT_TRUE(Modules::useSkis);
    SceneObject& b = Oncoming(*this, 0, TypeBarrier::normal);
    // What gets cleared is the object named here, so the barrier names itself to be hidden after
    // the hit.
    b.get<BarrierInformation>()->parentBarrier = &b;
    EXPECT_EQ(driveUntilTouch(b), TypeCollider::front);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_FALSE(b.shownSelf());  // cleared around the hero
    // The board takes the whole hit: unlike a stumble, it does not bring the chaser closer.
    EXPECT_EQ(Modules::distanceEnemy, 2);
    frames(30);  // the board's timer panel closes and ends it
    EXPECT_FALSE(Modules::useSkis);
    EXPECT_EQ(model("Skis"), nullptr);
    EXPECT_EQ(ctl->typeAniRun, TypeAniRun::runNormal);
}

TEST_F(Contacts, BoardRidesAWallThatSupportsIt) {
    street();
    spawnHero();
    ctl->UseSkis();
    frames(40);
    SceneObject& b = Oncoming(*this, 0, TypeBarrier::normal);
    auto* info = b.get<BarrierInformation>();
    info->isWallLeft = true;
    info->supportSkis = true;
    // Without supportSkis a wall only bumps the hero; with it the contact starts a wall ride and a
    // jump, and the board is kept.
    EXPECT_EQ(driveUntilTouch(b), TypeCollider::left);
    EXPECT_EQ(ctl->handleJumpSkisWall, 1);
    EXPECT_EQ(ctl->mesAniRunNow, TypeAniRun::wallLeftSkis);
    EXPECT_TRUE(ctl->mesStartJump);
    EXPECT_TRUE(Modules::useSkis);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

TEST_F(Contacts, SecondStumbleBeforeTheChaserDropsBackIsACatch) {
    street();
    spawnHero();
    // Shortened to 1 s, so that the 60 frames below are enough for the chaser to drop back.
    Modules::timeFarEnemy = 1;
    ctl->ColliderObjectSlowSpeed();
    EXPECT_EQ(Modules::distanceEnemy, 1);
    EXPECT_EQ(Modules::speedAddMoreUse, Modules::speedSlowCollider);
    frames(60);  // the chaser drops back
    EXPECT_EQ(Modules::distanceEnemy, 2);
    ctl->ColliderObjectSlowSpeed();
    // Only 0.2 s, so the chaser is still at 1 when the next stumble takes it to 0.
    frames(10);
    ctl->ColliderObjectSlowSpeed();
    EXPECT_EQ(Modules::distanceEnemy, 0);
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    EXPECT_EQ(ctl->statusHero, StatusHero::fallC);
}

TEST_F(Contacts, StumbleCounterRulesForGuideBoardAndRepeatedRecovery) {
    street();
    spawnHero();
    Modules::gameGuide = "YES";
    ctl->ColliderObjectSlowSpeed();
    EXPECT_EQ(Modules::distanceEnemy, 2);  // no stumbles in the guide
    Modules::gameGuide = "NO";

    ctl->UseSkis();
    // Set by hand so that the next stumble would reach 0, the value that means caught.
    Modules::distanceEnemy = 1;
    ctl->ColliderObjectSlowSpeed();  // caught, but the board is lost instead
    EXPECT_EQ(Modules::distanceEnemy, 2);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(ctl->statusHero, StatusHero::run);

    for (int i = 0; i < 3; ++i) ctl->UpdateFarEnemy();
    EXPECT_EQ(Modules::distanceEnemy, 2);  // never above far
}

}  // namespace
}  // namespace hero_test
