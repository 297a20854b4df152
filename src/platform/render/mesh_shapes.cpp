/*
 * Builds ready-made meshes by pushing vertices with their intended normals and then indices,
 * without minding the winding. finish() then removes triangles without area, turns the rest to
 * agree with their normals and refreshes the bounds. The cylinder, cone, sphere, torus and capsule
 * are built twice, the second time with fewer facets, and withCoarse() ties the lighter mesh to
 * the finer one. That step has to follow finish(), because changed() drops the twin and the
 * threshold is computed from the refreshed bounds.
 */
#include "platform/render/mesh_shapes.h"

#include <algorithm>
#include <cmath>

namespace engine::shapes {
namespace {

// Pushes to all four attribute arrays together, so they stay equally long and one index serves
// them all.
std::uint32_t vertex(Mesh& m, Vec3 p, Vec3 n, Vec2 uv, Color c) {
    m.positions.push_back(p);
    m.normals.push_back(n);
    m.uvs.push_back(uv);
    m.colors.push_back(c);
    return static_cast<std::uint32_t>(m.positions.size() - 1);
}

// Corners in order around the face; the winding is fixed afterwards by orientTriangles.
void face(Mesh& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 n, Color col) {
    // A face gets four vertices of its own even where it meets another face, so each side keeps
    // its flat normal and the edge between them stays hard.
    auto i0 = vertex(m, a, n, {0, 0}, col);
    auto i1 = vertex(m, b, n, {1, 0}, col);
    auto i2 = vertex(m, c, n, {1, 1}, col);
    auto i3 = vertex(m, d, n, {0, 1}, col);
    m.indices.insert(m.indices.end(), {i0, i1, i2, i0, i2, i3});
}

void triangle(Mesh& m, Vec3 a, Vec3 b, Vec3 c, Vec3 n, Color col) {
    auto i0 = vertex(m, a, n, {0, 0}, col);
    auto i1 = vertex(m, b, n, {1, 0}, col);
    auto i2 = vertex(m, c, n, {0.5f, 1}, col);
    m.indices.insert(m.indices.end(), {i0, i1, i2});
}

// A grid of (rows + 1) × (cols + 1) vertices already pushed from `base`, row-major.
void gridIndices(Mesh& m, std::uint32_t base, int rows, int cols) {
    const auto stride = static_cast<std::uint32_t>(cols + 1);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            // With cols = 2 the stride is 3, so from base 0 the cell at row 1, column 0 has i = 3
            // and yields triangles 3, 4, 7 and 3, 7, 6.
            std::uint32_t i = base + static_cast<std::uint32_t>(r) * stride + static_cast<std::uint32_t>(c);
            m.indices.insert(m.indices.end(), {i, i + 1, i + stride + 1, i, i + stride + 1, i + stride});
        }
}

// A round disc cap at height y facing `up` (+1) or down (-1).
void cap(Mesh& m, float radius, float y, float up, int segments, Color col) {
    Vec3 n{0, up, 0};
    auto centre = vertex(m, {0, y, 0}, n, {0.5f, 0.5f}, col);
    // The rim holds segments + 1 vertices: the last one lies where the first does, so the loop
    // below can use i + 1 without wrapping round.
    for (int s = 0; s <= segments; ++s) {
        float a = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
        vertex(m, {radius * std::cos(a), y, radius * std::sin(a)}, n,
               {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)}, col);
    }
    for (int s = 0; s < segments; ++s) {
        auto i = centre + 1 + static_cast<std::uint32_t>(s);
        m.indices.insert(m.indices.end(), {centre, i, i + 1});
    }
}

