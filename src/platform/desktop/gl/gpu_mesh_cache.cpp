/*
 * Keeps a vertex array, a vertex buffer and an index buffer for each mesh, found by the mesh's
 * address. get() finds or makes the entry, releases what a previous mesh at that address left
 * behind and calls upload() when the versions differ. upload() interleaves the mesh's separate
 * arrays into the layout that describeWorldVertices() declares to GL. An entry whose mesh has died
 * keeps its GL objects until sweep(), a new mesh at its address or the cache's destruction.
 */
#include "platform/desktop/gl/gpu_mesh_cache.h"

#include <vector>

namespace engine::gl {

void describeWorldVertices() {
    const GLsizei stride = kWorldFloatsPerVertex * sizeof(float);
    // With a buffer bound, GL takes this pointer as a byte offset: colour starts at float 6, so at
    // byte 24 of a 48-byte vertex.
    auto offset = [](int floats) { return reinterpret_cast<const void*>(static_cast<std::size_t>(floats) * sizeof(float)); };
    const int sizes[] = {3, 3, 4, 2}, offsets[] = {0, 3, 6, 10};
    for (GLuint a = 0; a < 4; ++a) {
        EnableVertexAttribArray(a);
        VertexAttribPointer(a, sizes[a], FLOAT, 0, stride, offset(offsets[a]));
    }
}

GpuMeshCache::~GpuMeshCache() {
    for (auto& [key, e] : entries_) release(e);
}

void GpuMeshCache::release(Entry& e) {
    if (e.vao) DeleteVertexArrays(1, &e.vao);
    if (e.vbo) DeleteBuffers(1, &e.vbo);
    if (e.ibo) DeleteBuffers(1, &e.ibo);
    e.vao = e.vbo = e.ibo = 0;
}

const GpuMeshCache::Entry& GpuMeshCache::get(const std::shared_ptr<const Mesh>& mesh) {
    Entry& e = entries_[mesh.get()];
    // A new mesh at the address of a freed one must not reuse the old copy.
    if (e.mesh.lock() != mesh) {
        release(e);
        e.mesh = mesh;
        e.version = 0;
    }
    if (e.version != mesh->version()) upload(e, *mesh);
    return e;
}

void GpuMeshCache::upload(Entry& e, const Mesh& mesh) {
    if (!e.vao) {
        GenVertexArrays(1, &e.vao);
        GenBuffers(1, &e.vbo);
        GenBuffers(1, &e.ibo);
        BindVertexArray(e.vao);
        BindBuffer(ARRAY_BUFFER, e.vbo);
        BindBuffer(ELEMENT_ARRAY_BUFFER, e.ibo);
        describeWorldVertices();
    } else {
        // Binding the vertex array brings its index buffer back with it, but not ARRAY_BUFFER,
        // which has to be bound again for BufferData.
        BindVertexArray(e.vao);
        BindBuffer(ARRAY_BUFFER, e.vbo);
    }
    const bool valid = mesh.isValid();
    // An invalid mesh uploads as empty buffers with indexCount 0, and its version is still
    // recorded, so nothing is rebuilt until the version moves.
    const std::size_t n = valid ? mesh.positions.size() : 0;
    std::vector<float> data;
    data.reserve(n * kWorldFloatsPerVertex);
    for (std::size_t i = 0; i < n; ++i) {
        Vec3 p = mesh.positions[i];
        Vec3 nrm = mesh.normals.empty() ? Vec3::up() : mesh.normals[i];
        Color c = mesh.colors.empty() ? Color::white() : mesh.colors[i];
        Vec2 uv = mesh.uvs.empty() ? Vec2{} : mesh.uvs[i];
        data.insert(data.end(), {p.x, p.y, p.z, nrm.x, nrm.y, nrm.z, c.r, c.g, c.b, c.a, uv.x, uv.y});
    }
    BufferData(ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), STATIC_DRAW);
    const std::size_t indexCount = valid ? mesh.indices.size() : 0;
    BufferData(ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexCount * sizeof(std::uint32_t)),
               mesh.indices.data(), STATIC_DRAW);
    BindVertexArray(0);
    e.indexCount = static_cast<GLsizei>(indexCount);
    e.version = mesh.version();
}

void GpuMeshCache::sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.mesh.expired()) {
            release(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::gl
