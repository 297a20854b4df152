/*
 * Drives animation state machines with triggers, parameters and time, then checks the current
 * state, the pose and the messages sent by clip events. The main setup is a message box whose
 * closing clip ends in an event that makes its handler hide the box, so control runs from trigger
 * to transition to clip to handler and back to the machine. Triggers and parameters set by a test
 * are acted on in the next frame, while playState takes effect at once. Other machines in the file
 * cover entry by name, transitions from any state, unscaled time and template copies.
 */
#include <gtest/gtest.h>

#include "anim_test_support.h"
#include "platform/animation/animation_state_machine.h"

using namespace engine;
using namespace anim_test;

namespace {

// Without tracks or events the clip moves nothing; it merely gives a state a known length.
std::shared_ptr<AnimationClip> timed(const std::string& name, float length) {
    return std::make_shared<AnimationClip>(name, length);
}

// A message box: Idle --TriOpen--> Open (0.5 s, once) --exit--> Shown --TriClose--> Close (0.5 s,
// ends with "DeactiveBox", which hides the box).
struct BoxHandler : Cloneable<BoxHandler> {
    std::vector<std::string> got;
    bool receive(std::string_view message, const MessageArg&) override {
        got.emplace_back(message);
        // This runs during the machine's own update, so the box is hidden while the machine is
        // still handling the event.
        if (message == "DeactiveBox") object()->setShown(false);
        return true;
    }
};

struct StateMachineTest : ::testing::Test {
    Runtime rt;
    SceneObject& box = rt.create("Box");
    BoxHandler& handler = box.add<BoxHandler>();
    // No entry state is named, so the machine starts in Idle, the first state added. An empty path
    // in a clip means the box itself.
    AnimationStateMachine& sm = box.addWith<AnimationStateMachine>([](AnimationStateMachine& m) {
        auto open = timed("BoxOpen", 0.5f);
        open->event(0, "PlayAudioShow").position("", 0, {0, -1, 0}).position("", 0.5f, {0, 0, 0});
        auto close = timed("BoxClose", 0.5f);
        close->event(0.5f, "DeactiveBox");
        m.addState({"Idle", timed("BoxIdle", 1.0f), 1, true});
        m.addState({"Open", open, 1, false});
        m.addState({"Shown", timed("BoxShown", 1.0f), 1, true});
        m.addState({"Close", close, 1, false});
        m.addTransition({"Idle", "Open", {TransitionCondition::onTrigger("TriOpen")}});
        // With no conditions, the exit time alone decides: 1.0 is the full length of the clip,
        // which is 0.5 s for Open.
        m.addTransition({"Open", "Shown", {}, 1.0f});
        m.addTransition({"Shown", "Close", {TransitionCondition::onTrigger("TriClose")}});
        // This second way to Close lets the box be dismissed while it is still opening, without
        // passing through Shown.
        m.addTransition({"Open", "Close", {TransitionCondition::onTrigger("TriClose")}});
    });
};

TEST_F(StateMachineTest, TriggerTransitionsAndIsConsumed) {
    rt.frame(0.1f);
    EXPECT_TRUE(sm.isInState("Idle"));
    sm.setTrigger("TriOpen");
    // The transition and the first 0.1 s of the new clip happen in the same frame. That is a fifth
    // of the way from -1 to 0, hence -0.8, and the event at time 0 has been sent too.
    rt.frame(0.1f);
    EXPECT_TRUE(sm.isInState("Open"));
    EXPECT_EQ(sm.currentStateName(), "Open");
    EXPECT_FALSE(sm.isTriggerSet("TriOpen")) << "a transition uses its trigger up";
    EXPECT_NEAR(box.localPosition().y, -0.8f, 1e-4) << "the open clip poses the box";
    EXPECT_EQ(handler.got, (std::vector<std::string>{"PlayAudioShow"}));
}

TEST_F(StateMachineTest, ResetTriggerPreventsTheTransition) {
    rt.frame(0.1f);
    sm.setTrigger("TriOpen");
    sm.resetTrigger("TriOpen");
    rt.frame(0.1f);
    EXPECT_TRUE(sm.isInState("Idle"));
    // An unused trigger stays set until a transition out of the current state takes it.
    sm.setTrigger("TriClose");
    run(rt, 3, 0.1f);
    EXPECT_TRUE(sm.isInState("Idle"));
    EXPECT_TRUE(sm.isTriggerSet("TriClose"));
}

TEST_F(StateMachineTest, ExitTimeMovesOnAtTheEndOfTheClip) {
    rt.frame(0.1f);
    sm.setTrigger("TriOpen");
    // The steps of 0.25, 0.125 and 0.125 add up to exactly 0.5, so the end is reached in the third
    // frame and not by a rounding error before or after it.
    rt.frame(0.25f);
    EXPECT_TRUE(sm.isInState("Open"));
    rt.frame(0.125f);
    EXPECT_TRUE(sm.isInState("Open"));
    rt.frame(0.125f);  // reaches 0.5 s: the end of the open clip
    EXPECT_TRUE(sm.isInState("Shown"));
    EXPECT_NEAR(box.localPosition().y, 0, 1e-5) << "the open clip finished on its last pose";
}

TEST_F(StateMachineTest, CloseAnimationHidesTheBoxAndShowingAgainStartsOver) {
    rt.frame(0.1f);
    sm.setTrigger("TriOpen");
    // Open needs four of these frames; the other two leave the machine well inside Shown.
    run(rt, 6, 0.125f);
    ASSERT_TRUE(sm.isInState("Shown"));
    sm.setTrigger("TriClose");
    // The close clip reaches its end event in the fourth frame. In the fifth the box is already
    // hidden, and the log shows that the event is not repeated.
    run(rt, 5, 0.125f);
    EXPECT_FALSE(box.shownSelf()) << "the close clip's end event hid the box";
    EXPECT_EQ(handler.got, (std::vector<std::string>{"PlayAudioShow", "DeactiveBox"}));

    // Showing the box returns the machine to its entry state right away, without a frame. The next
    // opening then sends its start event again.
    box.setShown(true);
    EXPECT_TRUE(sm.isInState("Idle"));
    sm.setTrigger("TriOpen");
    rt.frame(0.125f);
    EXPECT_TRUE(sm.isInState("Open"));
    EXPECT_EQ(handler.got.back(), "PlayAudioShow");
}

TEST_F(StateMachineTest, UnscaledMachineRunsWhileTheGameIsPaused) {
    auto& menu = rt.create("Menu");
    auto& unscaled = menu.addWith<AnimationStateMachine>([](AnimationStateMachine& m) {
        m.unscaledTime = true;
        m.addState({"Count", timed("Count", 1.0f), 1, false});
        // A state may have no clip at all and still be entered and stay current.
        m.addState({"Done", nullptr, 1, true});
        m.addTransition({"Count", "Done", {}, 1.0f});
    });
    rt.frame(0.1f);
    sm.setTrigger("TriOpen");
    // The scaled machine enters Open and runs 0.1 s of its 0.5 s clip, a normalized time of 0.2.
    // Time scale 0 must hold that value, while the unscaled one gets another 1.25 s and passes its
    // 1 s exit.
    rt.frame(0.1f);
    rt.setTimeScale(0);
    run(rt, 10, 0.125f);
    EXPECT_TRUE(unscaled.isInState("Done"));
    EXPECT_TRUE(sm.isInState("Open")) << "the scaled machine is frozen mid-clip";
    EXPECT_NEAR(sm.normalizedTime(), 0.2f, 1e-4);
}

TEST_F(StateMachineTest, ParametersAnyStateAndPlayState) {
    auto& rig = rt.create("Runner");
    auto& m = rig.addWith<AnimationStateMachine>([](AnimationStateMachine& s) {
        // The named entry state wins over Idle, although Idle is added first.
        s.entryState = "Run";
        s.addState({"Idle", timed("Idle", 1), 1, true});
        s.addState({"Run", timed("Run", 1), 1, true});
        s.addState({"Fast", timed("Fast", 1), 1, true});
        s.addState({"Fall", timed("Fall", 1), 1, true});
        // Both conditions must hold together. Leaving Fast needs a speed below 1, not merely 2 or
        // less, so speeds between the two limits do not make the machine flip back and forth.
        s.addTransition({"Run", "Fast", {TransitionCondition::above("speed", 2), TransitionCondition::whenFalse("hurt")}});
        s.addTransition({"Fast", "Run", {TransitionCondition::below("speed", 1)}});
        // An empty source name means the transition can start from any state. It is not taken
        // again while Fall is already current.
        s.addTransition({"", "Fall", {TransitionCondition::whenTrue("falling")}});
        s.addTransition({"Fall", "Idle", {TransitionCondition::whenFalse("falling")}});
    });
    rt.frame(0.1f);
    EXPECT_TRUE(m.isInState("Run")) << "entry state by name";

    struct Step {
        const char* param;
        float value;
        const char* expected;
    };
    // Steps build on one another, because parameters keep their values. Speed 3 is still held back
    // by hurt from the step before, and clearing hurt then lets the machine go to Fast. At 1.5 it
    // stays there, and at 0.5 it returns to Run.
    const Step steps[] = {
        {"speed", 2.0f, "Run"},    // not above 2
        {"hurt", 1, "Run"},        // fast enough but hurt
        {"speed", 3.0f, "Run"},
        {"hurt", 0, "Fast"},
        {"speed", 1.5f, "Fast"},
        {"speed", 0.5f, "Run"},
        {"falling", 1, "Fall"},    // any-state transition
        {"falling", 1, "Fall"},    // stays: no restart of the state it is in
        {"falling", 0, "Idle"},
    };
    for (const Step& s : steps) {
        std::string p = s.param;
        if (p == "speed")
            m.setFloat(p, s.value);
        else
            m.setBool(p, s.value != 0);
        rt.frame(0.1f);
        EXPECT_EQ(m.currentStateName(), s.expected) << p << " = " << s.value;
    }
    // Parameters that were never set read as zero and false instead of failing.
    EXPECT_EQ(m.getFloat("missing"), 0);
    EXPECT_FALSE(m.getBool("missing"));

    // The jump needs no transition and no frame. The second argument is a start point as a
    // fraction of the clip, and an unknown name leaves the current state alone.
    m.playState("Fast", 0.5f);
    EXPECT_TRUE(m.isInState("Fast"));
    EXPECT_NEAR(m.normalizedTime(), 0.5f, 1e-6);
    m.playState("Nowhere");
    EXPECT_TRUE(m.isInState("Fast"));
}

TEST_F(StateMachineTest, TemplateCopiesRunTheirOwnMachine) {
    SceneObject& tmpl = rt.createTemplate("Panel");
    tmpl.addWith<AnimationStateMachine>([](AnimationStateMachine& m) {
        auto show = timed("Show", 1.0f);
        show->position("", 0, {0, 0, 0}).position("", 1, {0, 10, 0});
        m.addState({"Idle", nullptr, 1, true});
        m.addState({"Show", show, 1, false});
        m.addTransition({"Idle", "Show", {TransitionCondition::onTrigger("TriOpen")}});
    });
    SceneObject& a = rt.copy(tmpl);
    SceneObject& b = rt.copy(tmpl);
    rt.frame(0.1f);
    // Only a gets the trigger. Two frames of 0.25 s take its clip halfway, to y = 5; if copies
    // shared triggers or targets, b or the template would move as well.
    a.get<AnimationStateMachine>()->setTrigger("TriOpen");
    run(rt, 2, 0.25f);
    EXPECT_TRUE(a.get<AnimationStateMachine>()->isInState("Show"));
    EXPECT_NEAR(a.localPosition().y, 5, 1e-4);
    EXPECT_TRUE(b.get<AnimationStateMachine>()->isInState("Idle"));
    EXPECT_EQ(b.localPosition().y, 0);
    EXPECT_EQ(tmpl.localPosition().y, 0);
}

}  // namespace
