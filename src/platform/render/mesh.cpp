/*
 * Checks, edits and merges triangle meshes held as parallel vertex arrays plus an index list.
 * Edits that go through setColor, append or recomputeNormals end in changed(), which refreshes the
 * bounds and version; code that writes the arrays directly has to call it itself.
 */
#include "platform/render/mesh.h"

#include <limits>

namespace engine {

bool Mesh::isValid() const {
    const std::size_t n = positions.size();
    // An optional array is either absent or has one entry per vertex.
    auto fits = [n](std::size_t size) { return size == 0 || size == n; };
    if (!fits(normals.size()) || !fits(colors.size()) || !fits(uvs.size())) return false;
    if (indices.size() % 3 != 0) return false;
    for (auto i : indices)
        if (i >= n) return false;
    return true;
}

void Mesh::changed() {
    ++version_;
    // The coarse twin was made for the old contents, so it must be set again after an edit.
    coarse.reset();
    coarseBelowPixels = 0;
    if (positions.empty()) {
        bounds_ = {};
        return;
    }
    constexpr float big = std::numeric_limits<float>::max();
    // Starts inside out so that the first vertex sets both corners.
    Vec3 lo{big, big, big}, hi{-big, -big, -big};
    for (const auto& p : positions) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    bounds_ = {lo, hi};
}

void Mesh::fillDefaults() {
    const std::size_t n = positions.size();
    if (normals.size() != n) normals.assign(n, Vec3::up());
    if (colors.size() != n) colors.assign(n, Color::white());
    if (uvs.size() != n) uvs.assign(n, Vec2{});
}

void Mesh::setColor(Color c) {
    colors.assign(positions.size(), c);
    changed();
}

void Mesh::append(const Mesh& other, const Mat4& placement) {
    fillDefaults();
    // A copy leaves the other mesh untouched and lets a mesh be appended to itself.
    Mesh src = other;
    src.fillDefaults();
    // Taken before vertices are added: with 4 already here, appended index 2 becomes 6.
    const auto base = static_cast<std::uint32_t>(positions.size());
    Mat4 linear = placement;
    // Normals are directions, so the placement's translation must not shift them.
    linear.at(0, 3) = linear.at(1, 3) = linear.at(2, 3) = 0;
    for (std::size_t i = 0; i < src.positions.size(); ++i) {
        positions.push_back(placement.transformPoint(src.positions[i]));
        normals.push_back(linear.transformPoint(src.normals[i]).normalized());
        colors.push_back(src.colors[i]);
        uvs.push_back(src.uvs[i]);
    }
    for (auto i : src.indices) indices.push_back(base + i);
    changed();
}

void Mesh::recomputeNormals() {
    normals.assign(positions.size(), Vec3::up());
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        Vec3 a = positions[indices[t]], b = positions[indices[t + 1]], c = positions[indices[t + 2]];
        Vec3 n = cross(b - a, c - a).normalized();
        // A vertex shared by several triangles keeps the normal of the last one; flat shading
        // needs separate vertices.
        for (int k = 0; k < 3; ++k) normals[indices[t + k]] = n;
    }
    changed();
}

}  // namespace engine
