/*
 * Builds small scenes and checks which objects the renderer would draw, in what order and in which
 * form, without drawing them. The fixture's box adds a renderer to the scene, and draw steps one
 * frame before buildDrawList sorts the renderers into opaque and transparent items and counts the
 * culled ones. The later tests leave the fixture aside and check the values behind a picture: fog,
 * world bend and material settings.
 */
#include <gtest/gtest.h>

#include "platform/core/runtime.h"
#include "platform/core/scene_object.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/render_registry.h"
#include "platform/render/render_settings.h"
#include "platform/render/world_bend.h"

using namespace engine;

namespace {

// A camera at the origin looking along +z, and helpers to place boxes in front of it.
class RenderScene : public ::testing::Test {
protected:
    Runtime rt;
    // Owned by its scene object; this is only a way to reach it.
    Camera* camera = nullptr;
    const Vec2 screen{480, 800};

    void SetUp() override {
        SceneObject& cam = rt.create("Camera");
        camera = &cam.add<Camera>();
        rt.frame(0.016f);
    }

    // Makes a unit cube with a mesh and a material of its own, so changing one box's material
    // leaves the others alone.
    MeshRenderer& box(const char* name, Vec3 at, bool transparent = false) {
        SceneObject& o = rt.create(name);
        o.setLocalPosition(at);
        auto material = std::make_shared<Material>(name);
        material->setTransparent(transparent);
        auto& r = o.add<MeshRenderer>(shapes::box({1, 1, 1}), material);
        return r;
    }

    // The frame comes first, so the list reflects the scene after its update. Each call starts
    // from an empty list, and tests can change the scene and call it again.
    DrawList draw() {
        rt.frame(0.016f);
        DrawList list;
        buildDrawList(rt.system<RenderRegistry>(), *camera, rt.system<RenderSettings>(), screen, list);
        return list;
    }

    // Compares addresses, so boxes standing at the same place are still told apart.
    static bool has(const std::vector<DrawItem>& items, const MeshRenderer& r) {
        for (const auto& i : items)
            if (i.renderer == &r) return true;
        return false;
    }
};

}  // namespace

// The game's axes: +x must come out on the right of the screen and +y at the top, or lanes mirror.
TEST_F(RenderScene, WorldToScreenKeepsRightAndUp) {
    Vec3 right = camera->worldToScreen({2, 0, 10}, screen);
    Vec3 up = camera->worldToScreen({0, 2, 10}, screen);
    Vec3 centre = camera->worldToScreen({0, 0, 10}, screen);
    EXPECT_NEAR(centre.x, 240, 1e-3f);
    EXPECT_NEAR(centre.y, 400, 1e-3f);
    EXPECT_GT(right.x, 240);
    EXPECT_GT(up.y, 400);
    // The third value is the depth in world units, not a 0 to 1 depth; screenToWorld needs it to
    // find the way back.
    EXPECT_NEAR(centre.z, 10, 1e-4f);
    // The GL projection agrees: +x lands at positive clip x, and depth grows with distance.
    Mat4 clip = camera->projection(screen.x / screen.y) * camera->view();
    EXPECT_GT(clip.transformPoint({2, 0, 10}).x, 0);
    EXPECT_LT(clip.transformPoint({0, 0, 5}).z, clip.transformPoint({0, 0, 50}).z);
}

TEST_F(RenderScene, ScreenToWorldInvertsAndRaysPointAhead) {
    // Moved and turned on two axes, so that a mistake in the inverse cannot hide behind a camera
    // at the origin.
    camera->object()->setPosition({1, 2, 3});
    camera->object()->setEuler({10, 30, 0});
    Vec3 world{4, 1, 20};
    Vec3 s = camera->worldToScreen(world, screen);
    Vec3 back = camera->screenToWorld(s, screen);
    EXPECT_NEAR(back.x, world.x, 1e-3f);
    EXPECT_NEAR(back.y, world.y, 1e-3f);
    EXPECT_NEAR(back.z, world.z, 1e-3f);
    // The middle of the 480 by 800 screen, so the ray must run along the camera's forward axis.
    Ray ray = camera->screenRay({240, 400}, screen);
    EXPECT_NEAR(dot(ray.direction, camera->object()->forward()), 1, 1e-4f);
}

