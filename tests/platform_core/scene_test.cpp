/*
 * Tests copying, handles, placement, scene loading and pointer input, each against a Runtime of
 * its own. Time passes only through rt.frame(seconds), so the number of frames between two
 * expectations is part of what is checked. Link holds handles to objects and to its own kind,
 * which shows which references move to a copy and which stay put.
 */
#include <gtest/gtest.h>

#include "platform/core/runtime.h"

using namespace engine;

namespace {

struct Link : Cloneable<Link> {
    Handle<SceneObject> target;
    Handle<Link> peer;
    std::vector<Handle<SceneObject>> many;
    // Stays 0 while the component is inert, so a template can be told from a live copy.
    int created = 0;
    void onCreate() override { ++created; }
};

TEST(Templates, CopyIsDeepAndRepointsInnerHandles) {
    Runtime rt;
    auto& outside = rt.create("Outside");
    auto& tpl = rt.createTemplate("Coin");
    auto& inner = rt.create("Inner", &tpl);
    inner.setLocalPosition({1, 2, 3});
    auto& a = tpl.add<Link>();
    auto& b = inner.add<Link>();
    a.target = &inner;
    a.peer = &b;
    // Mixes an inner and an outer target, so one copy has to both repoint and leave alone within
    // the same vector.
    a.many = {&inner, &outside};
    b.target = &outside;
    EXPECT_EQ(a.created, 0) << "template components are inert";

    auto& parent = rt.create("Parent");
    parent.setPosition({10, 0, 0});
    auto& copy = rt.copy(tpl, &parent);
    EXPECT_EQ(copy.name(), "Coin(Clone)");
    EXPECT_EQ(copy.parent(), &parent);
    auto* ci = copy.findChild("Inner");
    ASSERT_NE(ci, nullptr);
    // Inner keeps its local {1, 2, 3} under a copy sitting at Parent's x of 10: 10 + 1 = 11.
    EXPECT_EQ(ci->position(), (Vec3{11, 2, 3}));
    auto* ca = copy.get<Link>();
    auto* cb = ci->get<Link>();
    ASSERT_TRUE(ca && cb);
    EXPECT_EQ(ca->target.get(), ci);
    EXPECT_EQ(ca->peer.get(), cb);
    EXPECT_EQ(ca->many[0].get(), ci);
    EXPECT_EQ(ca->many[1].get(), &outside) << "outside references stay";
    EXPECT_EQ(cb->target.get(), &outside);
    EXPECT_EQ(ca->created, 1);
    EXPECT_EQ(a.target.get(), &inner) << "the template is untouched";
    EXPECT_TRUE(copy.shown());
    EXPECT_FALSE(tpl.shown());
}

TEST(Handles, DestroyedThingsReadAsNone) {
    Runtime rt;
    auto& obj = rt.create("Doomed");
    auto& child = rt.create("Child", &obj);
    auto& link = child.add<Link>();
    Handle<SceneObject> ho(&obj), hc(&child);
    Handle<Link> hl(&link);
    obj.destroy();
    EXPECT_FALSE(ho);
    EXPECT_FALSE(hc);
    EXPECT_FALSE(hl);
    EXPECT_EQ(hl.get(), nullptr);
    EXPECT_EQ(rt.findRoot("Doomed"), nullptr);
    rt.frame(0.02f);  // memory freed now; the handles still answer safely
    EXPECT_FALSE(ho);
    // The child went with its parent: two objects were created and none is left.
    EXPECT_EQ(rt.objectCount(), 0u);

    auto& later = rt.create("Later");
    Handle<SceneObject> hlater(&later);
    later.destroy(0.5f);
    // Four frames make 0.4 s of the 0.5 s delay, so the object still lives; the fifth reaches it.
    for (int i = 0; i < 4; ++i) rt.frame(0.1f);
    EXPECT_TRUE(hlater);
    rt.frame(0.1f);
    EXPECT_FALSE(hlater);
}

TEST(Placement, WorldAndLocalThroughParentsAndReparenting) {
    Runtime rt;
    auto& p = rt.create("P");
    p.setPosition({0, 0, 10});
    p.setEuler({0, 90, 0});
    auto& c = rt.create("C", &p);
    c.setLocalPosition({0, 0, 1});
    // A yaw of 90 degrees turns local +z into world +x, so {0, 0, 1} lands at {1, 0, 0} + {0, 0,
    // 10} = {1, 0, 10}.
    Vec3 w = c.position();
    EXPECT_NEAR(w.x, 1, 1e-5);
    EXPECT_NEAR(w.z, 10, 1e-5);
    EXPECT_NEAR(c.euler().y, 90, 1e-3);

    // With true the world placement survives and the local values change; with false below, the
    // local values survive and are read against the new parent.
    c.setParent(nullptr, true);
    EXPECT_NEAR(c.position().x, 1, 1e-5);
    EXPECT_NEAR(c.position().z, 10, 1e-5);
    c.setParent(&p, false);
    EXPECT_NEAR(c.localPosition().x, 1, 1e-5) << "local values kept";
    EXPECT_EQ(p.findChild("C"), &c);

    Vec3 e = Quat::fromEuler({30, 45, 60}).euler();
    EXPECT_NEAR(e.x, 30, 1e-3);
    EXPECT_NEAR(e.y, 45, 1e-3);
    EXPECT_NEAR(e.z, 60, 1e-3);
}

TEST(Scenes, LoadReplacesAllButKeptRoots) {
    Runtime rt;
    int built = 0;
    rt.registerScene("MainGame", [&](Runtime& r) {
        ++built;
        r.create("Street");
    });
    auto& keep = rt.create("Holder");
    keep.keepAcrossSceneLoads();
    rt.create("Loading");
    auto loading = rt.loadSceneInBackground("MainGame");
    // The load spans two frames: after the first it has progress but is not done, after the second
    // the new scene is built and active.
    rt.frame(0.02f);
    EXPECT_FALSE(loading->isDone());
    EXPECT_GT(loading->progress, 0.0f);
    rt.frame(0.02f);
    EXPECT_TRUE(loading->isDone());
    EXPECT_EQ(built, 1);
    EXPECT_NE(rt.findRoot("Holder"), nullptr);
    EXPECT_NE(rt.findRoot("Street"), nullptr);
    EXPECT_EQ(rt.findRoot("Loading"), nullptr);
    EXPECT_EQ(rt.activeScene(), "MainGame");
}

TEST(Input, PressAndReleaseInOneFrameAreSpreadOverTwo) {
    Runtime rt;
    rt.input().queuePointerDown(0, {10, 20});
    rt.input().queuePointerMove(0, {15, 20});
    rt.input().queuePointerUp(0, {30, 20});
    // Takes the press and the move but holds back the release with its position, so code that
    // polls once per frame still sees a quick tap as held.
    rt.frame(0.02f);
    EXPECT_TRUE(rt.input().pointerDown());
    EXPECT_TRUE(rt.input().pointerHeld());
    EXPECT_EQ(rt.input().pointerPosition(), (Vec2{15, 20}));
    rt.frame(0.02f);
    EXPECT_TRUE(rt.input().pointerUp());
    EXPECT_FALSE(rt.input().pointerHeld());
    EXPECT_EQ(rt.input().pointerPosition(), (Vec2{30, 20}));
    // The release flag lasts a single frame.
    rt.frame(0.02f);
    EXPECT_FALSE(rt.input().pointerUp());
}

}  // namespace
