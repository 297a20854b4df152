/*
 * Checks the follow camera, from its spring function alone up to whole run starts on a stepped
 * runtime. The fixture puts a hero and a configured camera on the main page; tests of offsets,
 * fixed shots and targets first bring the menu animation to its run state, because the controller
 * follows only after that. Results are read from the camera's transform after stepped frames, so a
 * test either waits for the spring to settle or makes it nearly instant through timeFollow.
 * Changes to Modules need no cleanup here, since the shared fixture resets them around each test.
 */
#include <string>
#include <vector>

#include "character/camera_controller.h"
#include "companions_fixture.h"
#include "content/companions/companion_content.h"
#include "platform/animation/animation_state_machine.h"
#include "platform/core/scene_object.h"

using namespace companions_test;

namespace {

// Hears what the camera's animation sends (the main page listens for "StartMainGame").
struct Listener : engine::Cloneable<Listener> {
    std::vector<std::string> heard;
    bool receive(std::string_view m, const engine::MessageArg&) override {
        heard.emplace_back(m);
        return true;
    }
};

class CameraTest : public CompanionsTest {
protected:
    HeroController* hero = nullptr;
    engine::SceneObject* cam = nullptr;
    CameraController* follow = nullptr;

    void SetUp() override {
        CompanionsTest::SetUp();
        hero = &MakeHero();
        cam = &rt.create("MainCamera", page);
        content::companions::SetupFollowCamera(*cam);
        // Has to come after SetupFollowCamera, which puts the controller and the state machine on
        // the bare object; before it, get would find nothing to return.
        follow = cam->get<CameraController>();
    }

    engine::AnimationStateMachine* Animation() const { return cam->get<engine::AnimationStateMachine>(); }

    // Menu → start move → follow, as a run start does it.
    void StartFollowing() {
        Steps(1);
        follow->CallStart();
        Animation()->setTrigger("TriPlay");
        // The start move takes 1.2 s, so 1.5 s leaves 0.3 s for the polling to notice the run
        // state.
        Seconds(1.5f);
        // A failed ASSERT returns from this helper only, and gtest allows it only in functions
        // that return void.
        ASSERT_TRUE(follow->mesStartFollow);
    }

