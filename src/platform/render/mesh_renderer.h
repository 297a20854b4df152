#pragma once
#include "platform/core/component.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace engine {

// Draws a mesh with a material at its object's world placement while the component is active.
// `bendable` marks world geometry that follows the world bend; UI-like props in front of the camera
// (a hero preview) switch it off. Shadows are not drawn by this renderer; the flags are kept so
// authored data can say what it wants.
class MeshRenderer : public Cloneable<MeshRenderer> {
public:
    MeshPtr mesh;
    MaterialPtr material;
    bool bendable = true;
    bool castShadows = false;
    bool receiveShadows = false;

    MeshRenderer() = default;
    MeshRenderer(MeshPtr m, MaterialPtr mat) : mesh(std::move(m)), material(std::move(mat)) {}

    // The mesh bounds moved to world space (an axis-aligned box around the placed corners).
    MeshBounds worldBounds() const;
    // The same, for a caller that already holds the object's world matrix.
    MeshBounds worldBounds(const Mat4& world) const;

    void onCreate() override;
    void onDestroy() override;
};

}  // namespace engine