TEST_F(RenderScene, MainCameraIsTheActiveOneMarkedMain) {
    EXPECT_EQ(Camera::main(), camera);
    SceneObject& other = rt.create("Other");
    Camera& second = other.add<Camera>();
    rt.frame(0.016f);
    // No frame runs between this and the check: hiding an object takes its camera out of the
    // choice at once.
    camera->object()->setShown(false);
    EXPECT_EQ(Camera::main(), &second);
    second.isMain = false;
    EXPECT_EQ(Camera::main(), nullptr);
    other.destroy();
    rt.frame(0.016f);
    camera->object()->setShown(true);
    EXPECT_EQ(Camera::main(), camera);
}

TEST_F(RenderScene, CullsWhatTheViewCannotReach) {
    auto& ahead = box("Ahead", {0, 0, 10});
    auto& behind = box("Behind", {0, 0, -10});
    // At depth 10 a 60 degree view of this shape reaches only about 3.5 units to each side, so 60
    // is far outside.
    auto& aside = box("Aside", {60, 0, 10});
    auto& beyond = box("Beyond", {0, 0, 5000});
    auto& hidden = box("Hidden", {0, 0, 12});
    hidden.object()->setShown(false);
    DrawList list = draw();
    EXPECT_TRUE(has(list.opaque, ahead));
    EXPECT_FALSE(has(list.opaque, behind));
    EXPECT_FALSE(has(list.opaque, aside));
    EXPECT_FALSE(has(list.opaque, beyond));
    EXPECT_FALSE(has(list.opaque, hidden));
    // Behind, Aside and Beyond. The hidden box is left out before the view test and does not count
    // as culled.
    EXPECT_EQ(list.culled, 3u);
}

// A far object just outside the straight view is bent into it: culling must keep it, but only when
// the object follows the bend.
TEST_F(RenderScene, CullingAllowsForTheBend) {
    // At depth 80 the view reaches about 28 units to each side, so -45 is outside. Bent by 64 it
    // comes to 19, which is inside.
    auto& far = box("Far", {-45, 0, 80});
    auto& straight = box("Straight", {-45, 0, 80});
    straight.bendable = false;
    auto& settings = rt.system<RenderSettings>();
    settings.bendX = 0.01f;  // 0.01 × 80² = 64 units to the right at that depth
    EXPECT_NEAR(settings.bend({-45, 0, 80}).x, 19, 1e-3f);
    DrawList list = draw();
    EXPECT_TRUE(has(list.opaque, far));
    EXPECT_FALSE(has(list.opaque, straight));
    // The same box drops out once the bend is gone, so it was the bend that kept it and not a
    // loose bound.
    settings.bendX = 0;
    list = draw();
    EXPECT_FALSE(has(list.opaque, far));
}

TEST_F(RenderScene, TransparentAfterOpaqueFarToNear) {
    // Created out of depth order, so that a list left in creation order would fail.
    auto& nearGlass = box("NearGlass", {0, 0, 5}, true);
    auto& farGlass = box("FarGlass", {0, 0, 30}, true);
    auto& midGlass = box("MidGlass", {0, 0, 15}, true);
    auto& farSolid = box("FarSolid", {0, 0, 40});
    auto& nearSolid = box("NearSolid", {0, 0, 8});
    DrawList list = draw();
    ASSERT_EQ(list.transparent.size(), 3u);
    // Blending needs whatever lies behind to be drawn already, so glass goes from far to near.
    EXPECT_EQ(list.transparent[0].renderer, &farGlass);
    EXPECT_EQ(list.transparent[1].renderer, &midGlass);
    EXPECT_EQ(list.transparent[2].renderer, &nearGlass);
    ASSERT_EQ(list.opaque.size(), 2u);
    // Solids go the other way: the nearest fills the depth buffer first, and hidden pixels behind
    // it can be rejected.
    EXPECT_EQ(list.opaque[0].renderer, &nearSolid);
    EXPECT_EQ(list.opaque[1].renderer, &farSolid);
}

