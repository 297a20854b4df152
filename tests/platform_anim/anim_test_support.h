#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/core/runtime.h"
#include "platform/core/scene_object.h"

namespace anim_test {

// A small rig: Hero / Body / Arm.
struct Rig {
    engine::SceneObject* root;
    engine::SceneObject* body;
    engine::SceneObject* arm;
};

inline Rig makeRig(engine::Runtime& rt, const std::string& name = "Hero") {
    auto& root = rt.create(name);
    auto& body = rt.create("Body", &root);
    auto& arm = rt.create("Arm", &body);
    return {&root, &body, &arm};
}

// One second: the arm slides from x = 0 to x = 2 and turns from 0 to 90 degrees about y.
inline std::shared_ptr<engine::AnimationClip> slideClip(const std::string& name = "Slide") {
    auto c = std::make_shared<engine::AnimationClip>(name);
    c->position("Body/Arm", 0, {0, 0, 0}).position("Body/Arm", 1, {2, 0, 0});
    c->euler("Body/Arm", 0, {0, 0, 0}).euler("Body/Arm", 1, {0, 90, 0});
    return c;
}

// Writes down every named message that reaches its object.
struct MessageLog : engine::Cloneable<MessageLog> {
    std::vector<std::string> got;
    std::vector<engine::MessageArg> args;
    bool receive(std::string_view message, const engine::MessageArg& arg) override {
        got.emplace_back(message);
        args.push_back(arg);
        return true;
    }
};

// The runtime cuts frames at 1/3 s, so longer spans are run as several frames.
inline void run(engine::Runtime& rt, int frames, float dt) {
    for (int i = 0; i < frames; ++i) rt.frame(dt);
}

}  // namespace anim_test
