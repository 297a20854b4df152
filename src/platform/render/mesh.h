#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace engine {

// Axis-aligned box in the mesh's own space.
struct MeshBounds {
    Vec3 min;
    Vec3 max;
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 extents() const { return (max - min) * 0.5f; }
    float largestSide() const { return std::max({max.x - min.x, max.y - min.y, max.z - min.z}); }
};

// Triangle geometry with per-vertex attributes. Every attribute array is either empty or as long as
// positions (missing normals, colours or uvs default to up, white and 0). Indices are triangles.
// Meshes are shared between renderers; whoever edits one calls changed() so the GPU copy follows.
class Mesh {
public:
    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Color> colors;
    std::vector<Vec2> uvs;
    std::vector<std::uint32_t> indices;
    // The same shape with fewer facets, drawn instead while the mesh's largest side spans fewer than
    // coarseBelowPixels pixels on screen, where the two differ by less than a pixel. The shape
    // generators set it; changed() drops it, since an edited mesh no longer matches its coarse twin.
    std::shared_ptr<const Mesh> coarse;
    float coarseBelowPixels = 0;

    std::size_t vertexCount() const { return positions.size(); }
    std::size_t triangleCount() const { return indices.size() / 3; }
    // True when every attribute array is empty or full length and every index is in range.
    bool isValid() const;

    // Bounds are cached and refreshed by changed().
    const MeshBounds& bounds() const { return bounds_; }
    void changed();
    std::uint64_t version() const { return version_; }

    // Fills the missing attribute arrays with their defaults so every array is full length.
    void fillDefaults();
    // Sets every vertex colour.
    void setColor(Color c);
    // Appends another mesh, moved by `placement` (normals rotated with it).
    void append(const Mesh& other, const Mat4& placement = Mat4{});
    // Flat normals from the triangles (each vertex gets the normal of a face it belongs to).
    void recomputeNormals();

private:
    MeshBounds bounds_;
    std::uint64_t version_ = 1;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace engine
