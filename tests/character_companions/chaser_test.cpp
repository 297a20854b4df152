/*
 * Checks the chaser that runs behind the hero: its delayed copy of the hero's path, its moves
 * between a near and a far distance, and the clips it plays. The fixture builds a hero whose own
 * updates are off and a chaser with tiny clips, so the tests set hero position, hero status and
 * the Modules values by hand and read the effect after stepped frames. Modules::distanceEnemy
 * steers the distance: 1 is near, 2 is far and 0 is caught. The last test swaps in a hero with its
 * own updates on, to show that stumbles alone drive the same cycle.
 */
#include "character/enemy_controller.h"
#include "companions_fixture.h"
#include "platform/animation/clip_player.h"
#include "platform/core/scene_object.h"

using namespace companions_test;

namespace {

// Positions on z with the hero at 0, so the chaser stands 3.5 units behind when near and 26 when
// far, a way of 22.5 units between them.
constexpr float kNear = -3.5f;
constexpr float kFar = -26.0f;

class ChaserTest : public CompanionsTest {
protected:
    HeroController* hero = nullptr;
    EnemyController* chaser = nullptr;
    engine::ClipPlayer* player = nullptr;
    engine::SceneObject* model = nullptr;

    void SetUp() override {
        CompanionsTest::SetUp();
        hero = &MakeHero();
        BuildChaser();
    }

    // The Model child exists before the component is added, and addWith fills in the fields before
    // the component wakes, which is why the idle clip is already playing when it returns. With
    // withClips false the object gets no ClipPlayer and the clip fields stay unset.
    void BuildChaser(bool withClips = true) {
        engine::SceneObject& obj = rt.create("EnemyLeft", page);
        model = &rt.create("Model", &obj);
        obj.setPosition({0, 0, kNear});
        if (withClips) player = &obj.add<engine::ClipPlayer>();
        chaser = &obj.addWith<EnemyController>([&](EnemyController& e) {
            e.aniEnemy = player;
            e.pointZNear = kNear;
            e.pointZFar = kFar;
            if (!withClips) return;
            e.aniRun = TinyClip("Run");
            e.aniJump = TinyClip("Jump");
            e.aniFall = TinyClip("Fall");
            e.aniStan = TinyClip("Stan");
            e.aniAttack = TinyClip("Attack");
            e.aniIdleStart = TinyClip("Idle");
        });
    }