TEST_F(RenderScene, CameraLayersAndMissingPartsSkip) {
    auto& night = box("Night", {0, 0, 10});
    night.object()->setLayer("QTV-Night");
    auto& noMaterial = box("NoMaterial", {0, 0, 10});
    noMaterial.material.reset();
    // Clears one layer's bit and keeps the rest. Night is then masked out and NoMaterial has
    // nothing to draw with, so the list is empty; with all layers back, only Night returns.
    camera->cullingMask = kAllLayers & ~layers::bit(layers::index("QTV-Night"));
    DrawList list = draw();
    EXPECT_TRUE(list.opaque.empty());
    camera->cullingMask = kAllLayers;
    list = draw();
    EXPECT_EQ(list.opaque.size(), 1u);
}

TEST_F(RenderScene, TemplatesDrawOnlyThroughTheirCopies) {
    SceneObject& tpl = rt.createTemplate("Crate");
    tpl.setLocalPosition({0, 0, 10});
    tpl.add<MeshRenderer>(shapes::box({1, 1, 1}), std::make_shared<Material>());
    EXPECT_TRUE(draw().opaque.empty());
    // The copy is never positioned here: it must take its place at depth 10 from the template to
    // be in view.
    SceneObject& copy = rt.copy(tpl);
    DrawList list = draw();
    ASSERT_EQ(list.opaque.size(), 1u);
    EXPECT_EQ(list.opaque[0].renderer->object(), &copy);
    // The copy shares the template's mesh and material: one edit changes both looks.
    EXPECT_EQ(list.opaque[0].renderer->material, tpl.get<MeshRenderer>()->material);
}

// A round shape small on screen draws its coarse twin: where its facets stray under a pixel. Near,
// on a larger screen, or once the mesh is edited (the twin no longer matches), the full mesh draws.
TEST_F(RenderScene, SmallRoundShapesDrawTheirCoarseTwin) {
    auto ball = shapes::sphere(0.5f, 8, 12);
    ASSERT_TRUE(ball->coarse);
    EXPECT_LT(ball->coarse->triangleCount(), ball->triangleCount() * 2 / 3);
    // Eight segments: the twin may stand in below 2 / (1 - cos(pi / 8)), about 26 pixels across.
    EXPECT_NEAR(ball->coarseBelowPixels, 26.3f, 0.2f);
    SceneObject& o = rt.create("Ball");
    auto& r = o.add<MeshRenderer>(ball, std::make_shared<Material>("Ball"));
    // Places the ball at a depth and reports whether its twin was chosen. It builds the list
    // itself because draw always uses the fixture's screen, and size in pixels depends on the
    // viewport.
    auto coarseAt = [&](float z, Vec2 viewport) {
        o.setLocalPosition({0, 0, z});
        rt.frame(0.016f);
        DrawList list;
        buildDrawList(rt.system<RenderRegistry>(), *camera, rt.system<RenderSettings>(), viewport, list);
        EXPECT_TRUE(has(list.opaque, r));
        return !list.opaque.empty() && list.opaque.front().coarse;
    };
    // 480 x 800 at 60 degrees: about 693 pixels per unit at depth one.
    EXPECT_FALSE(coarseAt(20, screen)) << "1 unit at 19.5: 36 pixels";
    EXPECT_TRUE(coarseAt(40, screen)) << "17 pixels";
    EXPECT_FALSE(coarseAt(40, {1080, 1920})) << "the same ball on a bigger screen: 42 pixels";
    // Marking the mesh as edited drops its twin, so the distance that gave the coarse shape a
    // moment ago now gives the full one.
    ball->changed();
    EXPECT_FALSE(ball->coarse);
    EXPECT_FALSE(coarseAt(40, screen));
}

