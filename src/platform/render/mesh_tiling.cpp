#include "platform/render/mesh_tiling.h"

#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <unordered_map>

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

// Vertices alike in every attribute are stored once, so a cut face shares its corners between the
// pieces on either side of each cut instead of shading them again.
class WeldingWriter {
public:
    explicit WeldingWriter(Mesh& out) : out_(out) {}

    std::uint32_t push(const Corner& c) {
        // A cut point is worked out once from each side of its cut, which can differ in the last
        // bits: corners within 1/65536 of each other in every attribute are one corner.
        Key key;
        float values[12];
        std::memcpy(values, &c, sizeof(Corner));
        for (int i = 0; i < 12; ++i) key.bits[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(std::lround(values[i] * 65536.0f));
        auto [it, fresh] = seen_.try_emplace(key, static_cast<std::uint32_t>(out_.positions.size()));
        if (fresh) {
            out_.positions.push_back(c.p);
            out_.normals.push_back(c.n);
            out_.colors.push_back(c.c);
            out_.uvs.push_back(c.uv);
        }
        return it->second;
    }

    // A convex polygon in its winding order, as a fan.
    void polygon(const std::vector<Corner>& poly) {
        if (poly.size() < 3) return;
        const std::uint32_t base = push(poly[0]);
        std::uint32_t prev = push(poly[1]);
        for (std::size_t i = 2; i < poly.size(); ++i) {
            const std::uint32_t cur = push(poly[i]);
            if (base != prev && prev != cur && cur != base) out_.indices.insert(out_.indices.end(), {base, prev, cur});
            prev = cur;
        }
    }

private:
    static_assert(sizeof(Corner) == 12 * sizeof(float), "corners are read as twelve floats");
    struct Key {
        std::array<std::int32_t, 12> bits;
        bool operator==(const Key& o) const { return bits == o.bits; }
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            std::size_t h = 1469598103934665603ull;
            for (std::int32_t v : k.bits) h = (h ^ static_cast<std::uint32_t>(v)) * 1099511628211ull;
            return h;
        }
    };
    Mesh& out_;
    std::unordered_map<Key, std::uint32_t, KeyHash> seen_;
};

bool sameFacing(const Corner& a, const Corner& b) { return dot(a.n, b.n) > 0.9999f; }

Corner cornerOf(const Mesh& m, std::uint32_t i) { return Corner{m.positions[i], m.normals[i], m.colors[i], m.uvs[i]}; }

// Two triangles that share an edge and lie flat on one face (a box side, a plane cell) are cut as one
// quad: each tile then holds two triangles of it instead of up to three pieces of each triangle.
// Returns the quad in the first triangle's winding, or nothing when the pair is not such a face.
std::optional<std::vector<Corner>> flatQuad(const Mesh& m, const std::array<std::uint32_t, 3>& t1,
                                            const std::array<std::uint32_t, 3>& t2) {
    for (int e = 0; e < 3; ++e) {
        // Edge t1[e] -> t1[e+1] must be walked the other way round by t2.
        const std::uint32_t from = t1[static_cast<std::size_t>(e)], to = t1[static_cast<std::size_t>((e + 1) % 3)];
        for (int k = 0; k < 3; ++k) {
            if (t2[static_cast<std::size_t>(k)] != to || t2[static_cast<std::size_t>((k + 1) % 3)] != from) continue;
            const std::uint32_t other = t2[static_cast<std::size_t>((k + 2) % 3)];
            const std::uint32_t apex = t1[static_cast<std::size_t>((e + 2) % 3)];
            std::vector<Corner> quad{cornerOf(m, to), cornerOf(m, apex), cornerOf(m, from), cornerOf(m, other)};
            for (const Corner& q : quad)
                if (!sameFacing(q, quad[0])) return std::nullopt;
            // Convex: every turn goes the same way round the face's normal.
            for (std::size_t i = 0; i < 4; ++i) {
                const Vec3 a = quad[(i + 1) % 4].p - quad[i].p, b = quad[(i + 2) % 4].p - quad[(i + 1) % 4].p;
                if (dot(cross(a, b), quad[0].n) <= 0) return std::nullopt;
            }
            return quad;
        }
    }
    return std::nullopt;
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
    WeldingWriter writer(*out);
    auto cut = [&](const std::vector<Corner>& poly) {
        float lo = 1e30f, hi = -1e30f;
        for (const Corner& c : poly) {
            lo = std::min(lo, c.p.z - b.min.z);
            hi = std::max(hi, c.p.z - b.min.z);
        }
        // Tiles start at the mesh's near end.
        auto first = static_cast<long>(std::floor(lo / tileLength));
        auto last = std::max(first + 1, static_cast<long>(std::ceil(hi / tileLength)));
        if (last - first <= 1) return writer.polygon(poly);  // inside one tile: copied as is
        for (long k = first; k < last; ++k) {
            float z0 = b.min.z + static_cast<float>(k) * tileLength, z1 = z0 + tileLength;
            // Clipping keeps the corners' order, so the fan keeps the winding.
            writer.polygon(clip(clip(poly, z0, 1), z1, -1));
        }
    };
    const std::size_t triangles = src.indices.size() / 3;
    auto tri = [&](std::size_t t) {
        return std::array<std::uint32_t, 3>{src.indices[3 * t], src.indices[3 * t + 1], src.indices[3 * t + 2]};
    };
    for (std::size_t t = 0; t < triangles; ++t) {
        if (t + 1 < triangles) {
            if (auto quad = flatQuad(src, tri(t), tri(t + 1))) {
                cut(*quad);
                ++t;
                continue;
            }
        }
        const auto i = tri(t);
        cut({cornerOf(src, i[0]), cornerOf(src, i[1]), cornerOf(src, i[2])});
    }
    out->changed();
    return out;
}

}  // namespace engine
