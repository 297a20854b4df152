#pragma once
#include <map>
#include <memory>

#include "platform/desktop/gl/gl_api.h"
#include "platform/render/mesh.h"

namespace engine::gl {

// Floats per vertex in every world vertex buffer: position 3, normal 3, colour 4, uv 2.
constexpr int kWorldFloatsPerVertex = 12;
// Points attributes 0-3 of the bound vertex array at the bound buffer in that layout.
void describeWorldVertices();

// GPU copies of meshes: uploaded on first use, re-uploaded when the mesh's version moves, freed once
// the mesh itself is gone. Vertex layout: position 0, normal 1, colour 2, uv 3.
class GpuMeshCache {
public:
    struct Entry {
        std::weak_ptr<const Mesh> mesh;
        std::uint64_t version = 0;
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei indexCount = 0;
    };

    GpuMeshCache() = default;
    ~GpuMeshCache();
    GpuMeshCache(const GpuMeshCache&) = delete;
    GpuMeshCache& operator=(const GpuMeshCache&) = delete;

    const Entry& get(const std::shared_ptr<const Mesh>& mesh);
    // Frees the copies of meshes that no longer exist.
    void sweep();
    std::size_t size() const { return entries_.size(); }

private:
    void upload(Entry& e, const Mesh& mesh);
    static void release(Entry& e);
    std::map<const Mesh*, Entry> entries_;
};

}  // namespace engine::gl