TEST(RenderSettingsTest, FogAndBendFormulas) {
    Runtime rt;
    auto& s = rt.system<RenderSettings>();
    EXPECT_EQ(s.fogAmount(1000), 0);  // off
    s.fog = true;
    s.fogStart = 70;
    s.fogEnd = 130;
    EXPECT_EQ(s.fogAmount(10), 0);
    // Fog grows in a straight line: (100 - 70) / (130 - 70) = 0.5.
    EXPECT_NEAR(s.fogAmount(100), 0.5f, 1e-5f);
    EXPECT_EQ(s.fogAmount(500), 1);
    // Equal ends would make that division one by zero, so the amount has to jump from 0 to 1 at
    // the shared distance.
    s.fogStart = s.fogEnd = 30;  // a wall of fog
    EXPECT_EQ(s.fogAmount(29), 0);
    EXPECT_EQ(s.fogAmount(30), 1);

    s.bendX = 0.001f;
    s.bendY = -0.002f;
    s.bendOffsetX = 10;
    s.bendOffsetY = 20;
    Vec3 near = s.bend({1, 2, 5});
    EXPECT_EQ(near, (Vec3{1, 2, 5}));  // before the offsets nothing moves
    // Each axis bends with the square of the distance past its own offset: x = 1 + 0.001 × 50² =
    // 3.5 and y = 2 - 0.002 × 40² = -1.2.
    Vec3 far = s.bend({1, 2, 60});
    EXPECT_NEAR(far.x, 1 + 0.001f * 50 * 50, 1e-4f);
    EXPECT_NEAR(far.y, 2 - 0.002f * 40 * 40, 1e-4f);
    EXPECT_EQ(far.z, 60);
}

TEST(WorldBendTest, ReachesSettingsWhileShownAndStraightensWhenHidden) {
    Runtime rt;
    SceneObject& o = rt.create("Bend");
    auto& bend = o.add<WorldBend>();
    rt.frame(0.016f);
    bend.bendX = 0.003f;
    bend.bendY = -0.001f;
    bend.bendOffsetX = 4;
    bend.bendOffsetY = 6;
    rt.frame(0.016f);
    auto& s = rt.system<RenderSettings>();
    EXPECT_EQ(s.bendX, 0.003f);
    EXPECT_EQ(s.bendY, -0.001f);
    EXPECT_EQ(s.bendOffsetX, 4);
    EXPECT_EQ(s.bendOffsetY, 6);
    o.setShown(false);
    rt.frame(0.016f);
    EXPECT_EQ(s.bendX, 0);
    EXPECT_EQ(s.bendY, 0);
    bend.bendX = 0.5f;  // written while hidden: no effect
    rt.frame(0.016f);
    EXPECT_EQ(s.bendX, 0);
    // Showing the object passes its values on at once, including the one written while it was
    // hidden; no frame is run before the check.
    o.setShown(true);
    EXPECT_EQ(s.bendX, 0.5f);
}

TEST(MaterialTest, NamedValuesAndVersions) {
    Material m("Sky");
    EXPECT_EQ(m.getFloat("_Rotation"), 0);
    // A name that was never set returns the caller's fallback, or 0 without one, and asking does
    // not create it.
    EXPECT_EQ(m.getFloat("_Rotation", 7), 7);
    EXPECT_FALSE(m.hasFloat("_Rotation"));
    // Taken before the first write, so the later check shows that setting values raises the
    // version.
    auto v = m.version();
    m.setFloat("_Rotation", 45);
    EXPECT_TRUE(m.hasFloat("_Rotation"));
    EXPECT_EQ(m.getFloat("_Rotation"), 45);
    m.setFloat("_Rotation", 90);
    EXPECT_EQ(m.getFloat("_Rotation"), 90);
    EXPECT_GT(m.version(), v);
    m.setNamedColor("_TintColor", {1, 0, 0, 0.5f});
    EXPECT_EQ(m.getNamedColor("_TintColor"), (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(m.getNamedColor("_Missing", Color::black()), Color::black());
    m.setColor({1, 1, 1, 0});
    EXPECT_EQ(m.color().a, 0);
}
