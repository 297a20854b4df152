#include <gtest/gtest.h>

#include "content/world/scenery_batch.h"
#include "platform/core/runtime.h"
#include "platform/physics/box_collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"

namespace {

using engine::Color;
using engine::Vec3;

struct Blinker : engine::Cloneable<Blinker> {};

engine::MeshRenderer& Piece(engine::Runtime& rt, engine::SceneObject& parent, const char* name, Vec3 at,
                            const engine::MaterialPtr& material) {
    auto& obj = rt.create(name, &parent);
    obj.setLocalPosition(at);
    return obj.add<engine::MeshRenderer>(engine::shapes::box({1, 1, 1}), material);
}

engine::MaterialPtr Lit(const char* name, Color c) { return std::make_shared<engine::Material>(name, c); }

// Pieces that can share a draw do, in their own colours and places; anything that could change on
// its own keeps its renderer.
TEST(MergeScenery, DrawsStillPiecesOfOneKindOfMaterialAsOneMesh) {
    engine::Runtime rt;
    auto& group = rt.create("Street");
    group.setLocalPosition({0, 0, 50});
    auto red = Lit("Red", {1, 0, 0}), blue = Lit("Blue", {0, 0, 1});
    auto glowing = Lit("Glow", {1, 1, 1});
    glowing->setEmission({0.5f, 0.5f, 0, 1});
    auto& a = Piece(rt, group, "A", {-3, 0, 0}, red);
    auto& b = Piece(rt, group, "B", {3, 0, 0}, blue);
    a.object()->add<engine::BoxCollider>();  // colliders stay where they are
    auto& blinking = Piece(rt, group, "Lamp", {0, 2, 0}, red);
    blinking.object()->add<Blinker>();
    auto& glow = Piece(rt, group, "Sign", {0, 4, 0}, glowing);  // alone of its kind
    auto& hidden = Piece(rt, group, "Later", {0, 6, 0}, blue);
    hidden.object()->setShown(false);

    content::street::MergeScenery(rt, group);

    EXPECT_FALSE(a.enabled());
    EXPECT_FALSE(b.enabled());
    EXPECT_TRUE(blinking.enabled());
    EXPECT_TRUE(glow.enabled());
    EXPECT_TRUE(hidden.enabled());
    engine::SceneObject* merged = group.findChild("StreetScenery");
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(group.childCount(), 6u);
    auto* r = merged->get<engine::MeshRenderer>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->mesh->triangleCount(), 24u);
    EXPECT_EQ(r->material->color(), Color::white());
    // Each piece keeps its colour and place: red on the left, blue on the right.
    bool redLeft = false, blueRight = false;
    for (std::size_t i = 0; i < r->mesh->vertexCount(); ++i) {
        const Vec3 p = r->mesh->positions[i];
        const Color c = r->mesh->colors[i];
        redLeft |= p.x < -2 && c == Color(1, 0, 0);
        blueRight |= p.x > 2 && c == Color(0, 0, 1);
        EXPECT_TRUE((p.x < -2 && c == Color(1, 0, 0)) || (p.x > 2 && c == Color(0, 0, 1))) << p.x;
    }
    EXPECT_TRUE(redLeft && blueRight);
    // The merged mesh sits where the pieces did.
    const engine::MeshBounds world = r->worldBounds();
    EXPECT_NEAR(world.min.x, -3.5f, 1e-4f);
    EXPECT_NEAR(world.max.x, 3.5f, 1e-4f);
    EXPECT_NEAR(world.min.z, 49.5f, 1e-4f);
    // Hiding the group hides what was merged with it.
    group.setShown(false);
    EXPECT_FALSE(r->isActive());
}

// A merged mesh of round pieces carries their coarse twins merged the same way, and gives them up
// while any piece would be drawn fine on its own; boxes alone have no twin to carry.
TEST(MergeScenery, CarriesThePiecesCoarseTwins) {
    engine::Runtime rt;
    auto& car = rt.create("Car");
    auto black = Lit("Black", {0.1f, 0.1f, 0.1f});
    Piece(rt, car, "Body", {0, 1, 0}, black).mesh = engine::shapes::box({4, 2, 10});
    auto wheel = engine::shapes::cylinder(0.5f, 0.4f, 12);
    ASSERT_NE(wheel->coarse, nullptr);
    for (float z : {-3.0f, 3.0f}) Piece(rt, car, "Wheel", {2, 0.5f, z}, black).mesh = wheel;
    auto& boxes = rt.create("Boxes");
    for (float x : {-1.0f, 1.0f}) Piece(rt, boxes, "Crate", {x, 0, 0}, black);

    content::street::MergeScenery(rt, car);
    content::street::MergeScenery(rt, boxes);

    const auto& merged = *car.findChild("CarScenery")->get<engine::MeshRenderer>()->mesh;
    ASSERT_NE(merged.coarse, nullptr);
    EXPECT_EQ(merged.coarse->triangleCount(),
              engine::shapes::box({1, 1, 1})->triangleCount() + 2 * wheel->coarse->triangleCount());
    EXPECT_EQ(merged.coarse->colors.front(), Color(0.1f, 0.1f, 0.1f));
    // The car's 10 units of length stand for a wheel's 1: its twin waits until the wheel alone would
    // have been small enough.
    EXPECT_NEAR(merged.coarseBelowPixels, wheel->coarseBelowPixels * 10.0f, 1e-3f);
    EXPECT_EQ(boxes.findChild("BoxesScenery")->get<engine::MeshRenderer>()->mesh->coarse, nullptr);
}

}  // namespace
