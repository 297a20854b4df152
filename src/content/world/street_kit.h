#pragma once
#include <string>

#include "platform/core/runtime.h"
#include "platform/physics/box_collider.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

// Small building blocks of the street's authored objects: shared meshes (cut into short tiles along z
// so the world bend curves them), visuals and colliders.
namespace content::street {

constexpr float kLaneWidth = 5.0f;
inline float LaneX(int lane) { return kLaneWidth * static_cast<float>(lane); }

// Meshes are shared by every segment that uses the same size.
engine::MeshPtr Box(engine::Vec3 size);
// A box keeping only the given engine::shapes::BoxFace faces.
engine::MeshPtr BoxFaces(engine::Vec3 size, unsigned faces);
// What the run camera can see of scenery standing beside the street on `side` (-1 left, +1 right):
// its top, its near end and its face towards the street.
unsigned StreetSideFaces(int side);
engine::MeshPtr Cylinder(float radius, float height);
engine::MeshPtr Wedge(engine::Vec3 size);
engine::MeshPtr Sphere(float radius);
engine::MeshPtr Torus(float ring, float tube);
engine::MeshPtr Cone(float radius, float height);
engine::MeshPtr Quad(float width, float height);

// A child object that draws `mesh` with `material`.
engine::SceneObject& AddVisual(engine::Runtime& rt, engine::SceneObject& parent, const std::string& name,
                               engine::MeshPtr mesh, engine::MaterialPtr material, engine::Vec3 position,
                               engine::Vec3 euler = {});
engine::BoxCollider& AddBox(engine::SceneObject& obj, engine::Vec3 size, engine::Vec3 center = {},
                            bool trigger = false);
engine::SceneObject& AddGroup(engine::Runtime& rt, engine::SceneObject& parent, const std::string& name,
                              engine::Vec3 position = {});

}  // namespace content::street
