/*
 * Plays side swipes on a spawned hero and steps frames to see where it settles. Lanes -1, 0 and 1
 * lie at x = -5, 0 and 5; numberLaneNew shows the lane a swipe aims at, numberLaneOld the one held
 * after the move. A swipe made during a move is parked in addMoreMove, 1 for left and 2 for right,
 * and runs afterwards. Timing therefore matters: two frames keep the hero inside a move, forty let
 * it finish before the next swipe.
 */
#include "hero_fixture.h"

namespace hero_test {
namespace {

using Lanes = HeroTest;

TEST_F(Lanes, SwipeChangesLaneAndAQueuedSwipeRunsWhenTheMoveEnds) {
    street();
    spawnHero();
    ctl->MoveRight(true);
    frames(2);
    ASSERT_TRUE(ctl->mesStartMove);
    ctl->MoveLeft(true);  // refused while moving: queued
    EXPECT_EQ(ctl->addMoreMove, 1);
    float maxX = 0;
    // Sixty frames cover both the swipe and the queued one. The peak of x shows that the first
    // move went its whole way to 5 before the queued left brought the hero back to 0.
    for (int i = 0; i < 60; ++i) {
        frames(1);
        maxX = std::max(maxX, pos().x);
    }
    EXPECT_NEAR(maxX, 5.0f, 1e-3f);
    EXPECT_NEAR(pos().x, 0.0f, 1e-3f);
    EXPECT_EQ(ctl->numberLaneOld, 0);
    EXPECT_EQ(ctl->addMoreMove, 0);
    EXPECT_NEAR(pos().z, 0.0f, 1e-4f);
}

TEST_F(Lanes, OnlyTheLastRefusedSwipeStaysQueued) {
    street();
    spawnHero();
    // Starting from lane -1 leaves room for two moves right: the running one ends in lane 0 and
    // the queued one in lane 1. Had the queued left run instead, the hero would be back at -1.
    ctl->MoveLeft(false);
    frames(40);
    ctl->MoveRight(true);
    frames(2);
    ctl->MoveLeft(true);
    ctl->MoveRight(true);  // overwrites the queued left
    EXPECT_EQ(ctl->addMoreMove, 2);
    frames(80);
    EXPECT_NEAR(pos().x, 5.0f, 1e-3f);
    EXPECT_EQ(ctl->numberLaneOld, 1);
}

TEST_F(Lanes, JumpDuringASideMoveKeepsTheJumpClip) {
    street();
    spawnHero();
    ctl->MoveUp(true);
    frames(3);
    ctl->MoveRight(true);
    EXPECT_TRUE(ctl->mesStartMove);
    EXPECT_EQ(ctl->mesAniRunNow, TypeAniRun::jumpNormal);  // no side clip in the air
    frames(30);
    EXPECT_NEAR(pos().x, 5.0f, 1e-3f);
}

TEST_F(Lanes, QueuedSideMoveNeverLeavesTheStreet) {
    street();
    spawnHero();
    ctl->MoveLeft(true);
    frames(2);
    // The running move already aims at lane -1, so this queued left would lead to -2. The hero
    // still has to end in lane -1.
    ctl->MoveLeft(true);
    frames(60);
    EXPECT_NEAR(pos().x, -5.0f, 1e-3f);
    EXPECT_EQ(ctl->numberLaneOld, -1);
}

// One state in which a swipe off the edge is refused. The flag points at the global to raise, and
// is null for the guide, which is switched on through Modules::gameGuide.
struct EdgeCase {
    const char* name;
    bool* flag;
    bool guide;
};

TEST_F(Lanes, SwipeOffTheEdgeIsRefusedInTheGuideFlightsAndBonusRoad) {
    street();
    spawnHero();
    ctl->MoveLeft(false);
    frames(40);
    ASSERT_EQ(ctl->numberLaneOld, -1);
    const EdgeCase cases[] = {{"guide", nullptr, true},
                              {"bonus road", &Modules::useBonus, false},
                              {"jetpack", &Modules::useRocket, false},
                              {"trampoline", &Modules::useJumper, false},
                              {"hoverbike", &Modules::useCable, false}};
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The flag is up only around its own swipe. The cases share one hero, so a flag left
        // raised would also explain the refusal in the next case.
        if (c.flag) *c.flag = true;
        Modules::gameGuide = c.guide ? "YES" : "NO";
        ctl->MoveLeft(false);
        EXPECT_FALSE(ctl->mesStartMove);
        EXPECT_EQ(ctl->numberLaneNew, -1);
        if (c.flag) *c.flag = false;
    }
    Modules::gameGuide = "NO";
}

TEST_F(Lanes, SwipeOffTheEdgeRunsIntoTheWallAndIsBumpedBack) {
    street();
    spawnHero();
    ctl->MoveLeft(false);
    frames(40);
    ctl->MoveLeft(false);  // towards x = -10, beyond the street
    EXPECT_EQ(ctl->numberLaneNew, -2);
    float minX = 0;
    // The furthest point lies between the lane at -5 and the target at -10, which shows that the
    // hero did leave its lane and was stopped on the way.
    for (int i = 0; i < 120; ++i) {
        frames(1);
        minX = std::min(minX, pos().x);
    }
    EXPECT_GT(minX, -8.0f);  // the wall stopped it
    EXPECT_LT(minX, -6.5f);
    EXPECT_NEAR(pos().x, -5.0f, 1e-3f);  // moved back to the last safe point
    EXPECT_EQ(Modules::distanceEnemy, 1);  // the bump is a stumble
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

TEST_F(Lanes, GuideStepsAdvanceOnlyWithTheirOwnSwipe) {
    street();
    spawnHero();
    Modules::gameGuide = "YES";
    Modules::stepGuide = 0;
    ctl->MoveRight(false);  // step 0 waits for a left swipe
    EXPECT_EQ(Modules::stepGuide, 0);
    frames(40);
    ctl->MoveLeft(false);
    EXPECT_EQ(Modules::stepGuide, 1);
    frames(40);
    ctl->MoveUp(false);  // step 1 waits for a right swipe
    EXPECT_EQ(Modules::stepGuide, 1);
    // Three seconds let whatever the up swipe started come to an end, so the right swipe is judged
    // by the guide step and not by a move in progress.
    frames(150);
    ctl->MoveRight(false);
    EXPECT_EQ(Modules::stepGuide, 2);
    Modules::gameGuide = "NO";
}

}  // namespace
}  // namespace hero_test