// A revolved profile's pole rows (and a cone's tip) make half their quads into slivers of no area,
// which a renderer would still shade and set up: a sphere's poles were an eighth of its triangles.
void dropSlivers(Mesh& m) {
    // `kept` is the write position. It never passes t, so surviving triangles move down only over
    // ones already read.
    std::size_t kept = 0;
    for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const Vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]], c = m.positions[m.indices[t + 2]];
        // No area next to the longest edge's length, whatever the mesh's size.
        const float edge = std::max({(b - a).lengthSquared(), (c - b).lengthSquared(), (a - c).lengthSquared()});
        // The cross product's length is twice the area and `edge` is already a squared length, so
        // both sides grow with the fourth power of the size. With a longest edge of 1, a triangle
        // goes when twice its area is at most 1e-6. The <= also catches three coinciding corners,
        // where both sides are 0.
        if (cross(b - a, c - a).lengthSquared() <= 1e-12f * edge * edge) continue;
        std::copy_n(m.indices.begin() + static_cast<std::ptrdiff_t>(t), 3, m.indices.begin() + static_cast<std::ptrdiff_t>(kept));
        kept += 3;
    }
    // Only indices are removed; vertices that no triangle uses any more stay in the arrays.
    m.indices.resize(kept);
}

// Slivers go before orienting, since a triangle without area has no facing to compare. changed()
// comes last so the cached bounds, which withCoarse() reads, belong to the finished mesh.
MeshPtr finish(MeshPtr m, const char* name) {
    m->name = name;
    dropSlivers(*m);
    orientTriangles(*m);
    m->changed();
    return m;
}

// Profile revolved around y: points (radius, y) with their 2D normals (nr, ny), bottom to top.
struct ProfilePoint {
    float radius, y, nr, ny;
};
void revolve(Mesh& m, const std::vector<ProfilePoint>& profile, int segments, Color col) {
    // The mesh may already hold vertices, so the grid indices have to start from the current
    // count.
    const auto base = static_cast<std::uint32_t>(m.positions.size());
    const auto rows = static_cast<int>(profile.size()) - 1;
    for (std::size_t r = 0; r < profile.size(); ++r) {
        const auto& p = profile[r];
        for (int s = 0; s <= segments; ++s) {
            // The column at s = segments repeats the positions of column 0 but with u = 1 instead
            // of 0; sharing one column would run the texture backwards across the last facet.
            float u = static_cast<float>(s) / static_cast<float>(segments);
            float a = 2 * kPi * u;
            float ca = std::cos(a), sa = std::sin(a);
            vertex(m, {p.radius * ca, p.y, p.radius * sa}, Vec3{p.nr * ca, p.ny, p.nr * sa}.normalized(),
                   {u, static_cast<float>(r) / static_cast<float>(std::max(rows, 1))}, col);
        }
    }
    gridIndices(m, base, rows, segments);
}

}  // namespace

// Works from the normals alone, so they must be set to the wanted side beforehand; missing ones
// are filled in as up, which turns the triangles upwards. Calling changed() is left to the caller.
void orientTriangles(Mesh& m) {
    m.fillDefaults();
    for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        auto &a = m.indices[t], &b = m.indices[t + 1], &c = m.indices[t + 2];
        Vec3 facing = cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
        Vec3 wanted = m.normals[a] + m.normals[b] + m.normals[c];
        // A negative dot product means the winding runs against the normals, and swapping two
        // corners reverses it. The near face of a box is pushed with its cross product along +z
        // while its normal is -z, so both its triangles are swapped here.
        if (dot(facing, wanted) < 0) std::swap(b, c);
    }
}

MeshPtr box(Vec3 size, Color col) { return boxFaces(size, kAllFaces, col); }

