/*
 * Runs clip players on a small rig and checks joint poses, clip time and event messages after a
 * known number of frames. The usual path is to add a clip, play it, step the runtime and read the
 * joint back; the poses follow from linear keys, so x is twice the clip time in the sliding clip.
 * Events travel from the clip through the player to components on the same object, which may hide
 * or destroy that object in the middle of a frame. Other tests cover copies, cross-fades, animated
 * properties, time scaling and removal from the animation system.
 */
#include <gtest/gtest.h>

#include "anim_test_support.h"
#include "platform/animation/animated_property.h"
#include "platform/animation/animation_system.h"
#include "platform/animation/clip_player.h"

using namespace engine;
using namespace anim_test;

namespace {

// The order of the members matters: the rig is built in the runtime, and the player is added to
// the rig's root. Joint paths in the clips, such as Body/Arm, are relative to that root.
struct ClipPlayerTest : ::testing::Test {
    Runtime rt;
    Rig rig = makeRig(rt);
    ClipPlayer& player = rig.root->addWith<ClipPlayer>([](ClipPlayer& p) { p.addClip(slideClip()); });
};

TEST_F(ClipPlayerTest, MovesTheNamedJointAtSampledTimes) {
    struct Case {
        WrapMode wrap;
        float elapsed;
        float x;
        float yaw;
        bool playing;
    };
    // Expected values follow x = 2 * t and yaw = 90 * t. Looping for 1.25 s wraps to t = 0.25,
    // giving 0.5 and 22.5. Both once and clampForever hold the pose of t = 1, but only the latter
    // still counts as playing.
    const Case cases[] = {
        {WrapMode::loop, 0.25f, 0.5f, 22.5f, true},  {WrapMode::loop, 0.75f, 1.5f, 67.5f, true},
        {WrapMode::loop, 1.25f, 0.5f, 22.5f, true},  {WrapMode::once, 0.5f, 1.0f, 45.0f, true},
        {WrapMode::once, 1.25f, 2.0f, 90.0f, false}, {WrapMode::clampForever, 1.5f, 2.0f, 90.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "wrap " << static_cast<int>(c.wrap) << " at " << c.elapsed);
        // A position the clip never produces shows that the pose is really written, and that
        // nothing is left over from the previous case.
        rig.arm->setLocalPosition({9, 9, 9});
        player.play("Slide", 1, 0, c.wrap);
        // The elapsed times are exact multiples of 0.125, so the cast loses no frame: 1.25 / 0.125
        // is 10.
        run(rt, static_cast<int>(c.elapsed / 0.125f), 0.125f);
        EXPECT_NEAR(rig.arm->localPosition().x, c.x, 1e-4);
        EXPECT_NEAR(rig.arm->localPosition().y, 0, 1e-6) << "keyed y replaces the old value";
        EXPECT_NEAR(angleBetween(rig.arm->localRotation(), Quat::fromEuler({0, c.yaw, 0})), 0, 0.05);
        EXPECT_EQ(player.isPlaying(), c.playing);
        EXPECT_EQ(player.isPlaying("Slide"), c.playing);
    }
}

TEST_F(ClipPlayerTest, OnceClipEndsHoldingItsLastPoseAndSpeedScalesTime) {
    // At speed 2 a 0.25 s frame moves the clip by 0.5 s, so the second frame reaches the end. The
    // clip name stays readable after that.
    player.play("Slide", 2, 0, WrapMode::once);
    rt.frame(0.25f);
    EXPECT_NEAR(player.time(), 0.5f, 1e-6);
    EXPECT_NEAR(player.normalizedTime(), 0.5f, 1e-6);
    rt.frame(0.25f);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(player.currentClipName(), "Slide");
    // Once the clip has ended the game owns the joint again.
    rig.arm->setLocalPosition({5, 0, 0});
    run(rt, 3, 0.1f);
    EXPECT_EQ(rig.arm->localPosition().x, 5);

    player.play("Slide", 1, 0.75f, WrapMode::once);
    // The clip stands at 0.75 + 0.125 = 0.875 s, which puts the arm at 1.75.
    rt.frame(0.125f);
    EXPECT_NEAR(rig.arm->localPosition().x, 1.75f, 1e-4) << "start time honoured";
}

TEST_F(ClipPlayerTest, UnknownClipNamesAreIgnored) {
    player.play("Slide");
    rt.frame(0.25f);
    // An unknown name leaves the current clip running rather than stopping it.
    player.play("NoSuchClip", 1, 0, WrapMode::once);
    EXPECT_TRUE(player.isPlaying("Slide"));
    EXPECT_FALSE(player.isPlaying("NoSuchClip"));
    EXPECT_EQ(player.clip("NoSuchClip"), nullptr);
    player.stop();
    EXPECT_FALSE(player.isPlaying());
}

TEST_F(ClipPlayerTest, EventsFireOncePerPass) {
    auto& log = rig.root->add<MessageLog>();
    auto clip = std::make_shared<AnimationClip>("Wave", 1.0f);
    // The events sit at the start, middle and very end, because the two edges are where a pass
    // could lose an event or send it twice.
    clip->event(0, "Begin").event(0.5f, "Hit", 7).event(1.0f, "End");
    player.addClip(clip);

    player.play("Wave", 1, 0, WrapMode::once);
    run(rt, 12, 0.125f);  // 1.5 s, the clip ended at 1 s
    EXPECT_EQ(log.got, (std::vector<std::string>{"Begin", "Hit", "End"}));
    // Arguments are logged in step with the names, so index 1 belongs to Hit.
    EXPECT_EQ(std::get<int>(log.args[1]), 7);

    log.got.clear();
    player.play("Wave", 1, 0, WrapMode::loop);
    // The third pass has run from 2.0 s to 2.25 s, which includes Begin at 2.0 but not Hit at 2.5.
    run(rt, 18, 0.125f);  // 2.25 s: passes 1, 2 and the start of 3
    EXPECT_EQ(log.got, (std::vector<std::string>{"Begin", "Hit", "End", "Begin", "Hit", "End", "Begin"}));

    // A short looping clip passes its event several times in one frame: once per pass.
    auto tick = std::make_shared<AnimationClip>("Tick", 0.1f);
    tick->event(0.05f, "Tick");
    player.addClip(tick);
    log.got.clear();
    player.play("Tick");
    // The frame stays below the 1/3 s cut, so it covers three whole passes, with events at 0.05,
    // 0.15 and 0.25 s.
    rt.frame(0.3f);
    EXPECT_EQ(log.got, (std::vector<std::string>{"Tick", "Tick", "Tick"}));
}

// Stops its player from inside an event, as a close animation that hides its box does.
struct StopOnEvent : Cloneable<StopOnEvent> {
    std::vector<std::string> got;
    bool receive(std::string_view message, const MessageArg&) override {
        got.emplace_back(message);
        // The change happens while the player is still inside its own event call, so the player
        // has to cope with being hidden or destroyed when the handler returns.
        if (message == "Close") object()->setShown(false);
        if (message == "Kill") object()->destroy();
        return true;
    }
};

TEST_F(ClipPlayerTest, EventHandlerThatHidesOrDestroysStopsTheRest) {
    auto& handler = rig.root->add<StopOnEvent>();
    auto clip = std::make_shared<AnimationClip>("Shut", 1.0f);
    clip->event(0.2f, "Close").event(0.3f, "After");
    player.addClip(clip);
    player.play("Shut", 1, 0, WrapMode::once);
    // The first frame reaches 0.25 s and sends Close. The second would pass 0.3 s and send After,
    // but a hidden player no longer advances.
    run(rt, 2, 0.25f);
    EXPECT_EQ(handler.got, (std::vector<std::string>{"Close"}));
    EXPECT_FALSE(rig.root->shown());

    auto& other = rt.create("Other");
    auto& p2 = other.addWith<ClipPlayer>([](ClipPlayer& p) {
        auto c = std::make_shared<AnimationClip>("Die", 1.0f);
        c->event(0.1f, "Kill").event(0.2f, "Never");
        p.addClip(c);
    });
    auto& h2 = other.add<StopOnEvent>();
    // The handler dies together with its object, so h2 must not be read after the frame. The
    // handle can still be tested, because it turns false once its target is gone.
    Handle<StopOnEvent> watch(&h2);
    p2.play("Die");
    // Both event times, 0.1 s and 0.2 s, fall within this one frame, so the player must stop
    // partway through its list.
    rt.frame(0.3f);
    EXPECT_FALSE(watch) << "object destroyed by its own event, without a crash";
    // One more frame checks that nothing in the runtime still tries to update the destroyed
    // player.
    rt.frame(0.1f);
}

// Records where the arm was during onFrame (before this frame's pose) and onAfterFrame (after).
struct PoseWatcher : Cloneable<PoseWatcher> {
    Handle<SceneObject> arm;
    // Starting at -1, a value the arm does not take in this test, makes a hook that was not called
    // show up as a failure.
    float duringFrame = -1, afterFrame = -1;
    void onFrame() override { duringFrame = arm->localPosition().x; }
    void onAfterFrame() override { afterFrame = arm->localPosition().x; }
};

TEST_F(ClipPlayerTest, AfterFrameCodeSeesThisFramesPose) {
    auto& watcher = rt.create("Watcher").addWith<PoseWatcher>([&](PoseWatcher& w) { w.arm = rig.arm; });
    rt.frame(0.01f);  // the watcher's first frame
    player.play("Slide", 1, 0, WrapMode::once);
    rt.frame(0.25f);
    EXPECT_NEAR(watcher.afterFrame, 0.5f, 1e-4);
    // In this second frame onFrame still sees 0.5, the pose of the previous frame, while
    // onAfterFrame sees 1.0. The pose is therefore applied between the two hooks, and code that
    // needs the current one belongs in onAfterFrame.
    rt.frame(0.25f);
    EXPECT_NEAR(watcher.duringFrame, 0.5f, 1e-4);
    EXPECT_NEAR(watcher.afterFrame, 1.0f, 1e-4);
}

TEST_F(ClipPlayerTest, TemplateCopiesAnimateTheirOwnJoints) {
    SceneObject& tmpl = rt.createTemplate("Runner");
    SceneObject& tBody = rt.create("Body", &tmpl);
    SceneObject& tArm = rt.create("Arm", &tBody);
    tmpl.addWith<ClipPlayer>([](ClipPlayer& p) { p.addClip(slideClip()); });

    SceneObject& a = rt.copy(tmpl);
    SceneObject& b = rt.copy(tmpl);
    SceneObject* armA = a.findDescendant("Arm");
    SceneObject* armB = b.findDescendant("Arm");
    ASSERT_TRUE(armA && armB);

    // Only copy a is started. After 0.5 s its arm is at 1.0, while the other copy and the template
    // must not have moved.
    a.get<ClipPlayer>()->play("Slide", 1, 0, WrapMode::once);
    run(rt, 2, 0.25f);
    EXPECT_NEAR(armA->localPosition().x, 1.0f, 1e-4);
    EXPECT_EQ(armB->localPosition().x, 0);
    EXPECT_EQ(tArm.localPosition().x, 0) << "the template stays untouched";

    // A copy of a copy that is mid-clip carries on with its own joints.
    SceneObject& c = rt.copy(a);
    rt.frame(0.25f);
    EXPECT_NEAR(c.findDescendant("Arm")->localPosition().x, 1.5f, 1e-4);
    EXPECT_NEAR(armA->localPosition().x, 1.5f, 1e-4);
    a.destroy();
    rt.frame(0.25f);
    EXPECT_NEAR(c.findDescendant("Arm")->localPosition().x, 2.0f, 1e-4);
}

TEST_F(ClipPlayerTest, JointsAddedAfterAStartAreFoundOnTheNextStart) {
    auto clip = std::make_shared<AnimationClip>("Prop", 1.0f);
    clip->position("Body/Hat", 0, {0, 1, 0}).position("Body/Hat", 1, {0, 3, 0});
    player.addClip(clip);
    // The path is resolved here, when no hat exists, and the clip plays on without it. The second
    // play call resolves it again and finds the joint; after 0.5 s its y is halfway from 1 to 3.
    player.play("Prop");
    run(rt, 2, 0.25f);
    auto& hat = rt.create("Hat", rig.body);
    rt.frame(0.25f);
    EXPECT_EQ(hat.localPosition().y, 0) << "bound at the start, before the hat existed";
    player.play("Prop");
    run(rt, 2, 0.25f);
    EXPECT_NEAR(hat.localPosition().y, 2.0f, 1e-4);
}

TEST_F(ClipPlayerTest, CrossFadeBlendsRotations) {
    auto still = std::make_shared<AnimationClip>("Still", 1.0f);
    // A single key gives a constant pose, so the measured angle depends on the fade weight alone
    // and not on either clip's time.
    still->euler("Body/Arm", 0, {0, 0, 0});
    auto turned = std::make_shared<AnimationClip>("Turned", 1.0f);
    turned->euler("Body/Arm", 0, {0, 90, 0});
    player.addClip(still);
    player.addClip(turned);
    player.play("Still");
    rt.frame(0.125f);
    player.crossFade("Turned", 1.0f);
    EXPECT_TRUE(player.isPlaying("Turned"));
    // Half of the one-second fade has passed, so the arm is halfway between 0 and 90 degrees. At
    // 0.75 s it is at 67.5, and at 1 s the new clip has taken over completely.
    run(rt, 2, 0.25f);
    EXPECT_NEAR(angleBetween(rig.arm->localRotation(), Quat::fromEuler({0, 45, 0})), 0, 0.1);
    rt.frame(0.25f);
    EXPECT_NEAR(angleBetween(rig.arm->localRotation(), Quat::fromEuler({0, 67.5f, 0})), 0, 0.1);
    rt.frame(0.25f);
    EXPECT_NEAR(angleBetween(rig.arm->localRotation(), Quat::fromEuler({0, 90, 0})), 0, 0.05);
}

TEST_F(ClipPlayerTest, FloatPropertiesAndShownFlagsAreAnimated) {
    // The setter stores the value as scale, which gives the test something to read back. It is
    // registered by name before the clip plays.
    registerAnimatedProperty("test.alpha", [](SceneObject& o, float v) { o.setLocalScale({v, v, v}); });
    auto fade = std::make_shared<AnimationClip>("Fade");
    fade->property("Body", "test.alpha", 0, 0).property("Body", "test.alpha", 1, 1);
    // Shown flags switch at their keys and do not blend: hidden at 0.25 s, shown at 0.75 s.
    fade->shown("Body/Arm", 0, false).shown("Body/Arm", 0.5f, true);
    fade->property("Body", "test.unregistered", 0, 1);  // logged once, otherwise harmless
    player.addClip(fade);
    player.play("Fade", 1, 0, WrapMode::once);
    rt.frame(0.25f);
    EXPECT_NEAR(rig.body->localScale().x, 0.25f, 1e-5);
    EXPECT_FALSE(rig.arm->shownSelf());
    run(rt, 2, 0.25f);
    EXPECT_NEAR(rig.body->localScale().x, 0.75f, 1e-5);
    EXPECT_TRUE(rig.arm->shownSelf());
}

TEST_F(ClipPlayerTest, ScaledPlayersFreezeAtTimeScaleZeroUnscaledOnesRun) {
    auto& menu = makeRig(rt, "Menu").root->addWith<ClipPlayer>([](ClipPlayer& p) {
        p.addClip(slideClip());
        p.unscaledTime = true;
    });
    player.play("Slide");
    menu.play("Slide");
    rt.setTimeScale(0);
    run(rt, 2, 0.25f);
    EXPECT_EQ(player.time(), 0);
    EXPECT_NEAR(menu.time(), 0.5f, 1e-6);
}

TEST_F(ClipPlayerTest, HiddenPlayersDoNotAdvanceAndDestroyedOnesLeaveTheSystem) {
    player.play("Slide");
    rig.root->setShown(false);
    rt.frame(0.25f);
    EXPECT_EQ(player.time(), 0);
    // The clip carries on from where it stood without another play call, so hiding works as a
    // pause here.
    rig.root->setShown(true);
    rt.frame(0.25f);
    EXPECT_NEAR(player.time(), 0.25f, 1e-6);
    auto& system = rt.system<AnimationSystem>();
    EXPECT_EQ(system.memberCount(), 1u);
    rig.root->destroy();
    // The count is read after a further frame, so this test does not require the player to leave
    // the system at the moment of destruction.
    rt.frame(0.25f);
    EXPECT_EQ(system.memberCount(), 0u);
}

}  // namespace