    std::string Clip() const { return player ? std::string(player->currentClipName()) : std::string(); }
    float Z() const { return chaser->object()->position().z; }
};

TEST_F(ChaserTest, CreationPlaysTheIdleClipAndRestartStartsRunningNearAndVisible) {
    EXPECT_EQ(Clip(), "Idle");
    EXPECT_EQ(chaser->mesRunAniNow, StatusHero::idle);
    // BuildChaser never assigns myHero; the chaser finds the hero by itself when created, so the
    // hero has to be made first.
    EXPECT_EQ(chaser->myHero.get(), hero);

    hero->object()->setPosition({0, 0.3f, 0});
    chaser->ReStart(false);
    EXPECT_EQ(Clip(), "Run");
    EXPECT_TRUE(player->isPlaying());
    EXPECT_FLOAT_EQ(Z(), kNear) << "distanceEnemy starts at 1: near";
    EXPECT_FLOAT_EQ(chaser->object()->position().y, 0.3f) << "takes the hero's height";
    EXPECT_TRUE(model->shownSelf());
    // The offset is hero minus chaser on z: 0 - (-3.5) = 3.5.
    EXPECT_FLOAT_EQ(chaser->detalPoint.z, -kNear);
    EXPECT_FLOAT_EQ(player->speed(), 0.75f) << "numEditSpeed x 1 + moreSpeedAni 0, under the cap";

    // Large enough to push the run speed far beyond maxSpeedAni, which the fixture resets to 1.75.
    Modules::moreSpeedAni = 5;
    chaser->ReStart(false);
    EXPECT_FLOAT_EQ(player->speed(), Modules::maxSpeedAni) << "run clips are capped";
}

TEST_F(ChaserTest, CopiedPathAndStateLagTheHeroByTheDelayInPhysicsSteps) {
    chaser->ReStart(true);
    float startX = chaser->pointNewEnemy.x;
    // Steps 0 to 8 only fill the queue. Step 9 adds the tenth entry and takes out the oldest,
    // leaving 9, so from then on the chaser reads the entry of step i - 9. At 0.02 s a step that
    // is a lag of 0.18 s; at step 11 it gets x = 0.2.
    for (int i = 0; i < 12; ++i) {
        hero->object()->setPosition({0.1f * static_cast<float>(i), 0, 0});
        // A jump lasting a single step marks entry 0, so the step at which it comes out of the
        // queue can be told exactly.
        hero->statusHero = i == 0 ? StatusHero::jump : StatusHero::run;
        rt.frame(0.02f);
        if (i < 9) {
            EXPECT_EQ(static_cast<int>(chaser->stepHero.size()), i + 1) << "nothing consumed before 10 entries";
            EXPECT_FLOAT_EQ(chaser->pointNewEnemy.x, startX);
            EXPECT_EQ(chaser->mesRunAniNow, StatusHero::idle);
        } else {
            EXPECT_EQ(chaser->stepHero.size(), 9u);
            EXPECT_NEAR(chaser->pointNewEnemy.x, 0.1f * static_cast<float>(i - 9), 1e-5) << "step " << i;
        }
        if (i == 9) {
            EXPECT_EQ(chaser->mesRunAniNow, StatusHero::jump) << "the jump of step 0 shows at step 9";
            EXPECT_EQ(Clip(), "Jump");
        }
    }
    EXPECT_EQ(chaser->mesRunAniNow, StatusHero::run);
    EXPECT_GT(chaser->object()->position().x, 0.0f) << "the chaser eases towards the copied x";
    EXPECT_LT(chaser->object()->position().x, 0.2f);
}

TEST_F(ChaserTest, AfterACrashTheChaserLinesUpWithTheLaneOfTheLastSafePoint) {
    chaser->ReStart(true);
    hero->oldPointBefore = {5, 0, 0};
    // Differs from oldPointBefore, so the asserted x shows which of the two the chaser used: 5
    // while the game is over, 3.2 once it is back in play.
    hero->object()->setPosition({3.2f, 0, 0});
    Modules::statusGame = StatusGame::over;
    Steps(10);
    EXPECT_FLOAT_EQ(chaser->pointNewEnemy.x, 5.0f);
    Modules::statusGame = StatusGame::play;
    // One step is enough, because the ten steps before it already recorded the hero standing at
    // 3.2 and the queue need not fill again.
    Steps(1);
    EXPECT_FLOAT_EQ(chaser->pointNewEnemy.x, 3.2f);
}

TEST_F(ChaserTest, NearFarCycleFollowsTheStumbleCounter) {
    chaser->ReStart(false);
    ASSERT_FLOAT_EQ(Z(), kNear);

    Modules::distanceEnemy = 2;  // drops back
    Steps(1);
    EXPECT_TRUE(chaser->mesMoveNearFar);
    // The base speed of 15 is scaled by speedGame, 0.78 in the fixture, which gives 11.7 units per
    // second.
    EXPECT_FLOAT_EQ(chaser->speedMove, 15 * 0.78f);
    EXPECT_EQ(chaser->sightCheckMove, -1);
    // 22.5 units at 11.7 units per second: just under two seconds.
    Seconds(1.8f);
    EXPECT_TRUE(model->shownSelf()) << "stays visible while it drops back";
    EXPECT_LT(Z(), kNear);
    EXPECT_GT(Z(), kFar);
    // By now 2.02 s have passed, enough for 23.6 units, yet the way is only 22.5. The exact match
    // with kFar shows that the move stops on its end point instead of running past it.
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(Z(), kFar);
    EXPECT_FALSE(chaser->mesMoveNearFar);
    EXPECT_FALSE(model->shownSelf()) << "hidden on arrival";

    Modules::distanceEnemy = 1;  // comes near: visible at once
    Steps(1);
    EXPECT_TRUE(model->shownSelf());
    EXPECT_EQ(chaser->sightCheckMove, 1);
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(Z(), kNear);
    EXPECT_TRUE(model->shownSelf());

    Modules::distanceEnemy = 0;  // caught: never a near/far move
    Steps(5);
    // The 0 is not stored as the old distance, so the last near or far value stays in place.
    EXPECT_EQ(chaser->oldDistanceEnemy, 1);
    EXPECT_FALSE(chaser->mesMoveNearFar);
}

TEST_F(ChaserTest, NothingMovesInMenuStartPauseOrAtTimeScaleZero) {
    chaser->ReStart(false);
    for (StatusGame s : {StatusGame::menu, StatusGame::start, StatusGame::pause}) {
        Modules::statusGame = s;
        // Leaves a far move waiting. It must not begin in these states, nor at time scale 0, but
        // the first running step at the end picks it up.
        Modules::distanceEnemy = 2;
        Steps(20);
        EXPECT_TRUE(chaser->stepHero.empty());
        EXPECT_FLOAT_EQ(Z(), kNear);
    }
    Modules::statusGame = StatusGame::play;
    rt.setTimeScale(0);
    Steps(20);
    EXPECT_FLOAT_EQ(Z(), kNear);
    rt.setTimeScale(1);
    Steps(1);
    EXPECT_TRUE(chaser->mesMoveNearFar);
}

TEST_F(ChaserTest, BonusRoadKeepsTheChaserHidden) {
    Modules::distanceEnemy = 2;
    chaser->ReStart(false);
    // A moving chaser would need almost two seconds to disappear. Being hidden after one step
    // shows that ReStart placed it far at once.
    Steps(1);
    ASSERT_FALSE(model->shownSelf());
    Modules::useBonus = true;
    chaser->ShowMesh();
    EXPECT_FALSE(model->shownSelf());
    // The near move still runs during the bonus road, only unseen. Afterwards ShowMesh has to be
    // called to make the figure visible again.
    Modules::distanceEnemy = 1;
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(Z(), kNear);
    EXPECT_FALSE(model->shownSelf());
    Modules::useBonus = false;
    chaser->ShowMesh();
    EXPECT_TRUE(model->shownSelf());
}

TEST_F(ChaserTest, EndOfRunClipByTheHerosFall) {
    struct Case {
        StatusGame game;
        StatusHero hero;
        const char* clip;
    };
    // fallC leads to the attack clip, fallA and fallB to the stunned one, both for over and for
    // stop. A hero who is still running is no fall, so the run clip goes on and overGame stays
    // false.
    const Case cases[] = {{StatusGame::over, StatusHero::fallC, "Attack"}, {StatusGame::over, StatusHero::fallB, "Stan"},
                          {StatusGame::stop, StatusHero::fallA, "Stan"}, {StatusGame::over, StatusHero::run, "Run"}};
    for (const Case& c : cases) {
        Modules::statusGame = StatusGame::play;
        chaser->ReStart(false);
        Modules::statusGame = c.game;
        hero->statusHero = c.hero;
        Steps(1);
        EXPECT_EQ(Clip(), c.clip) << static_cast<int>(c.hero);
        EXPECT_EQ(chaser->overGame, c.hero != StatusHero::run);
        if (c.hero == StatusHero::run) continue;
        EXPECT_EQ(player->wrap(), engine::WrapMode::once);
        // Twice the 0.5 s length of a TinyClip, so the clip has certainly ended by the time it is
        // checked again.
        Seconds(1.0f);
        EXPECT_EQ(Clip(), c.clip) << "played once and held, never replaced by the run clip";
    }
}

TEST_F(ChaserTest, MenuClipReportsItsPlayTime) {
    auto clip = TinyClip("Wave", 1.5f);
    // The result is length divided by speed, 1.5 / 2 = 0.75 s; without a clip it is 0.
    EXPECT_FLOAT_EQ(chaser->CallAniMenu(clip, 2.0f), 0.75f);
    EXPECT_EQ(Clip(), "Wave");
    EXPECT_FLOAT_EQ(chaser->CallAniMenu(nullptr, 1.0f), 0.0f);
}

TEST_F(ChaserTest, MissingClipsPlayerAndHeroAreSkipped) {
    chaser->object()->destroy();
    // Cleared before the new chaser is built, since the hero is looked up at creation.
    Modules::mainCharacter = nullptr;
    BuildChaser(false);
    EXPECT_FLOAT_EQ(chaser->CallAniMenu(TinyClip("Wave"), 1.0f), 0.0f);
    chaser->ReStart(false);
    ASSERT_FLOAT_EQ(Z(), kNear);
    Modules::distanceEnemy = 2;
    // Game over normally reads the hero's fall and last lane, so these steps run that branch
    // without a hero.
    Modules::statusGame = StatusGame::over;
    Steps(30);
    Modules::statusGame = StatusGame::play;
    Steps(30);
    EXPECT_TRUE(chaser->stepHero.empty()) << "no hero, nothing recorded";
    EXPECT_LT(Z(), kNear) << "the near/far move still runs";
}

// The hero's stumble counter drives the chaser: near after a stumble, back after timeFarEnemy, and a
// second stumble while it is near is the catch.
TEST_F(ChaserTest, StumbleBringsTheChaserNearAndASecondOneIsTheCatch) {
    hero->object()->destroy();
    HeroController& live = MakeHero(true);
    // The chaser found the first hero when it was created and that one is now destroyed, so the
    // reference is set again by hand.
    chaser->myHero = &live;
    Modules::distanceEnemy = 2;
    chaser->ReStart(false);
    Steps(1);
    ASSERT_FALSE(model->shownSelf());

    live.ColliderObjectSlowSpeed();
    EXPECT_EQ(Modules::distanceEnemy, 1);
    Steps(1);
    EXPECT_TRUE(model->shownSelf()) << "first stumble: near and visible";
    // Stays below timeFarEnemy, 5 s in the fixture. The next 0.6 s bring the total to about 5.1 s
    // and cross it.
    Seconds(4.5f);
    EXPECT_EQ(Modules::distanceEnemy, 1);
    EXPECT_FLOAT_EQ(Z(), kNear);
    Seconds(0.6f);
    EXPECT_EQ(Modules::distanceEnemy, 2) << "timeFarEnemy seconds later the counter is back to far";
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(Z(), kFar);
    EXPECT_FALSE(model->shownSelf());

    live.ColliderObjectSlowSpeed();
    // Short of the 5 s after which the counter returns to far, so the next stumble lowers it from
    // 1 to 0. It is also too short for the near move, which needs almost two seconds, so the final
    // z comes from the catch itself.
    Seconds(1.0f);
    live.ColliderObjectSlowSpeed();
    EXPECT_EQ(Modules::distanceEnemy, 0);
    EXPECT_EQ(live.statusHero, StatusHero::fallC);
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    Steps(1);
    EXPECT_EQ(Clip(), "Attack");
    EXPECT_TRUE(model->shownSelf());
    EXPECT_NEAR(Z(), kNear, 1e-4) << "the catch places the chaser near";
}

}  // namespace
