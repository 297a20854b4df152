#include "hero_fixture.h"
#include "online/network_magnager.h"

namespace hero_test {
namespace {

using Jumps = HeroTest;

// Flies one jump from the ground to the landing: the top reached and how long the hero held there.
struct JumpTrace {
    float top = -100;
    float hold = 0;
    bool landed = false;
};

JumpTrace TraceJump(HeroTest& t, float startY, int limit = 300) {
    JumpTrace trace;
    std::vector<float> ys;
    for (int i = 0; i < limit; ++i) {
        t.frames(1);
        ys.push_back(t.pos().y);
        trace.top = std::max(trace.top, t.pos().y);
        if (i > 10 && t.ctl->doneJumpHero && !t.ctl->checkFalling && t.pos().y < startY + 0.05f) {
            trace.landed = true;
            break;
        }
    }
    for (float y : ys)
        if (y >= trace.top - 1e-4f) trace.hold += 0.02f;
    return trace;
}

struct JumpCase {
    const char* name;
    bool sneakers;
    bool lowBridge;
    float height;
    float hold;  // seconds at the top
};

TEST_F(Jumps, EachJumpKindReachesItsHeightAndHoldsThere) {
    const JumpCase cases[] = {{"plain", false, false, 5, 0.2f},
                              {"sneakers", true, false, 7, 0.5f},
                              // Too low for the high jump: a plain one, with the plain hold.
                              {"sneakers under a low bridge", true, true, 5, 0.2f}};
    for (const JumpCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResetRunState();
        street();
        // The bridge's underside is 8 above the ground, less than 7 + 3.6 over the take-off.
        if (c.lowBridge) box("Bridge", {0, 8.5f, 0}, {30, 1, 20}, "Default");
        spawnHero();
        Modules::usePower = c.sneakers;
        float startY = pos().y;
        ctl->MoveUp(true);
        EXPECT_EQ(ctl->statusHero, StatusHero::jump);
        EXPECT_EQ(ctl->mesAniRunNow, c.sneakers ? TypeAniRun::jumpPower : TypeAniRun::jumpNormal);
        JumpTrace trace = TraceJump(*this, startY);
        EXPECT_NEAR(trace.top, startY + c.height, 0.02f);
        // Counted in whole frames, including the frame the fall starts on.
        EXPECT_NEAR(trace.hold, c.hold + 0.04f, 0.04f);
        ASSERT_TRUE(trace.landed);
        EXPECT_EQ(ctl->statusHero, StatusHero::run);
        EXPECT_TRUE(ctl->CheckAniRunBasic());
        clearScene();
    }
}

TEST_F(Jumps, ClimbSlowsToTwoThirdsOverFiftyFrames) {
    street();
    spawnHero();
    ctl->speedJumpNormal = 1.0f;  // the creation value: a slow climb that lasts past 50 frames
    ctl->MoveUp(true);
    float first = 0, later = 0;
    float y = pos().y;
    for (int i = 0; i < 55; ++i) {
        frames(1);
        float dy = pos().y - y;
        y = pos().y;
        if (i == 0) first = dy;
        if (i == 54) later = dy;
        if (!ctl->mesStartJump) break;
    }
    ASSERT_TRUE(ctl->mesStartJump);
    EXPECT_NEAR(ctl->timeBeginJump, 1.5f, 1e-4f);
    EXPECT_NEAR(later / first, 1.01f / 1.5f, 0.01f);
}

TEST_F(Jumps, DuckInTheAirSlamsTheHeroDownAndSquashesItsVolume) {
    street();
    spawnHero();
    SceneObject* volume = ctl->myCollider.get();
    float standScale = volume->localScale().y;
    ctl->MoveUp(true);
    frames(8);
    ASSERT_GT(pos().y, 1.0f);
    ctl->MoveDown(true);
    EXPECT_NEAR(body().velocity().y, -20 * Modules::speedGame * ctl->numSpeedAct, 1e-3f);
    EXPECT_TRUE(ctl->isDown);
    EXPECT_TRUE(ctl->doneJumpHero);
    EXPECT_FALSE(ctl->mesStartJump);
    EXPECT_NEAR(volume->localScale().y, standScale * 0.5f, 1e-5f);
    EXPECT_EQ(ctl->mesAniRunNow, TypeAniRun::downNormal);
    frames(4);
    // The duck clip really lowers the figure.
    EXPECT_LT(hero->findChild("Body")->localPosition().y, -0.3f);
    ASSERT_TRUE(framesUntil([&] { return !ctl->isDown; }, 120));
    EXPECT_NEAR(volume->localScale().y, standScale, 1e-5f);
    EXPECT_NEAR(pos().y, 0, 0.05f);
    EXPECT_EQ(ctl->statusHero, StatusHero::run);
}

struct LedgeCase {
    const char* name;
    float lowerTop;  // y of the floor beyond the ledge
    bool fallClip;
};

TEST_F(Jumps, RunningOffALedgeFallsOnlyWhenNoGroundIsNear) {
    const LedgeCase cases[] = {{"deep drop", -10, true}, {"small step", -2, false}};
    for (const LedgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResetRunState();
        SceneObject& ledge = box("Ledge", {0, -0.5f, -20}, {30, 1, 42});  // ends at z = 1
        box("Lower", {0, c.lowerTop - 0.5f, 0}, {30, 1, 400});
        spawnHero();
        bool sawFall = false;
        for (int i = 0; i < 40; ++i) {
            driveStreet({&ledge}, 0.2f, 1);
            sawFall = sawFall || ctl->statusHero == StatusHero::fall;
        }
        EXPECT_EQ(sawFall, c.fallClip);
        if (c.fallClip) {
            EXPECT_EQ(ctl->mesAniRunNow, TypeAniRun::fallNormal);
        }
        ASSERT_TRUE(framesUntil([&] { return pos().y < c.lowerTop + 0.05f; }, 200));
        frames(5);
        EXPECT_FALSE(ctl->checkFalling);
        EXPECT_EQ(ctl->statusHero, StatusHero::run);
        EXPECT_EQ(Modules::statusGame, StatusGame::play);
        clearScene();
    }
}

TEST_F(Jumps, GroundHeightLooksThroughBarriersThatMayBeCleared) {
    street();
    box("Platform", {0, 3.5f, 0}, {30, 1, 10});  // terrain: counts
    spawnHero();
    hero->setPosition({0, 6, 0});
    EXPECT_NEAR(ctl->GetGroundNear(), 4.0f, 1e-3f);
    clearScene();
    street();
    barrier("Crate", {0, 3.5f, 0}, {30, 1, 10}, TypeBarrier::normal);  // a barrier: looked through
    spawnHero();
    hero->setPosition({0, 6, 0});
    EXPECT_NEAR(ctl->GetGroundNear(), 0.0f, 1e-3f);
}

TEST_F(Jumps, FallingOutOfTheWorldEndsTheRunAndTheRace) {
    auto& rooms = rt.create("NetworkManager").add<NetworkMagnager>();
    engine::SceneObject& search = rt.create("MessageFindOpponent");
    rooms.messageFindBox = &search;
    Modules::listNamePlayer = {"Host", "Guest"};
    spawnHero();  // no street at all
    Modules::startViewOnline = true;
    ASSERT_TRUE(framesUntil([&] { return Modules::statusGame == StatusGame::over; }, 400));
    EXPECT_LT(pos().y, -50);
    EXPECT_FALSE(Modules::startViewOnline);
    // The race was torn down: names forgotten, the matchmaking box closed.
    EXPECT_TRUE(Modules::listNamePlayer.empty());
    EXPECT_FALSE(search.shownSelf());
}

}  // namespace
}  // namespace hero_test
