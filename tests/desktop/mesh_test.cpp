#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/render/mesh_shapes.h"
#include "platform/render/mesh_tiling.h"

using namespace engine;

namespace {

float area(const Mesh& m) {
    float sum = 0;
    for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        Vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]], c = m.positions[m.indices[t + 2]];
        sum += cross(b - a, c - a).length() * 0.5f;
    }
    return sum;
}

struct ShapeCase {
    std::string name;
    std::function<MeshPtr()> make;
    Vec3 expectedMin, expectedMax;
};

}  // namespace

// Every generator makes a closed, outward-facing, correctly sized mesh without triangles of no area,
// and so does every round shape's coarse twin, which stands in for it at a distance: culling relies on
// the winding and the renderer's frustum test on the bounds.
TEST(MeshShapes, ValidOutwardAndSized) {
    const std::vector<ShapeCase> cases = {
        {"box", [] { return shapes::box({2, 4, 6}); }, {-1, -2, -3}, {1, 2, 3}},
        {"cylinder", [] { return shapes::cylinder(1, 2, 24); }, {-1, -1, -1}, {1, 1, 1}},
        {"cone", [] { return shapes::cone(1, 2, 24); }, {-1, -1, -1}, {1, 1, 1}},
        {"sphere", [] { return shapes::sphere(1.5f, 12, 24); }, {-1.5f, -1.5f, -1.5f}, {1.5f, 1.5f, 1.5f}},
        {"capsule", [] { return shapes::capsule(0.5f, 3, 16); }, {-0.5f, -1.5f, -0.5f}, {0.5f, 1.5f, 0.5f}},
        {"torus", [] { return shapes::torus(2, 0.5f, 24, 12); }, {-2.5f, -0.5f, -2.5f}, {2.5f, 0.5f, 2.5f}},
        {"wedge", [] { return shapes::wedge({2, 1, 4}); }, {-1, -0.5f, -2}, {1, 0.5f, 2}},
    };
    for (const auto& c : cases) {
        MeshPtr made = c.make();
        const bool round = c.name != "box" && c.name != "wedge";
        EXPECT_EQ(made->coarse != nullptr, round) << c.name;
        if (made->coarse) {
            EXPECT_LT(made->coarse->triangleCount(), made->triangleCount()) << c.name;
            EXPECT_GT(made->coarseBelowPixels, 0) << c.name;
        }
        for (const Mesh* m : {static_cast<const Mesh*>(made.get()), made->coarse.get()}) {
            if (!m) continue;
            SCOPED_TRACE(c.name + (m == made.get() ? "" : " coarse"));
            ASSERT_TRUE(m->isValid());
            ASSERT_GT(m->triangleCount(), 0u);
            const Vec3 centre = m->bounds().center();
            // Fewer facets may cut a little inside the round outline, never outside it: the renderer
            // culls by the fine mesh's bounds.
            const float slack = m == made.get() ? 0.02f : 0.1f * (c.expectedMax.x - c.expectedMin.x);
            for (int axis = 0; axis < 3; ++axis) {
                auto get = [axis](Vec3 v) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; };
                EXPECT_NEAR(get(m->bounds().min), get(c.expectedMin), slack);
                EXPECT_NEAR(get(m->bounds().max), get(c.expectedMax), slack);
                EXPECT_GE(get(m->bounds().min), get(c.expectedMin) - 0.02f);
                EXPECT_LE(get(m->bounds().max), get(c.expectedMax) + 0.02f);
            }
            int inward = 0, slivers = 0;
            for (std::size_t t = 0; t + 2 < m->indices.size(); t += 3) {
                Vec3 a = m->positions[m->indices[t]], b = m->positions[m->indices[t + 1]], cc = m->positions[m->indices[t + 2]];
                Vec3 facing = cross(b - a, cc - a);
                if (facing.length() < 1e-6f) {
                    ++slivers;  // a pole's or tip's triangle of no area
                    continue;
                }
                // The torus is not star-shaped about its centre: compare with the tube's own centre.
                Vec3 from = centre;
                Vec3 mid = (a + b + cc) / 3.0f;
                if (c.name == "torus") from = Vec3{mid.x, 0, mid.z}.normalized() * 2.0f;
                // The wedge's slope passes through its box centre: look from a point inside the solid.
                if (c.name == "wedge") from = {0, -0.25f, 0.5f};
                if (dot(facing, mid - from) <= 0) ++inward;
            }
            EXPECT_EQ(inward, 0);
            EXPECT_EQ(slivers, 0);
        }
    }
}

TEST(MeshShapes, PlaneAndQuadFaceTheirWay) {
    MeshPtr plane = shapes::plane(4, 10, 2, 5);
    EXPECT_EQ(plane->vertexCount(), 3u * 6u);
    EXPECT_EQ(plane->triangleCount(), 2u * 2u * 5u);
    MeshPtr quad = shapes::quad(2, 1);
    for (std::size_t t = 0; t + 2 < quad->indices.size(); t += 3) {
        Vec3 a = quad->positions[quad->indices[t]], b = quad->positions[quad->indices[t + 1]],
             c = quad->positions[quad->indices[t + 2]];
        EXPECT_LT(cross(b - a, c - a).z, 0);  // towards the camera at -z
    }
    for (std::size_t t = 0; t + 2 < plane->indices.size(); t += 3) {
        Vec3 a = plane->positions[plane->indices[t]], b = plane->positions[plane->indices[t + 1]],
             c = plane->positions[plane->indices[t + 2]];
        EXPECT_GT(cross(b - a, c - a).y, 0);
    }
}

