#include "physics_fixture.h"

namespace physics_test {
namespace {

// The street streams towards a hero that stays at z = 0, as in the running game.
struct Triggers : PhysicsTest {
    SceneObject* street = nullptr;
    SceneObject* hero = nullptr;
    SceneObject* coin = nullptr;
    Recorder* heroLog = nullptr;
    Recorder* coinLog = nullptr;

    void SetUp() override {
        street = &rt.create("Street");
        box("Ground", {0, -0.5f, 20}, {6, 1, 60}, street);
        coin = &box("Coin", {0, 1, 10}, {1, 1, 1}, street);
        coin->get<BoxCollider>()->setTrigger(true);
        coinLog = &coin->add<Recorder>();

        hero = &rt.create("Hero");
        hero->setPosition({0, 0.99f, 0});  // feet just inside the ground's surface
        hero->addWith<BoxCollider>([](BoxCollider& b) { b.setSize({0.8f, 2, 0.8f}); });
        hero->addWith<RigidBody>([](RigidBody& b) { b.setKinematic(true); });
        heroLog = &hero->add<Recorder>();
    }
    void run(int n, float step = 0.2f) {
        for (int i = 0; i < n; ++i) {
            street->translate({0, 0, -step});
            rt.frame(0.02f);
        }
    }
    std::vector<std::string> triggerHooks(const Recorder& r) const {
        std::vector<std::string> out;
        for (auto& e : r.log)
            if (e.what.rfind("trigger", 0) == 0) out.push_back(e.what);
        return out;
    }
};

TEST_F(Triggers, KinematicHeroPassesTriggerOnMovingStreetOnce) {
    run(100);  // 20 m: the coin passes the hero completely
    EXPECT_EQ(triggerHooks(*heroLog), (std::vector<std::string>{"trigger-enter", "trigger-exit"}));
    EXPECT_EQ(triggerHooks(*coinLog), (std::vector<std::string>{"trigger-enter", "trigger-exit"}));
    for (auto& e : heroLog->log) {
        if (e.what.rfind("trigger", 0) == 0) {
            EXPECT_EQ(e.trigger, coin->get<BoxCollider>());
        }
    }
    for (auto& e : coinLog->log) {
        if (e.what.rfind("trigger", 0) == 0) {
            EXPECT_EQ(e.trigger, hero->get<BoxCollider>());
        }
    }
    // The kinematic hero also touches the moving ground, a lone collider: a solid pair.
    EXPECT_EQ(heroLog->count("enter"), 1);
    // The ground and the coin, two lone colliders, never pair.
    EXPECT_EQ(coinLog->count("enter"), 0);
}

TEST_F(Triggers, HidingTheTriggerWhileInsideEndsItOnce) {
    heroLog->react = [this](const std::string& what, const Contact*) {
        if (what == "trigger-enter") coin->setShown(false);  // the pickup is consumed on touch
    };
    run(100);
    EXPECT_EQ(triggerHooks(*heroLog), (std::vector<std::string>{"trigger-enter", "trigger-exit"}));
    coin->setShown(true);  // shown again far behind the hero: nothing more
    run(10);
    EXPECT_EQ(heroLog->count("trigger-enter"), 1);
}

TEST_F(Triggers, DestroyedTriggerStillReportsItsExit) {
    Collider* coinCollider = coin->get<BoxCollider>();
    heroLog->react = [this](const std::string& what, const Contact*) {
        if (what == "trigger-enter") coin->destroy();
    };
    run(60);
    ASSERT_EQ(triggerHooks(*heroLog), (std::vector<std::string>{"trigger-enter", "trigger-exit"}));
    for (auto& e : heroLog->log) {
        if (e.what == "trigger-exit") {
            EXPECT_EQ(e.trigger, coinCollider);  // compared by address only: it is gone now
        }
    }
    EXPECT_FALSE(rt.find("Coin"));
}

TEST_F(Triggers, TriggerOnTheHeroBodyReportsToTheHero) {
    // A trigger volume on a child of the hero belongs to the hero's body: its pairs reach the hero's
    // components, and it never pairs with the hero's own collider.
    auto& sensor = box("Sensor", {0, 0.99f, 0}, {3, 1, 1}, hero);
    sensor.get<BoxCollider>()->setTrigger(true);
    auto& post = box("Post", {2.5f, 1, 5}, {0.5f, 2, 0.5f}, street);  // beside the lane, inside the sensor's reach
    (void)post;
    run(60);
    EXPECT_EQ(triggerHooks(*heroLog),
              (std::vector<std::string>{"trigger-enter", "trigger-enter", "trigger-exit", "trigger-exit"}));
    for (auto& e : heroLog->log) EXPECT_NE(e.trigger, sensor.get<BoxCollider>());
}

}  // namespace
}  // namespace physics_test
