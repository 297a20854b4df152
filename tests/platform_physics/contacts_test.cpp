#include <algorithm>

#include "physics_fixture.h"

namespace physics_test {
namespace {

using Contacts = PhysicsTest;

TEST_F(Contacts, BallLandsOnMovingKinematicBoxThenFallsOff) {
    auto& platform = box("Platform", {0, 0, 0}, {4, 1, 4});
    platform.addWith<RigidBody>([](RigidBody& b) { b.setKinematic(true); });
    auto& sphere = ball("Ball", {0, 3, 0}, 0.5f);
    auto& ballLog = sphere.add<Recorder>();
    auto& platformLog = platform.add<Recorder>();

    // Creep sideways while the ball lands and rests, then pull away so it drops off the edge.
    for (int i = 0; i < 100; ++i) {
        platform.translate({0.01f, 0, 0});
        rt.frame(0.02f);
    }
    ASSERT_EQ(ballLog.count("enter"), 1);
    EXPECT_GT(ballLog.count("stay"), 10);
    EXPECT_EQ(ballLog.count("exit"), 0);
    EXPECT_NEAR(sphere.position().y, 1.0f, 0.05f);  // resting on top, not sunk in
    for (int i = 0; i < 60; ++i) {
        platform.translate({0.2f, 0, 0});
        rt.frame(0.02f);
    }
    EXPECT_EQ(ballLog.sequence(), (std::vector<std::string>{"enter", "stay", "exit"}));
    EXPECT_EQ(platformLog.sequence(), (std::vector<std::string>{"enter", "stay", "exit"}));
    EXPECT_LT(sphere.position().y, 0.0f);  // fell past the platform

    const Contact& landing = ballLog.log.front().contact;
    ASSERT_FALSE(landing.points.empty());
    for (auto& p : landing.points) {
        EXPECT_GT(p.normal.y, 0.7f);  // from the platform towards the ball
        EXPECT_NEAR(p.point.y, 0.5f, 0.1f);
        EXPECT_LT(p.separation, 0.05f);
    }
    EXPECT_TRUE(landing.standsOn());
    EXPECT_EQ(landing.otherObject.get(), &platform);
    EXPECT_EQ(landing.otherCollider.get(), platform.get<BoxCollider>());
    EXPECT_EQ(landing.collider.get(), sphere.get<SphereCollider>());
    EXPECT_LT(landing.relativeVelocity.y, -1.0f);  // the ball came down onto it
    for (auto& p : platformLog.log.front().contact.points) EXPECT_LT(p.normal.y, -0.7f);
}

// How a collider can leave a contact while still touching.
enum class Leave { disable, hide, destroyObject, destroyComponent };

struct LeaveCase : Contacts, ::testing::WithParamInterface<Leave> {};

TEST_P(LeaveCase, ColliderLeavingMidContactGetsItsExit) {
    auto& ground = box("Ground", {0, 0, 0}, {10, 1, 10});
    auto& groundLog = ground.add<Recorder>();
    auto& sphere = ball("Ball", {0, 1.2f, 0}, 0.5f);
    auto& ballLog = sphere.add<Recorder>();
    frames(30);
    ASSERT_EQ(ballLog.sequence(), (std::vector<std::string>{"enter", "stay"}));

    auto* groundCollider = ground.get<BoxCollider>();
    switch (GetParam()) {
        case Leave::disable: groundCollider->setEnabled(false); break;
        case Leave::hide: ground.setShown(false); break;
        case Leave::destroyObject: ground.destroy(); break;
        case Leave::destroyComponent: groundCollider->destroy(); break;
    }
    frames(1);
    EXPECT_EQ(ballLog.sequence(), (std::vector<std::string>{"enter", "stay", "exit"}));
    frames(40);
    EXPECT_EQ(ballLog.count("exit"), 1);
    EXPECT_EQ(ballLog.count("enter"), 1);
    EXPECT_LT(sphere.position().y, 0.0f);  // nothing holds it up any more
    if (GetParam() == Leave::destroyObject || GetParam() == Leave::destroyComponent) {
        EXPECT_FALSE(ballLog.log.back().contact.otherCollider);
    }
    if (GetParam() == Leave::destroyComponent) {
        EXPECT_EQ(groundLog.count("exit"), 1);  // the object stays and hears the end of the pair
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, LeaveCase,
                         ::testing::Values(Leave::disable, Leave::hide, Leave::destroyObject,
                                           Leave::destroyComponent));

TEST_F(Contacts, ReenabledColliderEntersAgain) {
    auto& ground = box("Ground", {0, 0, 0}, {10, 1, 10});
    auto& sphere = ball("Ball", {0, 1.2f, 0}, 0.5f);
    auto& log = sphere.add<Recorder>();
    frames(30);
    ground.get<BoxCollider>()->setEnabled(false);
    frames(1);
    ground.get<BoxCollider>()->setEnabled(true);
    frames(10);
    EXPECT_EQ(log.sequence(), (std::vector<std::string>{"enter", "stay", "exit", "enter", "stay"}));
}

TEST_F(Contacts, ColliderShownElsewhereHoldsNothingWhereItWas) {
    auto& ground = box("Ground", {0, 0, 0}, {10, 1, 10});
    auto& sphere = ball("Ball", {0, 1.2f, 0}, 0.5f);
    auto& log = sphere.add<Recorder>();
    frames(30);
    ground.setShown(false);
    ground.setPosition({0, 0, 40});
    ground.setShown(true);  // in the same frame: no step ever saw it hidden
    frames(30);
    EXPECT_EQ(log.sequence(), (std::vector<std::string>{"enter", "stay", "exit"}));
    EXPECT_LT(sphere.position().y, 0.0f);
}

TEST_F(Contacts, SceneLoadEndsPairsOfObjectsKeptAcross) {
    rt.registerScene("Street", [](Runtime& r) {
        auto& g = r.create("Ground");
        g.setPosition({0, -0.5f, 0});
        g.addWith<BoxCollider>([](BoxCollider& b) { b.setSize({10, 1, 10}); });
    });
    rt.registerScene("Empty", [](Runtime&) {});
    rt.loadScene("Street");
    frames(1);
    auto& sphere = ball("Ball", {0, 0.5f, 0}, 0.5f);
    sphere.keepAcrossSceneLoads();
    auto& log = sphere.add<Recorder>();
    frames(5);
    ASSERT_EQ(log.count("enter"), 1);
    rt.loadScene("Empty");
    frames(1);
    EXPECT_EQ(log.sequence(), (std::vector<std::string>{"enter", "stay", "exit"}));
    frames(30);
    EXPECT_LT(sphere.position().y, -1.0f);
}

TEST_F(Contacts, DestroyingObjectsInsideContactHooksIsSafe) {
    auto& ground = box("Ground", {0, 0, 0}, {10, 1, 10});
    auto& groundLog = ground.add<Recorder>();
    // The ground removes whatever lands on it; the second ball removes itself on landing.
    groundLog.react = [](const std::string& what, const Contact* c) {
        if (what == "enter" && c->otherObject && c->otherObject->name() == "Doomed") c->otherObject->destroy();
    };
    auto& doomed = ball("Doomed", {-2, 1.2f, 0}, 0.5f);
    auto& selfish = ball("Selfish", {2, 1.2f, 0}, 0.5f);
    auto& selfLog = selfish.add<Recorder>();
    Handle<SceneObject> selfHandle(&selfish);
    selfLog.react = [selfHandle](const std::string& what, const Contact*) {
        if (what == "enter" && selfHandle) selfHandle->destroy();
    };
    // Doomed's own hooks, kept outside the component since it dies in the test.
    std::vector<std::string> doomedHeard;
    doomed.add<Recorder>().react = [&doomedHeard](const std::string& what, const Contact*) {
        doomedHeard.push_back(what);
    };
    frames(20);
    EXPECT_FALSE(rt.find("Doomed"));
    EXPECT_FALSE(rt.find("Selfish"));
    // Whether Doomed heard its landing depends on which side goes first; once gone it hears nothing.
    EXPECT_LE(doomedHeard.size(), 1u);
    EXPECT_EQ(std::count(doomedHeard.begin(), doomedHeard.end(), "exit"), 0);
    // The ground hears the end of every pair whose start it heard, with the other side reading as none.
    int enters = groundLog.count("enter");
    EXPECT_GE(enters, 1);
    EXPECT_EQ(groundLog.count("exit"), enters);
    for (auto& e : groundLog.log) {
        if (e.what == "exit") {
            EXPECT_FALSE(e.contact.otherCollider);
        }
    }
    frames(5);  // nothing is left that could call into freed objects
    EXPECT_EQ(groundLog.count("stay"), 0);
}

}  // namespace
}  // namespace physics_test
