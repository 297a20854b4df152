/*
 * Tests delayed calls, named messages and coroutine routines on a clock moved by hand. Each
 * rt.frame(dt) adds dt of real time and dt times the time scale of scaled time, so a scale of 0
 * separates the two kinds of wait. Host logs the messages it receives and Waiter logs the steps
 * its routine reaches; the tests compare those logs with the expected order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/runtime.h"

using namespace engine;

namespace {

struct Host : Cloneable<Host> {
    std::vector<std::string> heard;
    // std::get_if gives null for the other alternatives, so a message with neither an int nor a
    // string is logged by its bare name, while 3 sent to "SetCount" becomes "SetCount=3".
    bool receive(std::string_view m, const MessageArg& a) override {
        std::string s(m);
        if (auto* i = std::get_if<int>(&a)) s += "=" + std::to_string(*i);
        if (auto* t = std::get_if<std::string>(&a)) s += "=" + *t;
        heard.push_back(s);
        // "Ignored" is refused only after it was logged, so a test can tell a refused message from
        // one that never arrived.
        return m != "Ignored";
    }
};

TEST(DelayedCalls, OnceRepeatCancelAndTimeScaleZero) {
    Runtime rt;
    auto& host = rt.create("H").add<Host>();
    int once = 0, every = 0, real = 0;
    host.callAfter("Once", 0.5f, [&] { ++once; });
    // The first number is the delay to the first call, the second the gap between later ones.
    host.callEvery("Every", 0.2f, 0.1f, [&] { ++every; });
    host.callAfter("Real", 0.5f, [&] { ++real; }, Component::TimeBase::real);
    host.callAfter("ByName", 0.1f);  // no function: delivered as a named message
    for (int i = 0; i < 10; ++i) rt.frame(0.05f);  // 0.5 s
    EXPECT_EQ(once, 1);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(every, 4);  // 0.2, 0.3, 0.4, 0.5
    EXPECT_EQ(host.heard, std::vector<std::string>{"ByName"});
    // A one-time call stops being pending once it has run; a repeating one stays pending until
    // cancelled.
    EXPECT_FALSE(host.isCallPending("Once"));
    EXPECT_TRUE(host.isCallPending("Every"));

    rt.setTimeScale(0);
    host.callAfter("Real2", 0.1f, [&] { ++real; }, Component::TimeBase::real);
    // Adds 0.5 s of real time, well past the 0.1 s of "Real2", and no scaled time at all.
    for (int i = 0; i < 10; ++i) rt.frame(0.05f);
    EXPECT_EQ(every, 4) << "scaled calls freeze at time scale 0";
    EXPECT_EQ(real, 2) << "real-time calls keep running";

    rt.setTimeScale(1);
    host.cancelCall("Every");
    // Another 0.5 s at normal scale would bring more ticks if the cancelled call were still
    // scheduled.
    for (int i = 0; i < 10; ++i) rt.frame(0.05f);
    EXPECT_EQ(every, 4);
}

TEST(DelayedCalls, KeepRunningWhileHiddenAndDieWithComponent) {
    Runtime rt;
    auto& obj = rt.create("H");
    auto& host = obj.add<Host>();
    int n = 0;
    host.callEvery("Tick", 0.1f, 0.1f, [&] { ++n; });
    // Hiding does not pause delayed calls, whereas it ends routines for good, as the last test
    // here shows.
    obj.setShown(false);
    for (int i = 0; i < 4; ++i) rt.frame(0.1f);
    EXPECT_EQ(n, 4);
    host.destroy();
    for (int i = 0; i < 4; ++i) rt.frame(0.1f);
    EXPECT_EQ(n, 4);
}

TEST(Messages, ReachEveryComponentOfTheObject) {
    Runtime rt;
    auto& obj = rt.create("M");
    auto& a = obj.add<Host>();
    auto& b = obj.add<Host>();
    EXPECT_TRUE(obj.send("SetCount", 3));
    EXPECT_TRUE(obj.send("SetName", std::string("Zed")));
    EXPECT_FALSE(obj.send("Ignored"));
    EXPECT_EQ(a.heard, (std::vector<std::string>{"SetCount=3", "SetName=Zed", "Ignored"}));
    // The first Host accepted two of these messages, and the second heard them all the same:
    // acceptance does not stop delivery.
    EXPECT_EQ(b.heard, a.heard);
}

struct Waiter : Cloneable<Waiter> {
    std::vector<std::string> steps;
    bool flag = false;
    // The last logged step tells which wait the routine is in. The body reads members through this
    // after each resume, so it depends on the component still being there.
    Routine run() {
        steps.push_back("begin");
        co_await waitSeconds(0.3f);
        steps.push_back("after-seconds");
        co_await waitUntil([this] { return flag; });
        steps.push_back("after-flag");
        co_await child();
        steps.push_back("after-child");
        co_await waitRealSeconds(0.2f);
        steps.push_back("after-real");
        co_await waitEndOfFrame();
        steps.push_back("end-of-frame");
    }
    Routine child() {
        steps.push_back("child-begin");
        co_await waitNextFrame();
        steps.push_back("child-end");
    }
};

TEST(Routines, WaitKindsUnderTimeScale) {
    Runtime rt;
    auto& w = rt.create("W").add<Waiter>();
    w.startRoutine(w.run());
    EXPECT_EQ(w.steps, std::vector<std::string>{"begin"}) << "runs at once up to its first wait";
    rt.setTimeScale(0);
    // One second of real time, far more than the 0.3 s wait, yet none of it counts at scale 0.
    for (int i = 0; i < 20; ++i) rt.frame(0.05f);
    EXPECT_EQ(w.steps.size(), 1u) << "scaled waits freeze";
    rt.setTimeScale(1);
    // Six frames of 0.05 s make up the 0.3 s; the frames spent at scale 0 did not shorten the
    // wait.
    for (int i = 0; i < 6; ++i) rt.frame(0.05f);
    EXPECT_EQ(w.steps.back(), "after-seconds");
    // The flag is still false, so this frame changes nothing.
    rt.frame(0.05f);
    EXPECT_EQ(w.steps.back(), "after-seconds");
    w.flag = true;
    // The condition now holds, and the routine runs on into child() within the same frame until
    // the next wait there.
    rt.frame(0.05f);
    EXPECT_EQ(w.steps.back(), "child-begin");
    rt.frame(0.05f);
    EXPECT_EQ(w.steps.back(), "child-end");
    // The outer routine resumes one frame after its child has finished, not in the same one.
    rt.frame(0.05f);
    EXPECT_EQ(w.steps.back(), "after-child");
    rt.setTimeScale(0);
    // Four frames cover both the 0.2 s real-time wait and the end-of-frame wait that follows it.
    for (int i = 0; i < 4; ++i) rt.frame(0.05f);
    EXPECT_EQ(w.steps.back(), "end-of-frame") << "real-time waits run at time scale 0";
}

TEST(Routines, StopWhenHiddenOrDestroyedEvenFromInside) {
    Runtime rt;
    auto& obj = rt.create("W");
    auto& w = obj.add<Waiter>();
    w.startRoutine(w.run());
    // Hiding ends the routine; showing the object again does not resume it, so "begin" stays the
    // only step.
    obj.setShown(false);
    obj.setShown(true);
    for (int i = 0; i < 20; ++i) rt.frame(0.05f);
    EXPECT_EQ(w.steps.size(), 1u);

    struct SelfDestroyer : Cloneable<SelfDestroyer> {
        int after = 0;
        Routine run() {
            co_await waitNextFrame();
            object()->destroy();
            ++after;  // still runs to the next wait without touching freed memory
            co_await waitNextFrame();
            ++after;
        }
    };
    auto& s = rt.create("S").add<SelfDestroyer>();
    // The object dies during the frames below, after which the reference s must not be used; the
    // handle can still be asked.
    Handle<SelfDestroyer> h(&s);
    s.startRoutine(s.run());
    for (int i = 0; i < 3; ++i) rt.frame(0.05f);
    EXPECT_FALSE(h);
}

}  // namespace