MeshPtr boxFaces(Vec3 size, unsigned faces, Color col) {
    auto m = std::make_shared<Mesh>();
    // A face that is not asked for adds no vertices either, so faces = 0 gives an empty mesh.
    Vec3 h = size * 0.5f;
    // Each face: normal, then four corners around it.
    if (faces & kNearFace)
        face(*m, {-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z}, {0, 0, -1}, col);
    if (faces & kFarFace)
        face(*m, {h.x, -h.y, h.z}, {-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, {0, 0, 1}, col);
    if (faces & kLeftFace)
        face(*m, {-h.x, -h.y, h.z}, {-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {-h.x, h.y, h.z}, {-1, 0, 0}, col);
    if (faces & kRightFace)
        face(*m, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z}, {1, 0, 0}, col);
    if (faces & kTopFace)
        face(*m, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}, {0, 1, 0}, col);
    if (faces & kBottomFace)
        face(*m, {-h.x, -h.y, h.z}, {h.x, -h.y, h.z}, {h.x, -h.y, -h.z}, {-h.x, -h.y, -h.z}, {0, -1, 0}, col);
    return finish(m, "Box");
}

MeshPtr plane(float width, float length, int segX, int segZ, Color col) {
    auto m = std::make_shared<Mesh>();
    // At least one cell each way, since u and v below divide by these counts.
    segX = std::max(segX, 1);
    segZ = std::max(segZ, 1);
    for (int r = 0; r <= segZ; ++r)
        for (int c = 0; c <= segX; ++c) {
            float u = static_cast<float>(c) / static_cast<float>(segX);
            float v = static_cast<float>(r) / static_cast<float>(segZ);
            // Subtracting 0.5 centres the grid: a width of 4 with segX = 2 puts the columns at x =
            // -2, 0 and 2.
            vertex(*m, {(u - 0.5f) * width, 0, (v - 0.5f) * length}, Vec3::up(), {u, v}, col);
        }
    gridIndices(*m, 0, segZ, segX);
    return finish(m, "Plane");
}

MeshPtr quad(float width, float height, Color col) {
    auto m = std::make_shared<Mesh>();
    float w = width * 0.5f, h = height * 0.5f;
    face(*m, {-w, -h, 0}, {w, -h, 0}, {w, h, 0}, {-w, h, 0}, {0, 0, -1}, col);
    return finish(m, "Quad");
}

MeshPtr disc(float radius, int segments, Color col) {
    auto m = std::make_shared<Mesh>();
    // Fewer than three segments would enclose no area, and zero would divide by zero in cap().
    cap(*m, radius, 0, 1, std::max(segments, 3), col);
    return finish(m, "Disc");
}

