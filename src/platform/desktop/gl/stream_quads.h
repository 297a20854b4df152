#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/desktop/gl/gl_api.h"
#include "platform/desktop/gl/gpu_mesh_cache.h"

namespace engine::gl {

// Quads rebuilt every frame (particles) straight into one vertex buffer in the world layout and drawn
// in one call. The corner indices never change, so they are uploaded only when the count grows.
class StreamQuads {
public:
    StreamQuads() = default;
    ~StreamQuads();
    StreamQuads(const StreamQuads&) = delete;
    StreamQuads& operator=(const StreamQuads&) = delete;

    void clear() { vertices_.clear(); }
    // Corners in order round the quad, with uv (0,0), (1,0), (1,1), (0,1).
    void add(const Vec3 (&corners)[4], Vec3 normal, Color color);
    std::size_t quads() const { return vertices_.size() / kFloatsPerQuad; }
    // Uploads and draws the quads with the bound program; returns the indices drawn.
    GLsizei draw();

private:
    static constexpr std::size_t kFloatsPerQuad = 4 * kWorldFloatsPerVertex;
    std::vector<float> vertices_;
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    std::size_t indexedQuads_ = 0;
};

}  // namespace engine::gl
