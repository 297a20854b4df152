#pragma once
#include "platform/render/mesh.h"

namespace engine {

// The world bend moves vertices, not pixels, so a long flat face would stay straight between its
// far-apart corners. tiled() cuts every triangle at the planes z = near end + k × tileLength (in the
// mesh's own space) so no piece spans more than tileLength along z; attributes are interpolated at
// the cuts. Meshes no longer than one tile come back as an unchanged copy.
constexpr float kBendTileLength = 5.0f;
MeshPtr tiled(const Mesh& mesh, float tileLength = kBendTileLength);

}  // namespace engine
