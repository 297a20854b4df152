/*
 * Builds models in layers: Joint creates a placed empty object, Piece adds a turn, a mesh and a
 * material to one, and Shiny makes a Piece glow. Each returns the new object, so callers can hang
 * more below it.
 */
#include "content/characters/figure_parts.h"

#include <memory>

#include "platform/core/runtime.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"

namespace content::parts {

engine::SceneObject& Joint(engine::SceneObject& parent, const std::string& name, engine::Vec3 localPos) {
    engine::SceneObject& joint = parent.runtime().create(name, &parent);
    joint.setLocalPosition(localPos);
    return joint;
}

engine::SceneObject& Piece(engine::SceneObject& joint, const std::string& name, engine::MeshPtr mesh,
                           engine::Color color, engine::Vec3 offset, engine::Vec3 euler) {
    engine::SceneObject& piece = Joint(joint, name, offset);
    piece.setLocalEuler(euler);
    // A new material for each piece lets Shiny change one piece's emission without touching others
    // of the same colour.
    piece.add<engine::MeshRenderer>(std::move(mesh), std::make_shared<engine::Material>(name, color));
    return piece;
}

engine::SceneObject& Shiny(engine::SceneObject& joint, const std::string& name, engine::MeshPtr mesh,
                           engine::Color color, engine::Vec3 offset, engine::Vec3 euler) {
    engine::SceneObject& piece = Piece(joint, name, std::move(mesh), color, offset, euler);
    auto* renderer = piece.get<engine::MeshRenderer>();
    // Emits a quarter of the piece's colour: {0.8, 0.4, 0} glows with {0.2, 0.1, 0}.
    renderer->material->setEmission({color.r * 0.25f, color.g * 0.25f, color.b * 0.25f, 1});
    return piece;
}

}  // namespace content::parts
