#pragma once
#include "platform/render/mesh.h"

namespace engine {

// The world bend moves vertices, not pixels, so a long flat face would stay straight between its
// far-apart corners. tiled() cuts every triangle at the planes z = near end + k × tileLength (in the
// mesh's own space) so no piece spans more than tileLength along z; attributes are interpolated at
// the cuts. Meshes no longer than one tile come back as an unchanged copy.
// Ten units: at the strongest bend the street uses (0.0015 per unit squared) a straight piece strays
// at most 0.04 units from the curve, under a pixel at a phone's size, while every cut costs the
// software renderer two more wide triangles to bin across the screen.
constexpr float kBendTileLength = 10.0f;
MeshPtr tiled(const Mesh& mesh, float tileLength = kBendTileLength);

}  // namespace engine
