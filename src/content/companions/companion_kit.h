#pragma once
#include <initializer_list>
#include <string>

#include "platform/animation/animation_clip.h"
#include "platform/core/runtime.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

// Shared helpers of the companion builders: materials, visuals and keyed poses.
namespace content::companions::kit {

// One material per name for the life of the process, so copies share it.
engine::MaterialPtr Paint(const std::string& name, engine::Color color, bool glowing = false);

engine::SceneObject& Visual(engine::Runtime& rt, engine::SceneObject& parent, const std::string& name,
                            engine::MeshPtr mesh, engine::MaterialPtr material, engine::Vec3 position = {},
                            engine::Vec3 euler = {});
engine::SceneObject& Joint(engine::Runtime& rt, engine::SceneObject& parent, const std::string& name,
                           engine::Vec3 position);

// One joint's angles at one key of a pose.
struct Angle {
    const char* path;
    engine::Vec3 euler;
};
// Keys every listed joint of `clip` at `time`.
void Pose(engine::AnimationClip& clip, float time, std::initializer_list<Angle> angles);

}  // namespace content::companions::kit
