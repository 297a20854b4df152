#pragma once
#include "platform/render/mesh.h"

namespace engine::shapes {

// Ready-made meshes, centred on the origin unless stated, in the game's axes (x right, y up, z away
// from the camera). Triangles face outwards; every vertex gets `color`.
MeshPtr box(Vec3 size, Color color = Color::white());
// The faces of a box, by the axis each faces along; scenery seen from one side only keeps the faces
// that can ever be seen, since a software renderer pays for every triangle it is given.
enum BoxFace : unsigned {
    kNearFace = 1u << 0,    // -z, towards the camera
    kFarFace = 1u << 1,     // +z
    kLeftFace = 1u << 2,    // -x
    kRightFace = 1u << 3,   // +x
    kTopFace = 1u << 4,     // +y
    kBottomFace = 1u << 5,  // -y
    kAllFaces = (1u << 6) - 1,
};
MeshPtr boxFaces(Vec3 size, unsigned faces, Color color = Color::white());
// Flat rectangle in the xz plane facing up, cut into segX × segZ cells.
MeshPtr plane(float width, float length, int segX = 1, int segZ = 1, Color color = Color::white());
// Rectangle in the xy plane facing the camera (-z): sprites, billboards, backdrops.
MeshPtr quad(float width, float height, Color color = Color::white());
// Round flat disc in the xz plane facing up.
MeshPtr disc(float radius, int segments = 16, Color color = Color::white());
// Round shapes stand upright along y, with a coarse twin (Mesh::coarse) of about two thirds of the
// facets round the axis for when they are small on screen.
MeshPtr cylinder(float radius, float height, int segments = 16, Color color = Color::white());
MeshPtr cone(float radius, float height, int segments = 16, Color color = Color::white());
MeshPtr sphere(float radius, int rings = 12, int segments = 16, Color color = Color::white());
// `height` is the whole length, caps included (at least 2 × radius).
MeshPtr capsule(float radius, float height, int segments = 16, Color color = Color::white());
// Gives `fine` the coarse twin `coarse`, a round shape of `coarseSegments` facets round a circle of
// `radius`, with the threshold (for the fine mesh's largest side) below which the twin strays under a
// pixel from it. A twin no lighter than the fine mesh is left out.
MeshPtr withCoarse(MeshPtr fine, MeshPtr coarse, int coarseSegments, float radius);
// Ring lying in the xz plane.
MeshPtr torus(float ringRadius, float tubeRadius, int segments = 24, int sides = 12,
              Color color = Color::white());
// Ramp of the given size rising along +z: full height at the far end, zero at the near end.
MeshPtr wedge(Vec3 size, Color color = Color::white());

// Makes every triangle's winding agree with its vertex normals (outward faces).
void orientTriangles(Mesh& mesh);

}  // namespace engine::shapes
