#pragma once
#include "platform/render/mesh.h"

namespace engine {

class RenderSettings;

// The visible pyramid of a perspective camera in view space (x right, y up, z forward).
struct ViewFrustum {
    float tanHalfX = 1, tanHalfY = 1;
    float nearZ = 0.3f, farZ = 1000;

    static ViewFrustum of(float fovYDegrees, float aspect, float nearZ, float farZ);
    // Conservative: false only when the view-space box is certainly outside.
    bool intersects(const MeshBounds& viewBox) const;
};

// View-space box of a world box seen through `view` (world → view).
MeshBounds toViewBox(const MeshBounds& worldBox, const Mat4& view);
// The box grown by how far the bend can move any of its points, so bent geometry that slides into
// view is not culled.
MeshBounds bentViewBox(const MeshBounds& viewBox, const RenderSettings& settings);

}  // namespace engine
