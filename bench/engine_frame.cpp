// One frame of the headless runtime with a streaming street: 2,000 objects, 300 box colliders that
// move every frame with their segments, a kinematic hero, a few dynamic bodies and a small
// component on most objects.
#include <benchmark/benchmark.h>

#include "platform/core/runtime.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/sphere_collider.h"

namespace {

using namespace engine;

struct Bob : Cloneable<Bob> {
    float phase = 0;
    void onFrame() override { phase += deltaTime(); }
};

// Moves the street towards the hero and sends passed segments to the far end.
struct Streamer : Cloneable<Streamer> {
    std::vector<SceneObject*> segments;
    float length = 10;
    void onFrame() override {
        float step = 12.0f * deltaTime();
        for (auto* s : segments) {
            Vec3 p = s->localPosition();
            p.z -= step;
            if (p.z < -2 * length) p.z += length * static_cast<float>(segments.size());
            s->setLocalPosition(p);
        }
    }
};

struct Scene {
    Runtime rt;
    Scene() {
        rt.system<PhysicsWorld>();
        auto& street = rt.create("Street");
        auto& streamer = street.add<Streamer>();
        const int segmentCount = 30, collidersPerSegment = 10, decorPerCollider = 5;
        for (int s = 0; s < segmentCount; ++s) {
            auto& seg = rt.create("Segment", &street);
            seg.setLocalPosition({0, 0, s * streamer.length});
            streamer.segments.push_back(&seg);
            for (int c = 0; c < collidersPerSegment; ++c) {
                auto& part = rt.create(c == 0 ? "Ground" : "Block", &seg);
                part.setLocalPosition(c == 0 ? Vec3{0, -0.5f, 0} : Vec3{float(c % 3 - 1) * 2.5f, 0.5f, float(c)});
                part.addWith<BoxCollider>([&](BoxCollider& b) {
                    b.setSize(c == 0 ? Vec3{8, 1, streamer.length} : Vec3{1, 1, 1});
                    b.setTrigger(c >= 7);  // a few pickups among the barriers
                });
                // Decoration children without colliders, most of them animated.
                for (int d = 0; d < decorPerCollider; ++d) {
                    auto& deco = rt.create("Decor", &part);
                    deco.setLocalPosition({0, 1.0f + d, 0});
                    if (d < 3) deco.add<Bob>();
                }
            }
        }
        auto& hero = rt.create("Hero");
        hero.setPosition({0, 1.0f, 0});
        hero.addWith<BoxCollider>([](BoxCollider& b) { b.setSize({0.8f, 2, 0.8f}); });
        hero.addWith<RigidBody>([](RigidBody& b) {
            b.setKinematic(true);
            b.setNeverSleep(true);
        });
        for (int i = 0; i < 8; ++i) {
            auto& ball = rt.create("Ball");
            ball.setPosition({float(i % 3 - 1) * 2.5f, 3.0f + i, 5.0f + i});
            ball.addWith<SphereCollider>([](SphereCollider& s) { s.setRadius(0.4f); });
            ball.add<RigidBody>();
        }
        // Pad to 2,000 objects with plain ones.
        while (rt.objectCount() < 2000) rt.create("Empty").add<Bob>();
        for (int i = 0; i < 60; ++i) rt.frame(1 / 60.0f);  // settle the bodies first
    }
};

void BM_EngineFrame(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) scene.rt.frame(1 / 60.0f);
    state.counters["objects"] = static_cast<double>(scene.rt.objectCount());
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
