/*
 * Steps particle emitters through short bursts of runtime time and checks whether they emit,
 * whether they still count as playing and how many particles live. Emitting and playing are
 * separate: an emitter that has stopped emitting keeps playing until its last particle dies,
 * unless the stop also clears them. Play and stop can reach emitters on child objects, and hiding
 * an object clears the emitters below it.
 */
#include <gtest/gtest.h>

#include "anim_test_support.h"
#include "platform/particles/particle_emitter.h"
#include "platform/particles/particle_system.h"

using namespace engine;
using namespace anim_test;

namespace {

struct ParticleTest : ::testing::Test {
    Runtime rt;
    SceneObject& obj = rt.create("Sparks");
    // Settings are made inside the setup callback, so playOnShow is already off when the emitter
    // is first shown. At a rate of 20 a particle is due every 0.05 s.
    ParticleEmitter& make(bool loop, float duration, float lifetime) {
        return obj.addWith<ParticleEmitter>([&](ParticleEmitter& e) {
            e.loop = loop;
            e.duration = duration;
            e.lifetime = lifetime;
            e.emissionRate = 20;
            e.playOnShow = false;
        });
    }
};

TEST_F(ParticleTest, OneShotPlaysForItsDurationThenItsParticlesDie) {
    auto& e = make(false, 1.0f, 0.5f);
    EXPECT_FALSE(e.isPlaying()) << "playOnShow off";
    e.play();
    run(rt, 2, 0.25f);
    EXPECT_TRUE(e.isEmitting());
    EXPECT_GT(e.count(), 0u);
    rt.frame(0.25f);
    rt.frame(0.25f);  // the cycle ends at 1 s
    EXPECT_FALSE(e.isEmitting());
    EXPECT_TRUE(e.isPlaying()) << "particles emitted late are still alive";
    rt.frame(0.25f);
    rt.frame(0.25f);
    // Particles born close to 1 s live until about 1.5 s, so a small extra frame takes the clock
    // past the last of them.
    rt.frame(0.01f);
    EXPECT_EQ(e.count(), 0u);
    EXPECT_FALSE(e.isPlaying());
}

TEST_F(ParticleTest, LoopingEmitterKeepsPlayingUntilStopped) {
    auto& e = make(true, 0.5f, 0.2f);
    e.play();
    run(rt, 10, 0.25f);
    EXPECT_TRUE(e.isEmitting());
    EXPECT_GT(e.count(), 0u);
    e.stop();
    EXPECT_TRUE(e.isPlaying()) << "a stop lets live particles finish";
    // These 0.5 s outlast the 0.2 s lifetime, so the remaining particles die by themselves.
    run(rt, 2, 0.25f);
    EXPECT_FALSE(e.isPlaying());

    e.play();
    rt.frame(0.25f);
    // The first argument includes the emitters on child objects; the second removes live particles
    // at once, so no further frame is needed.
    e.stop(true, true);
    EXPECT_EQ(e.count(), 0u);
    EXPECT_FALSE(e.isPlaying());
}

TEST_F(ParticleTest, BurstsRespectTheCapAndGravityPullsDown) {
    auto& e = obj.addWith<ParticleEmitter>([](ParticleEmitter& p) {
        p.loop = false;
        p.duration = 1;
        p.emissionRate = 0;
        // The first burst gives 30. The second, at 0.5 s, asks for 30 more but finds room for 10.
        // The lifetime of 5 s keeps deaths out of the count.
        p.bursts = {{0, 30}, {0.5f, 30}};
        p.maxParticles = 40;
        p.lifetime = 5;
        p.startSpeed = 0;
        p.gravityScale = 1;
        p.playOnShow = false;
    });
    obj.setPosition({0, 10, 0});
    e.play();
    rt.frame(0.25f);
    EXPECT_EQ(e.count(), 30u);
    // The address is kept to show that the later burst fills the same storage. Callers may hold
    // this pointer between frames only as long as that remains true.
    const Vec3* storage = e.positions();
    run(rt, 2, 0.25f);
    EXPECT_EQ(e.count(), 40u) << "the second burst is cut at maxParticles";
    EXPECT_EQ(e.positions(), storage) << "no reallocation after the first play";
    EXPECT_LT(e.positions()[0].y, 10.0f);
    for (std::size_t i = 0; i < e.count(); ++i) EXPECT_NEAR(e.positions()[i].x, 0, 1e-5) << "no speed, only gravity";
}

TEST_F(ParticleTest, PlayWithChildrenHidingClearsAndPlayOnShow) {
    auto& parent = make(false, 1, 1);
    auto& child = rt.create("Child", &obj).addWith<ParticleEmitter>([](ParticleEmitter& p) { p.playOnShow = false; });
    parent.play();
    EXPECT_TRUE(child.isPlaying()) << "play starts the emitters below too";
    // Passing false stops this emitter alone, so the child goes on emitting.
    parent.stop(false);
    EXPECT_TRUE(child.isEmitting());
    rt.frame(0.25f);
    obj.setShown(false);
    EXPECT_EQ(child.count(), 0u);
    EXPECT_FALSE(child.isPlaying());

    auto& auto_ = rt.create("Auto").addWith<ParticleEmitter>([](ParticleEmitter& p) { p.playOnShow = true; });
    EXPECT_TRUE(auto_.isPlaying());
    // The hidden parent and child are still counted beside the new one: hiding clears an emitter
    // but does not unregister it.
    EXPECT_EQ(rt.system<ParticleSystem>().emitters().size(), 3u);
}

}  // namespace
