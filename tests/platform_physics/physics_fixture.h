/*
 * Shared ground for the physics tests: a fresh Runtime with its PhysicsWorld for each test,
 * builders for simple shapes and a component that logs physics hooks. A test places objects,
 * advances time with frames() and then reads the objects or the log.
 */
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/runtime.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/contact.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/sphere_collider.h"

namespace physics_test {

using namespace engine;

// Writes down every contact and trigger hook it gets, in order.
struct Recorder : Cloneable<Recorder> {
    struct Entry {
        std::string what;  // "enter", "stay", "exit", "trigger-enter", "trigger-exit"
        // A copy, so it can be read after the hook has returned; for trigger hooks it is an empty
        // Contact.
        Contact contact;
        // Set for trigger hooks only. Being a plain pointer, it does not turn null when the
        // collider dies.
        Collider* trigger = nullptr;
    };
    std::vector<Entry> log;
    std::function<void(const std::string&, const Contact*)> react;

    // Logs before calling react, since react may destroy objects, this component's own included;
    // the entry is then already in place.
    void note(std::string what, const Contact* c, Collider* t) {
        log.push_back({what, c ? *c : Contact{}, t});
        if (react) react(what, c);
    }
    void onContactEnter(const Contact& c) override { note("enter", &c, nullptr); }
    void onContactStay(const Contact& c) override { note("stay", &c, nullptr); }
    void onContactExit(const Contact& c) override { note("exit", &c, nullptr); }
    void onTriggerEnter(Collider& t) override { note("trigger-enter", nullptr, &t); }
    void onTriggerExit(Collider& t) override { note("trigger-exit", nullptr, &t); }

    int count(const std::string& what) const {
        int n = 0;
        for (auto& e : log) n += e.what == what;
        return n;
    }
    // The hooks with consecutive repeats of "stay" folded into one.
    std::vector<std::string> sequence() const {
        std::vector<std::string> out;
        // Only "stay" is folded. A doubled "enter" or "exit" remains visible, so enter, stay,
        // stay, exit becomes enter, stay, exit.
        for (auto& e : log)
            if (out.empty() || out.back() != e.what || e.what != "stay") out.push_back(e.what);
        return out;
    }
};

struct PhysicsTest : ::testing::Test {
    Runtime rt;
    // Initialised from rt, so it has to be declared after it.
    PhysicsWorld& world = rt.system<PhysicsWorld>();

    void frames(int n) {
        for (int i = 0; i < n; ++i) rt.frame(0.02f);
    }
    // Takes a world position, even under a parent, and full edge lengths. It adds no body, so the
    // box stays put unless given one.
    SceneObject& box(const std::string& name, Vec3 pos, Vec3 size, SceneObject* parent = nullptr) {
        auto& o = rt.create(name, parent);
        o.setPosition(pos);
        o.addWith<BoxCollider>([&](BoxCollider& b) { b.setSize(size); });
        return o;
    }
    SceneObject& ball(const std::string& name, Vec3 pos, float radius) {
        auto& o = rt.create(name);
        o.setPosition(pos);
        o.addWith<SphereCollider>([&](SphereCollider& s) { s.setRadius(radius); });
        // With default settings the body is dynamic: a ball falls unless a test changes that.
        o.add<RigidBody>();
        return o;
    }
};

}  // namespace physics_test