    // Follows with an instant spring, so the camera sits exactly on its target after a frame.
    float OffsetYAt(float heroY) {
        hero->object()->setPosition({0, heroY, 0});
        // 0.0001 is the floor SmoothDamp puts under its smooth time, so this is the stiffest
        // spring available. The value stays set for the rest of the test.
        follow->timeFollow = 0.0001f;
        Steps(2);
        return cam->position().y - heroY;
    }
};

TEST(CameraSmoothing, CriticallyDampedApproachWithoutOvershoot) {
    engine::Vec3 v;
    engine::Vec3 p{10, 0, 0};
    float last = 10;
    for (int i = 0; i < 50; ++i) {  // one second at 0.02 s
        // v holds the spring's velocity between calls. Passing a fresh zero each time would
        // restart the approach at every step and miss the closed form below.
        p = CameraController::SmoothDamp(p, {0, 0, 0}, v, 0.25f, 0.02f);
        ASSERT_GE(p.x, 0.0f) << "never past the target";
        ASSERT_LE(p.x, last);
        last = p.x;
    }
    // The spring's closed form after 1 s with omega 8: 10 (1 + 8) e^-8 = 0.030.
    EXPECT_NEAR(p.x, 0.030f, 0.004f);
    EXPECT_GT(p.x, 0.0f);

    float vel = 0;
    float a = CameraController::SmoothDamp(0, 90, vel, 0.25f, 0.02f);
    EXPECT_GT(a, 0.0f);
    EXPECT_LT(a, 90.0f);
    // vel still holds the speed left by the call above, so this also shows that leftover velocity
    // moves nothing when the time step is 0.
    EXPECT_FLOAT_EQ(CameraController::SmoothDamp(5, 90, vel, 0.25f, 0), 5.0f) << "no time, no move";
    // With the floor, omega is 2 / 0.0001 = 20000, and one step of 0.02 s spans 400 time
    // constants, enough to cover the whole gap of 3 at once.
    float snap = 0;
    EXPECT_NEAR(CameraController::SmoothDamp(0, 3, snap, 0, 0.02f), 3.0f, 1e-3) << "smooth time floors at 0.0001";
}

TEST_F(CameraTest, FollowStartsWhenTheMenuAnimationReachesItsRunState) {
    // Added before the first step so that no message can be missed; the exact comparison further
    // down then also proves that StartMainGame is sent once.
    auto& listener = cam->add<Listener>();
    Steps(1);
    follow->CallStart();
    EXPECT_EQ(cam->localPosition(), follow->originPoint);
    Seconds(1.0f);
    EXPECT_FALSE(follow->mesStartFollow) << "still in the menu shot";
    EXPECT_TRUE(follow->isCallPending("CheckDoneAnimation"));

    Animation()->setTrigger("TriPlay");
    Seconds(1.0f);
    EXPECT_FALSE(follow->mesStartFollow) << "the move takes 1.2 s";
    // Brings the time since TriPlay to 1.4 s, past the 1.2 s move, with 0.2 s over for the next
    // poll.
    Seconds(0.4f);
    EXPECT_TRUE(follow->mesStartFollow);
    // The state machine is off once following begins, which leaves the camera's transform to the
    // controller. A later run therefore has to enable it again.
    EXPECT_FALSE(Animation()->enabled());
    EXPECT_EQ(follow->objectFollow.get(), hero->object());
    EXPECT_EQ(follow->deltaPoint, content::companions::kCameraRunPoint);
    EXPECT_EQ(follow->originDeltaPoint, content::companions::kCameraRunPoint);
    EXPECT_EQ(follow->deltaAngle, content::companions::kCameraRunAngle);
    EXPECT_EQ(listener.heard, std::vector<std::string>{"StartMainGame"});

    hero->object()->setPosition({5, 0, 0});
    Seconds(2.0f);
    engine::Vec3 want = hero->object()->position() + follow->deltaPoint;
    EXPECT_NEAR(cam->position().x, want.x, 0.01f) << "follows the hero's lane change";
    EXPECT_NEAR(cam->euler().x, content::companions::kCameraRunAngle.x, 0.01f);

    // The next run's reset goes back to the menu shot and waits again.
    Animation()->setTrigger("TriReset");
    // Following switched the state machine off, so without this the TriReset set above would not
    // be acted on. The flag below is also cleared by hand, so that CallStart begins from the
    // waiting state.
    Animation()->setEnabled(true);
    follow->mesStartFollow = false;
    follow->CallStart();
    Seconds(1.0f);
    EXPECT_TRUE(Animation()->isInState("CameraMenu"));
    EXPECT_FALSE(follow->mesStartFollow);
}

TEST_F(CameraTest, AnAnimationThatNeverReachesTheRunStateKeepsPolling) {
    Steps(1);
    follow->CallStart();
    // TriPlay is never set here, so the state machine stays out of the run state however long the
    // test waits.
    Seconds(3.0f);
    EXPECT_FALSE(follow->mesStartFollow);
    EXPECT_TRUE(follow->isCallPending("CheckDoneAnimation"));
    cam->setShown(false);
    EXPECT_FALSE(follow->isCallPending("CheckDoneAnimation")) << "hiding cancels the polling";
    cam->setShown(true);
    EXPECT_TRUE(follow->isCallPending("CheckDoneAnimation")) << "showing starts it again";
}

TEST_F(CameraTest, CeilingCompressionOfTheHeightOffset) {
    StartFollowing();
    const float dy = follow->deltaPoint.y;
    Modules::allowUseHoverbike = false;  // a ceiling is above
    struct Case {
        float heroY;
        float expectedOffset;
    };
    // Within 15 units above a reference height the offset shrinks by (hero y - reference) / 2.5.
    // The reference is -1, or -20.7 for a hero below -1. For y = 4 that is 5 / 2.5 = 2; for y =
    // -10 it is 10.7 / 2.5 = 4.28. The rows on either side of 14 and -5.7 pin the two upper
    // limits.
    const Case cases[] = {
        {4, dy - 2},                    // (4 - -1) / 2.5
        {-1, dy},                       // on the reference
        {13.9f, dy - 14.9f / 2.5f},     // just under -1 + 15
        {14.5f, dy},                    // too high above the reference
        {-10, dy - 10.7f / 2.5f},       // below -1: reference -20.7
        {-5.8f, dy - 14.9f / 2.5f},     // still under -20.7 + 15
        {-5.6f, dy},                    // over -5.7: no compression
    };
    for (const Case& c : cases) EXPECT_NEAR(OffsetYAt(c.heroY), c.expectedOffset, 1e-3) << "hero y " << c.heroY;

    Modules::allowUseHoverbike = true;  // open sky
    EXPECT_NEAR(OffsetYAt(4), dy, 1e-3);
    // The ceiling is back, so y = 4 would again lose 2 units. Each check below turns on one
    // blocking condition and clears it before the next, so that a failure points to a single flag.
    Modules::allowUseHoverbike = false;
    Modules::useRocket = true;
    EXPECT_NEAR(OffsetYAt(4), dy, 1e-3) << "not during a flight";
    Modules::useRocket = false;
    hero->hideMeshBonus = true;
    EXPECT_NEAR(OffsetYAt(4), dy, 1e-3) << "not while the hero is hidden for the bonus road";
    hero->hideMeshBonus = false;
    Modules::statusGame = StatusGame::flyScene;
    EXPECT_NEAR(OffsetYAt(4), dy, 1e-3);
}

TEST_F(CameraTest, FixedShotHoldsForItsTimeThenFollowsWithTheNewTime) {
    StartFollowing();
    const engine::Vec3 shot{0, 19.5f, -5.5f};
    // The last two arguments are the hold time and the follow time used afterwards: the shot still
    // stands at 1.4 s, and by 1.6 s following is back with timeFollow at 1.
    follow->SetPointAngle(shot, {25, 0, 0}, 1.5f, 1.0f);
    // Moved during the hold on purpose: a camera that still followed would leave the shot, and the
    // move also creates the gap measured later.
    hero->object()->setPosition({5, 0, 0});
    Seconds(1.4f);
    EXPECT_EQ(cam->localPosition(), shot);
    EXPECT_NEAR(cam->euler().x, 25.0f, 1e-3);
    Seconds(0.2f);
    EXPECT_TRUE(follow->allowFollow);
    EXPECT_FLOAT_EQ(follow->timeFollow, 1.0f);
    engine::Vec3 moved = cam->localPosition();
    EXPECT_NE(moved, shot);
    float gap = (hero->object()->position() + follow->deltaPoint - moved).length();
    EXPECT_GT(gap, 1.0f) << "a follow time of 1 s is soft";
    follow->ResetTimeFollow();
    EXPECT_FLOAT_EQ(follow->timeFollow, 0.25f);
}

TEST_F(CameraTest, OffsetAndTargetRoutinesAndAMissingTarget) {
    StartFollowing();
    follow->UpdateDeltaPoint({0, 2, 0});
    EXPECT_EQ(follow->deltaPoint, content::companions::kCameraRunPoint + engine::Vec3(0, 2, 0));
    follow->ResetDeltaPoint();
    EXPECT_EQ(follow->deltaPoint, content::companions::kCameraRunPoint);

    engine::SceneObject& gate = rt.create("Gate");
    gate.setPosition({0, 3, 40});
    follow->SetObjectFollow(&gate);
    follow->timeFollow = 0.0001f;
    Steps(2);
    EXPECT_NEAR(cam->position().z, 40 + follow->deltaPoint.z, 1e-3);
    gate.destroy();
    // Taken after the destruction but before any further step, so the ten steps that follow are
    // compared with the last position reached while the target existed.
    engine::Vec3 before = cam->position();
    Steps(10);
    EXPECT_EQ(cam->position(), before) << "a destroyed target leaves the camera where it is";
}

}  // namespace
