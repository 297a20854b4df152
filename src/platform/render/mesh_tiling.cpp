#include "platform/render/mesh_tiling.h"

#include <cmath>

namespace engine {
namespace {

struct Corner {
    Vec3 p, n;
    Color c;
    Vec2 uv;
};

Corner mix(const Corner& a, const Corner& b, float t) {
    return {lerp(a.p, b.p, t), lerp(a.n, b.n, t).normalized(), lerp(a.c, b.c, t),
            {lerp(a.uv.x, b.uv.x, t), lerp(a.uv.y, b.uv.y, t)}};
}

// Keeps the part of the polygon on the side where sign * (z - plane) >= 0.
std::vector<Corner> clip(const std::vector<Corner>& poly, float plane, float sign) {
    std::vector<Corner> out;
    const std::size_t n = poly.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Corner& a = poly[i];
        const Corner& b = poly[(i + 1) % n];
        float da = sign * (a.p.z - plane), db = sign * (b.p.z - plane);
        if (da >= 0) out.push_back(a);
        if ((da >= 0) != (db >= 0)) out.push_back(mix(a, b, da / (da - db)));
    }
    return out;
}

}  // namespace

MeshPtr tiled(const Mesh& source, float tileLength) {
    Mesh src = source;
    src.fillDefaults();
    auto out = std::make_shared<Mesh>();
    out->name = source.name;
    src.changed();
    const auto& b = src.bounds();
    if (tileLength <= 0 || src.positions.empty() || b.max.z - b.min.z <= tileLength) {
        *out = src;
        out->changed();
        return out;
    }
    auto push = [&](const Corner& c) {
        out->positions.push_back(c.p);
        out->normals.push_back(c.n);
        out->colors.push_back(c.c);
        out->uvs.push_back(c.uv);
        return static_cast<std::uint32_t>(out->positions.size() - 1);
    };
    auto corner = [&](std::uint32_t i) { return Corner{src.positions[i], src.normals[i], src.colors[i], src.uvs[i]}; };

    for (std::size_t t = 0; t + 2 < src.indices.size(); t += 3) {
        std::vector<Corner> tri{corner(src.indices[t]), corner(src.indices[t + 1]), corner(src.indices[t + 2])};
        // Tiles start at the mesh's near end.
        float lo = std::min({tri[0].p.z, tri[1].p.z, tri[2].p.z}) - b.min.z;
        float hi = std::max({tri[0].p.z, tri[1].p.z, tri[2].p.z}) - b.min.z;
        auto first = static_cast<long>(std::floor(lo / tileLength));
        auto last = std::max(first + 1, static_cast<long>(std::ceil(hi / tileLength)));
        if (last - first <= 1) {  // inside one tile: copied as is
            auto a = push(tri[0]), b = push(tri[1]), c = push(tri[2]);
            out->indices.insert(out->indices.end(), {a, b, c});
            continue;
        }
        for (long k = first; k < last; ++k) {
            float z0 = b.min.z + static_cast<float>(k) * tileLength, z1 = z0 + tileLength;
            auto piece = clip(clip(tri, z0, 1), z1, -1);
            if (piece.size() < 3) continue;
            // Clipping keeps the corners' order, so a fan keeps the triangle's winding.
            auto base = push(piece[0]);
            std::uint32_t prev = push(piece[1]);
            for (std::size_t i = 2; i < piece.size(); ++i) {
                auto cur = push(piece[i]);
                out->indices.insert(out->indices.end(), {base, prev, cur});
                prev = cur;
            }
        }
    }
    out->changed();
    return out;
}

}  // namespace engine