MeshPtr wedge(Vec3 size, Color col) {
    auto m = std::make_shared<Mesh>();
    Vec3 h = size * 0.5f;
    // The ramp climbs along (0, size.y, size.z), and this vector is at right angles to it. For
    // size.y = 3 and size.z = 4 the normal is (0, 0.8, -0.6): up and towards the near end.
    Vec3 slope = Vec3{0, size.z, -size.y}.normalized();
    // Bottom, far wall, slope and the two triangular sides.
    face(*m, {-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {-h.x, -h.y, h.z}, {0, -1, 0}, col);
    face(*m, {-h.x, -h.y, h.z}, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}, {0, 0, 1}, col);
    face(*m, {-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}, slope, col);
    triangle(*m, {-h.x, -h.y, -h.z}, {-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {-1, 0, 0}, col);
    triangle(*m, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {1, 0, 0}, col);
    return finish(m, "Wedge");
}

namespace {

MeshPtr makeCylinder(float radius, float height, int segments, Color col) {
    auto m = std::make_shared<Mesh>();
    segments = std::max(segments, 3);
    float h = height * 0.5f;
    // The wall's normals are horizontal and the caps push their own rim vertices with vertical
    // ones, so the shading breaks sharply at the rim.
    revolve(*m, {{radius, -h, 1, 0}, {radius, h, 1, 0}}, segments, col);
    cap(*m, radius, h, 1, segments, col);
    cap(*m, radius, -h, -1, segments, col);
    return finish(m, "Cylinder");
}

MeshPtr makeCone(float radius, float height, int segments, Color col) {
    auto m = std::make_shared<Mesh>();
    segments = std::max(segments, 3);
    float h = height * 0.5f;
    // Side normal: perpendicular to the slant line.
    Vec3 n = Vec3{height, radius, 0}.normalized();
    // The tip is a full row of vertices at radius 0, because each column needs its own normal
    // there. One triangle of each cell collapses at the tip, and finish() drops it.
    revolve(*m, {{radius, -h, n.x, n.y}, {0, h, n.x, n.y}}, segments, col);
    cap(*m, radius, -h, -1, segments, col);
    return finish(m, "Cone");
}

MeshPtr makeSphere(float radius, int rings, int segments, Color col) {
    auto m = std::make_shared<Mesh>();
    // Two rings are the least that put a row between the poles; with one, the profile would be
    // just two points on the axis.
    rings = std::max(rings, 2);
    segments = std::max(segments, 3);
    std::vector<ProfilePoint> profile;
    for (int r = 0; r <= rings; ++r) {
        // Runs from -π/2 at the bottom pole to π/2 at the top: with 4 rings, r = 1 gives -π/4. The
        // cosine and sine serve as both the scaled position and the unit normal.
        float a = kPi * (static_cast<float>(r) / static_cast<float>(rings) - 0.5f);
        profile.push_back({radius * std::cos(a), radius * std::sin(a), std::cos(a), std::sin(a)});
    }
    revolve(*m, profile, segments, col);
    return finish(m, "Sphere");
}

MeshPtr makeCapsule(float radius, float height, int segments, Color col) {
    auto m = std::make_shared<Mesh>();
    segments = std::max(segments, 3);
    // Half the length of the straight part: height 3 and radius 0.5 give 1. A height below 2 ×
    // radius is held at 0, which leaves a sphere 2 × radius tall.
    float half = std::max(height * 0.5f - radius, 0.0f);
    const int capRings = std::max(segments / 4, 2);
    std::vector<ProfilePoint> profile;
    for (int r = 0; r <= capRings; ++r) {  // lower half-sphere
        float a = kPi * 0.5f * (static_cast<float>(r) / static_cast<float>(capRings) - 1);
        profile.push_back({radius * std::cos(a), -half + radius * std::sin(a), std::cos(a), std::sin(a)});
    }
    // Starts again at angle 0, where the lower half ended, so two rows share the full radius and a
    // horizontal normal. The cells between them form the straight wall; when `half` is 0 the rows
    // coincide and finish() drops those cells.
    for (int r = 0; r <= capRings; ++r) {  // upper half-sphere
        float a = kPi * 0.5f * static_cast<float>(r) / static_cast<float>(capRings);
        profile.push_back({radius * std::cos(a), half + radius * std::sin(a), std::cos(a), std::sin(a)});
    }
    revolve(*m, profile, segments, col);
    return finish(m, "Capsule");
}

MeshPtr makeTorus(float ringRadius, float tubeRadius, int segments, int sides, Color col) {
    auto m = std::make_shared<Mesh>();
    segments = std::max(segments, 3);
    sides = std::max(sides, 3);
    for (int s = 0; s <= segments; ++s) {
        float u = static_cast<float>(s) / static_cast<float>(segments);
        float a = 2 * kPi * u;
        Vec3 centre{ringRadius * std::cos(a), 0, ringRadius * std::sin(a)};
        Vec3 out{std::cos(a), 0, std::sin(a)};
        for (int k = 0; k <= sides; ++k) {
            float v = static_cast<float>(k) / static_cast<float>(sides);
            float b = 2 * kPi * v;
            // `out` and up are perpendicular unit vectors, so n has length 1 and serves as both
            // the normal and the direction from the tube's centre. At b = 0 it points away from
            // the y axis, a quarter turn later straight up.
            Vec3 n = out * std::cos(b) + Vec3::up() * std::sin(b);
            vertex(*m, centre + n * tubeRadius, n, {u, v}, col);
        }
    }
    // Rows go round the ring and columns round the tube, matching the order of the loops above.
    gridIndices(*m, 0, segments, sides);
    return finish(m, "Torus");
}

// About two thirds of the facets round the axis, never fewer than `least`.
int Coarser(int segments, int least) { return std::max(least, segments * 2 / 3); }

// How far an n-sided outline strays from the circle of `radius` it stands for.
float Stray(float radius, int segments) { return radius * (1 - std::cos(kPi / static_cast<float>(segments))); }

}  // namespace

// An n-sided outline strays radius × (1 − cos(π/n)) from the circle it stands for, so the coarse twin
// may stand in while the radius spans fewer than 1 / (1 − cos(π/n)) pixels.
MeshPtr withCoarse(MeshPtr fine, MeshPtr coarse, int coarseSegments, float radius) {
    // A radius of 0 or less would leave Stray() at zero or below and the threshold meaningless.
    if (radius <= 0 || coarse->triangleCount() >= fine->triangleCount()) return fine;
    fine->coarse = std::move(coarse);
    // Drawn across P pixels, the largest side makes one unit P / largestSide pixels, so the stray
    // stays under a pixel while P < largestSide / stray. A sphere of radius 1 with a 10-segment
    // twin strays about 0.049, and its side of 2 gives a threshold near 41 pixels.
    fine->coarseBelowPixels = fine->bounds().largestSide() / Stray(radius, coarseSegments);
    return fine;
}

MeshPtr cylinder(float radius, float height, int segments, Color col) {
    // 16 segments become 10. With 5 or fewer the floor of 5 makes the twin no lighter, and
    // withCoarse() leaves it out.
    const int fewer = Coarser(segments, 5);
    return withCoarse(makeCylinder(radius, height, segments, col), makeCylinder(radius, height, fewer, col), fewer, radius);
}

MeshPtr cone(float radius, float height, int segments, Color col) {
    const int fewer = Coarser(segments, 5);
    return withCoarse(makeCone(radius, height, segments, col), makeCone(radius, height, fewer, col), fewer, radius);
}

MeshPtr sphere(float radius, int rings, int segments, Color col) {
    const int fewer = Coarser(segments, 4);
    // Rings split a half turn: keep them at half the segments so the outline coarsens evenly.
    const int fewerRings = std::min(rings, std::max(2, (fewer + 1) / 2));
    return withCoarse(makeSphere(radius, rings, segments, col), makeSphere(radius, fewerRings, fewer, col), fewer, radius);
}

MeshPtr torus(float ringRadius, float tubeRadius, int segments, int sides, Color col) {
    auto fine = makeTorus(ringRadius, tubeRadius, segments, sides, col);
    // Counts are raised to 3 first, as makeTorus() does, so the twin derives from what is really
    // built: 24 segments and 12 sides become 16 and 8. With ring radius 1 and tube radius 0.25 the
    // ring's outline strays about 0.024 and the tube's about 0.019, so the ring decides.
    const int fewer = Coarser(std::max(segments, 3), 6), fewerSides = Coarser(std::max(sides, 3), 4);
    auto coarse = makeTorus(ringRadius, tubeRadius, fewer, fewerSides, col);
    // Both outlines coarsen: the ring's round the whole shape and the tube's; the one that strays
    // further sets the threshold.
    return Stray(ringRadius + tubeRadius, fewer) >= Stray(tubeRadius, fewerSides)
               ? withCoarse(fine, coarse, fewer, ringRadius + tubeRadius)
               : withCoarse(fine, coarse, fewerSides, tubeRadius);
}

MeshPtr capsule(float radius, float height, int segments, Color col) {
    // The rings of the round ends follow from the segment count, so they thin out too: 16 segments
    // have 4 per end, the twin's 10 have 2.
    const int fewer = Coarser(segments, 5);
    return withCoarse(makeCapsule(radius, height, segments, col), makeCapsule(radius, height, fewer, col), fewer, radius);
}

}  // namespace engine::shapes
