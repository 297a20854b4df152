/*
 * Builds the coloured collectable models behind the goal catalogues. BuildGoalTokens runs two
 * loops, kinds 0 to 11 and letters A to Z, and both go through Token, which makes a kept template
 * with one glowing mesh child. The catalogue entries store pointers to those templates, so the
 * templates have to outlive the returned lists.
 */
#include "content/scenes/goal_tokens.h"

#include <cmath>
#include <string>

#include "content/scenes/scene_icons.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"

namespace content {
namespace {

constexpr int kMissionKinds = 12;  // pickup kinds 0 (coin) to 11 (hoverbike)

engine::MaterialPtr TokenPaint(const std::string& name, engine::Color c) {
    auto m = std::make_shared<engine::Material>(name, c);
    m->setEmission({c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, 1});
    return m;
}

engine::SceneObject& Token(engine::Runtime& rt, const std::string& name, engine::MeshPtr mesh, engine::Color c) {
    engine::SceneObject& root = rt.createTemplate(name);
    root.keepAcrossSceneLoads();
    engine::SceneObject& shape = rt.create("Shape", &root);
    shape.add<engine::MeshRenderer>(std::move(mesh), TokenPaint(name, c));
    return root;
}

}  // namespace

GoalTokens BuildGoalTokens(engine::Runtime& rt) {
    GoalTokens out;
    static const engine::MeshPtr gem = engine::shapes::sphere(0.6f, 4, 6);
    for (int kind = 0; kind < kMissionKinds; ++kind) {
        const float hue = static_cast<float>(kind) / kMissionKinds;
        // Three cosine waves about a third of a turn apart spread the kinds round the colour
        // wheel: kind 0 gets about (1, 0.26, 0.26), a red, and kind 6 has almost no red.
        const engine::Color c{0.5f + 0.5f * std::cos(6.283f * hue), 0.5f + 0.5f * std::cos(6.283f * (hue - 0.33f)),
                              0.5f + 0.5f * std::cos(6.283f * (hue - 0.67f)), 1};
        engine::SceneObject& token = Token(rt, "MissionToken" + std::to_string(kind), gem, c);
        out.missions.push_back({scene_icons::PowerUp(kind), &token});
    }
    static const engine::MeshPtr block = engine::shapes::box({1.1f, 1.1f, 0.3f});
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        // Green alone varies, from 0.55 at A to 0.95 at Z.
        const float t = static_cast<float>(letter - 'A') / 25.0f;
        engine::SceneObject& token =
            Token(rt, std::string("ChallengeToken") + letter, block, {1.0f, 0.55f + 0.4f * t, 0.2f, 1});
        out.challenge.push_back({std::string(1, letter), &token});
    }
    return out;
}

}  // namespace content
