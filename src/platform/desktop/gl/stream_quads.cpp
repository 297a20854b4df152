/*
 * Collects quads as world-layout vertices and draws them with one indexed call. A frame goes
 * clear(), add() per quad, then draw(), which makes the GL objects on first use, sends the
 * vertices and lengthens the index buffer if needed. draw() leaves the vertices in place, so
 * skipping clear() would draw the old quads again.
 */
#include "platform/desktop/gl/stream_quads.h"

namespace engine::gl {

StreamQuads::~StreamQuads() {
    if (vao_ && DeleteVertexArrays) DeleteVertexArrays(1, &vao_);
    if (vbo_ && DeleteBuffers) DeleteBuffers(1, &vbo_);
    if (ibo_ && DeleteBuffers) DeleteBuffers(1, &ibo_);
}

void StreamQuads::add(const Vec3 (&corners)[4], Vec3 normal, Color color) {
    const float uvs[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int k = 0; k < 4; ++k) {
        const Vec3 p = corners[k];
        vertices_.insert(vertices_.end(), {p.x, p.y, p.z, normal.x, normal.y, normal.z, color.r, color.g, color.b,
                                           color.a, uvs[k][0], uvs[k][1]});
    }
}

GLsizei StreamQuads::draw() {
    const std::size_t n = quads();
    if (n == 0) return 0;
    if (!vao_) {
        GenVertexArrays(1, &vao_);
        GenBuffers(1, &vbo_);
        GenBuffers(1, &ibo_);
        BindVertexArray(vao_);
        BindBuffer(ARRAY_BUFFER, vbo_);
        BindBuffer(ELEMENT_ARRAY_BUFFER, ibo_);
        describeWorldVertices();
    } else {
        BindVertexArray(vao_);
        BindBuffer(ARRAY_BUFFER, vbo_);
    }
    BufferData(ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)), vertices_.data(), DYNAMIC_DRAW);
    if (n > indexedQuads_) {
        // At least doubled, so slow growth does not upload indices each frame: with 10 quads
        // indexed, an 11th makes room for 20.
        indexedQuads_ = std::max<std::size_t>(n, indexedQuads_ * 2);
        std::vector<std::uint32_t> indices;
        indices.reserve(indexedQuads_ * 6);
        for (std::uint32_t q = 0; q < indexedQuads_; ++q) {
            // The two triangles share the corners b and b + 2; quad 1 gives 4, 5, 6 and 4, 6, 7.
            const std::uint32_t b = q * 4;
            indices.insert(indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
        }
        BufferData(ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                   STATIC_DRAW);
    }
    const auto count = static_cast<GLsizei>(n * 6);
    DrawElements(TRIANGLES, count, UNSIGNED_INT, nullptr);
    return count;
}

}  // namespace engine::gl
