/*
 * Records the lifecycle hooks of a component as text and compares the list with the expected
 * order. The recorder writes to a log shared by the whole file, which the tests clear between
 * phases so that each comparison covers one stretch of time. Frames of 0.02 s or 0.01 s are chosen
 * to contain exactly one physics step or none. The tests also cover hidden parents, deferred
 * creation, components added in mid-frame and scaled time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/runtime.h"

using namespace engine;

namespace {

// Kept outside the component so that entries survive its destruction and can still be read
// afterwards.
std::vector<std::string> g_log;

struct Recorder : Cloneable<Recorder> {
    std::string tag;
    // The tag must be set in the setup callback of addWith. That callback runs before onCreate, so
    // even the first entry carries it.
    void note(const char* what) { g_log.push_back(tag + ":" + what); }
    void onCreate() override { note("create"); }
    void onShow() override { note("show"); }
    void onHide() override { note("hide"); }
    void onFirstFrame() override { note("first"); }
    void onFrame() override { note("frame"); }
    void onAfterFrame() override { note("after"); }
    void onPhysicsStep() override { note("step"); }
    void onDestroy() override { note("destroy"); }
};

struct LifecycleTest : ::testing::Test {
    // The log outlives a single test, so entries from the previous one have to be removed before
    // the body runs.
    void SetUp() override { g_log.clear(); }
    Runtime rt;
};

TEST_F(LifecycleTest, HooksRunInDocumentedOrder) {
    auto& obj = rt.create("A");
    obj.addWith<Recorder>([](Recorder& r) { r.tag = "a"; });
    EXPECT_EQ(g_log, (std::vector<std::string>{"a:create", "a:show"}));
    g_log.clear();

    rt.frame(0.02f);  // exactly one physics step
    EXPECT_EQ(g_log, (std::vector<std::string>{"a:first", "a:step", "a:frame", "a:after"}));
    g_log.clear();

    rt.frame(0.01f);  // less than a step: no physics this frame
    EXPECT_EQ(g_log, (std::vector<std::string>{"a:frame", "a:after"}));
    g_log.clear();

    obj.setShown(false);
    // A frame while hidden adds nothing to the log. The later destroy adds no second hide either,
    // since the object was already hidden.
    rt.frame(0.02f);
    obj.destroy();
    EXPECT_EQ(g_log, (std::vector<std::string>{"a:hide", "a:destroy"}));
}

TEST_F(LifecycleTest, HiddenParentSilencesChildrenAndBuildDefersCreate) {
    SceneObject* parent;
    {
        // While this object lives, creation hooks are held back; its destructor at the closing
        // brace releases them. The braces are therefore part of the test.
        Runtime::Build build(rt);
        parent = &rt.create("P");
        auto& child = rt.create("C", parent);
        child.addWith<Recorder>([](Recorder& r) { r.tag = "c"; });
        EXPECT_TRUE(g_log.empty()) << "onCreate waits for the end of the build";
    }
    EXPECT_EQ(g_log, (std::vector<std::string>{"c:create", "c:show"}));
    g_log.clear();
    parent->setShown(false);
    // The child's own flag stays true. It counts as hidden because of its parent, and so comes
    // back when the parent is shown.
    EXPECT_FALSE(parent->findChild("C")->shown());
    EXPECT_TRUE(parent->findChild("C")->shownSelf());
    rt.frame(0.02f);
    EXPECT_EQ(g_log, (std::vector<std::string>{"c:hide"})) << "no first frame while hidden";
    g_log.clear();
    parent->setShown(true);
    rt.frame(0.02f);
    EXPECT_EQ(g_log, (std::vector<std::string>{"c:show", "c:first", "c:step", "c:frame", "c:after"}));
}

TEST_F(LifecycleTest, ComponentCreatedDuringFrameStartsNextFrame) {
    struct Spawner : Cloneable<Spawner> {
        bool done = false;
        void onFrame() override {
            if (done) return;
            done = true;
            // The new component gets create and show at once, but no hook of the frame already
            // under way, not even the after-frame one. Its first frame is the next.
            object()->addWith<Recorder>([](Recorder& r) { r.tag = "late"; });
        }
    };
    rt.create("S").add<Spawner>();
    rt.frame(0.02f);
    EXPECT_EQ(g_log, (std::vector<std::string>{"late:create", "late:show"}));
    g_log.clear();
    rt.frame(0.02f);
    EXPECT_EQ(g_log, (std::vector<std::string>{"late:first", "late:step", "late:frame", "late:after"}));
}

TEST_F(LifecycleTest, PhysicsStepsFollowScaledTime) {
    struct Counter : Cloneable<Counter> {
        int steps = 0;
        void onPhysicsStep() override { ++steps; }
    };
    auto& c = rt.create("X").add<Counter>();
    // With steps of 0.02 s, 0.1 s gives 5. At half speed 0.08 s counts as 0.04 s and adds 2, and
    // at scale 0 nothing is added.
    rt.frame(0.1f);
    EXPECT_EQ(c.steps, 5);
    rt.setTimeScale(0.5f);
    rt.frame(0.08f);
    EXPECT_EQ(c.steps, 7);
    rt.setTimeScale(0);
    rt.frame(1.0f);
    EXPECT_EQ(c.steps, 7);
    // Real time is 0.1 + 0.08 + 1.0, unscaled and with the long last frame in full. Game time is
    // 0.1 + 0.04 + 0.
    EXPECT_NEAR(rt.time().realTime, 1.18, 1e-6);
    EXPECT_NEAR(rt.time().time, 0.14, 1e-6);
}

}  // namespace
