#pragma once
#include <string>

#include "platform/core/math.h"
#include "platform/render/mesh.h"

namespace engine {
class SceneObject;
}

// Small helpers for models built in code: named joints and painted pieces under them.
namespace content::parts {

// An empty object under `parent` at `localPos`; pieces and further joints hang below it, so a clip
// that turns it turns everything below about this point.
engine::SceneObject& Joint(engine::SceneObject& parent, const std::string& name, engine::Vec3 localPos);

// A visible piece under `joint`: `mesh` painted `color`, placed at `offset` and turned by `euler` degrees.
engine::SceneObject& Piece(engine::SceneObject& joint, const std::string& name, engine::MeshPtr mesh,
                           engine::Color color, engine::Vec3 offset = {}, engine::Vec3 euler = {});

// A shiny piece (metal, plastic) glowing a little with its own colour.
engine::SceneObject& Shiny(engine::SceneObject& joint, const std::string& name, engine::MeshPtr mesh,
                           engine::Color color, engine::Vec3 offset = {}, engine::Vec3 euler = {});

}  // namespace content::parts