TEST(MeshShapes, AppendMovesAndKeepsIndices) {
    Mesh m = *shapes::box({1, 1, 1});
    const std::size_t before = m.vertexCount();
    Mat4 placement = Mat4::trs({10, 0, 0}, Quat::identity(), Vec3::one());
    m.append(*shapes::box({1, 1, 1}), placement);
    EXPECT_TRUE(m.isValid());
    EXPECT_EQ(m.vertexCount(), before * 2);
    EXPECT_NEAR(m.bounds().max.x, 10.5f, 1e-5f);
    const auto version = m.version();
    m.setColor({1, 0, 0, 1});
    EXPECT_GT(m.version(), version);
    EXPECT_EQ(m.colors.back(), (Color{1, 0, 0, 1}));
}

TEST(MeshShapes, InvalidMeshIsReported) {
    Mesh m;
    m.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    m.indices = {0, 1, 3};
    EXPECT_FALSE(m.isValid());
    m.indices = {0, 1, 2};
    m.normals = {{0, 0, 1}};
    EXPECT_FALSE(m.isValid());
    m.normals.clear();
    EXPECT_TRUE(m.isValid());
}

// The bend moves vertices, so a long road must come back in pieces no longer than a tile, with the
// same surface and the same facing.
TEST(MeshTiling, CutsLongMeshesIntoTiles) {
    MeshPtr road = shapes::box({6, 0.5f, 62});
    MeshPtr tiles = tiled(*road, 5);
    ASSERT_TRUE(tiles->isValid());
    EXPECT_GT(tiles->triangleCount(), road->triangleCount());
    for (std::size_t t = 0; t + 2 < tiles->indices.size(); t += 3) {
        float lo = 1e9f, hi = -1e9f;
        for (int k = 0; k < 3; ++k) {
            float z = tiles->positions[tiles->indices[t + k]].z;
            lo = std::min(lo, z);
            hi = std::max(hi, z);
        }
        EXPECT_LE(hi - lo, 5.0f + 1e-4f);
    }
    EXPECT_NEAR(area(*tiles), area(*road), area(*road) * 1e-4f);
    EXPECT_NEAR(tiles->bounds().min.z, road->bounds().min.z, 1e-4f);
    EXPECT_NEAR(tiles->bounds().max.z, road->bounds().max.z, 1e-4f);
    // Winding follows the normals after the cut.
    for (std::size_t t = 0; t + 2 < tiles->indices.size(); t += 3) {
        auto i0 = tiles->indices[t], i1 = tiles->indices[t + 1], i2 = tiles->indices[t + 2];
        Vec3 facing = cross(tiles->positions[i1] - tiles->positions[i0], tiles->positions[i2] - tiles->positions[i0]);
        if (facing.length() < 1e-6f) continue;
        EXPECT_GT(dot(facing, tiles->normals[i0]), 0);
    }
}

// A flat face is cut as one quad, two triangles per tile, and pieces share their corners: a long
// box costs the renderer a grid, not three slivers of each of its triangles.
TEST(MeshTiling, CutsFlatFacesAsQuadsWithSharedCorners) {
    MeshPtr road = shapes::box({6, 0.5f, 62});
    MeshPtr tiles = tiled(*road, 5);
    const std::size_t cuts = 13;  // 62 / 5, rounded up
    EXPECT_EQ(tiles->triangleCount(), 4 * cuts * 2 + 2 * 2);
    EXPECT_EQ(tiles->vertexCount(), 4 * (cuts + 1) * 2 + 2 * 4);
    // A quad that is not flat (a bent strip) is still cut triangle by triangle, and keeps its area.
    Mesh bent;
    bent.positions = {{0, 0, 0}, {1, 0, 0}, {1, 1, 12}, {0, 0, 12}};
    bent.normals = {{0, 1, 0}, {0, 1, 0}, {-0.7f, 0.7f, 0}, {0, 1, 0}};
    bent.indices = {0, 2, 1, 0, 3, 2};
    bent.changed();
    MeshPtr bentTiles = tiled(bent, 5);
    EXPECT_NEAR(area(*bentTiles), area(bent), area(bent) * 1e-4f);
}

TEST(MeshTiling, InterpolatesAttributesAtCuts) {
    Mesh strip;
    strip.positions = {{0, 0, 0}, {1, 0, 0}, {0, 0, 10}};
    strip.colors = {{0, 0, 0, 1}, {0, 0, 0, 1}, {1, 1, 1, 1}};
    strip.uvs = {{0, 0}, {1, 0}, {0, 1}};
    strip.indices = {0, 2, 1};
    strip.changed();
    MeshPtr tiles = tiled(strip, 5);
    bool sawCut = false;
    for (std::size_t i = 0; i < tiles->vertexCount(); ++i) {
        if (std::fabs(tiles->positions[i].z - 5) < 1e-4f && tiles->positions[i].x < 1e-4f) {
            sawCut = true;
            EXPECT_NEAR(tiles->colors[i].r, 0.5f, 1e-4f);
            EXPECT_NEAR(tiles->uvs[i].y, 0.5f, 1e-4f);
        }
    }
    EXPECT_TRUE(sawCut);
}

TEST(MeshTiling, ShortMeshComesBackUnchanged) {
    MeshPtr box = shapes::box({1, 1, 3});
    MeshPtr copy = tiled(*box, 5);
    EXPECT_EQ(copy->positions, box->positions);
    EXPECT_EQ(copy->indices, box->indices);
    EXPECT_NE(copy.get(), box.get());
}
