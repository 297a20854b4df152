/*
 * Builds a test scene wholly in code: fog and ambient light first, then camera, sun and world
 * bend, then the street, the runner and the rows of text. The shape helper makes the mesh objects
 * and gives each a new material, so changing one leaves the others alone. buildTexts takes its
 * rows from demoTextLines, so wording and layout are edited in that one table. registerDemoScene
 * ties the builder to the scene's name.
 */
#include "content/demo_scene.h"

#include "content/demo_mover.h"
#include "platform/core/scene_object.h"
#include "platform/particles/particle_emitter.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/mesh_tiling.h"
#include "platform/render/render_settings.h"
#include "platform/render/world_bend.h"
#include "platform/ui/ui_canvas.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"

using namespace engine;

namespace {

// Used for both the camera's clear colour and the fog, so distant objects fade into the background
// without a visible edge.
constexpr Color kSky{0.72f, 0.8f, 0.9f, 1};

SceneObject& shape(Runtime& rt, const char* name, MeshPtr mesh, Color color, Vec3 at, SceneObject* parent) {
    SceneObject& o = rt.create(name, parent);
    o.setLocalPosition(at);
    o.add<MeshRenderer>(std::move(mesh), std::make_shared<Material>(name, color));
    return o;
}

void buildStreet(Runtime& rt) {
    SceneObject& street = rt.create("Street");
    // Long pieces are tiled so the bend can curve them.
    shape(rt, "Road", tiled(*shapes::plane(7, 130, 1, 1)), {0.34f, 0.34f, 0.37f, 1}, {0, 0, 60}, &street);
    // At 2 wide around x -4.5 the pavement's inner edge is -3.5, just where the 7 wide road ends.
    // At 130 long around z 60 it runs from -5, behind the camera at -4, to 125.
    shape(rt, "PavementLeft", tiled(*shapes::box({2, 0.3f, 130})), {0.62f, 0.6f, 0.56f, 1}, {-4.5f, 0.15f, 60}, &street);
    shape(rt, "PavementRight", tiled(*shapes::box({2, 0.3f, 130})), {0.62f, 0.6f, 0.56f, 1}, {4.5f, 0.15f, 60}, &street);

    const Color palette[] = {{0.8f, 0.26f, 0.2f, 1}, {0.3f, 0.62f, 0.3f, 1}, {0.26f, 0.4f, 0.78f, 1}, {0.9f, 0.78f, 0.3f, 1}};
    for (int i = 0; i < 12; ++i) {
        // Rows are 9.5 apart and buildings 7 deep, which leaves a gap of 2.5. The post and lamp at
        // z + 4 fall into that gap, since the building ends at z + 3.5.
        const float z = 4.0f + static_cast<float>(i) * 9.5f;
        for (int side = -1; side <= 1; side += 2) {
            const float height = 3.0f + static_cast<float>((i * 7 + (side + 1) * 3) % 6);
            // The right side is one colour ahead, so facing buildings differ: row 3 takes colour 3
            // on the left and (3 + 1) % 4 = 0 on the right.
            const Color c = palette[(i + (side > 0 ? 1 : 0)) % 4];
            shape(rt, "Building", shapes::box({4, height, 7}), c, {static_cast<float>(side) * 7.5f, height * 0.5f, z}, &street);
            // At 3 high around y 1.8 the post stands on the pavement's top at 0.3 and ends at 3.3,
            // inside the lamp, whose lower edge is at 3.15.
            shape(rt, "Post", shapes::cylinder(0.12f, 3, 12), {0.25f, 0.25f, 0.28f, 1},
                  {static_cast<float>(side) * 4.2f, 1.8f, z + 4}, &street);
            SceneObject& lamp = shape(rt, "Lamp", shapes::sphere(0.3f, 8, 12), {1, 0.95f, 0.7f, 1},
                                      {static_cast<float>(side) * 4.2f, 3.45f, z + 4}, &street);
            // The material belongs to this lamp alone, so the glow does not spread to other
            // shapes.
            lamp.get<MeshRenderer>()->material->setEmission({0.5f, 0.45f, 0.2f, 1});
        }
    }
    // The two markers differ in shape as well as colour, so the sides can still be told apart in a
    // picture without colour.
    shape(rt, "MarkerRight", shapes::box({1, 1, 1}), {0.95f, 0.1f, 0.95f, 1}, {kDemoMarkerX, 0.5f, 7}, &street);
    shape(rt, "MarkerLeft", shapes::cylinder(0.5f, 1, 16), {0.1f, 0.92f, 0.92f, 1}, {-kDemoMarkerX, 0.5f, 7}, &street);
    shape(rt, "Ramp", shapes::wedge({2, 1, 3}), {0.55f, 0.4f, 0.3f, 1}, {0, 0.5f, 16}, &street);
    shape(rt, "Cone", shapes::cone(0.4f, 1, 12), {1, 0.5f, 0.1f, 1}, {1.5f, 0.5f, 12}, &street);
    SceneObject& ring = shape(rt, "Ring", shapes::torus(0.8f, 0.15f), {0.95f, 0.85f, 0.2f, 1}, {-1.5f, 1.4f, 20}, &street);
    ring.setLocalEuler({90, 0, 0});
}

void buildRunner(Runtime& rt) {
    SceneObject& runner = shape(rt, "Runner", shapes::capsule(0.45f, 1.6f, 16), {1, 0.55f, 0.15f, 1}, {0, 1.0f, 4}, nullptr);
    runner.add<DemoMover>();
    // As a child of the runner, the emitter follows its lane changes, bob and spin.
    SceneObject& sparks = rt.create("Sparks", &runner);
    sparks.setLocalPosition({0, 0.9f, 0});
    sparks.addWith<ParticleEmitter>([](ParticleEmitter& e) {
        // At 30 a second and 0.8 s of life, about 24 sparks are alive at a time.
        e.emissionRate = 30;
        e.lifetime = 0.8f;
        e.startSpeed = 2;
        e.startSize = 0.18f;
        e.endSize = 0.02f;
        e.startColor = {1, 0.9f, 0.4f, 1};
        e.endColor = {1, 0.4f, 0.1f, 0};
        e.gravityScale = 0.3f;
    });
}

void buildTexts(Runtime& rt) {
    SceneObject& canvas = rt.create("Canvas");
    canvas.add<UiCanvas>();
    canvas.add<UiRect>();
    for (const auto& line : demoTextLines()) {
        SceneObject& row = rt.create("TextRow", &canvas);
        row.addWith<UiRect>([&](UiRect& r) {
            r.anchorMin = r.anchorMax = {0.5f, 1};
            r.pivot = {0.5f, 1};
            // y grows upwards, so a distance from the top becomes negative. The first row starts
            // at 470 and ends at 518, 8 units before the next one at 526.
            r.anchoredPosition = {0, -line.top};
            // The backing is 460 wide, 10 more than the text on each side, and still fits the 480
            // wide canvas.
            r.sizeDelta = {kDemoTextWidth + 20, line.height};
        });
        row.addWith<UiImage>([](UiImage& i) {
            i.color = {0.05f, 0.06f, 0.12f, 0.55f};
            i.raycastTarget = false;
        });
        SceneObject& label = rt.create("Text", &row);
        label.addWith<UiRect>([](UiRect& r) {
            r.anchorMin = r.anchorMax = {0.5f, 0.5f};
            r.sizeDelta = {kDemoTextWidth, 40};
        });
        label.addWith<UiText>([&](UiText& t) {
            t.text = std::string(line.text);
            t.fontSize = kDemoTextSize;
            t.alignment = UiAlignment::middleCenter;
            t.color = Color::white();
            t.raycastTarget = false;
        });
    }
}

}  // namespace

const std::array<DemoTextLine, 5>& demoTextLines() {
    // Made on the first call and kept until the program ends, so the returned reference stays
    // valid for callers that hold on to it.
    static const std::array<DemoTextLine, 5> lines{{
        {"Zorvik! Tap to play", 470, 48},
        {"Нажмите, чтобы играть", 526, 48},
        {"Chạm để chơi", 582, 48},
        {"انقر للعب", 638, 48},
        {"タップしてプレイ 点击开始 탭하여 시작", 694, 48},
    }};
    return lines;
}

void buildDemoScene(Runtime& rt) {
    auto& settings = rt.system<RenderSettings>();
    settings.fog = true;
    settings.fogColor = kSky;
    // Measured from the camera at z -4, the fog starts near z 11 and is complete near z 71, so the
    // street's end at 125 is hidden.
    settings.fogStart = 15;
    settings.fogEnd = 75;
    settings.ambientColor = {0.38f, 0.38f, 0.44f, 1};

    SceneObject& camera = rt.create("MainCamera");
    camera.setLocalPosition({0, 3.4f, -4});
    camera.setLocalEuler({14, 0, 0});
    camera.addWith<Camera>([](Camera& c) {
        c.clearColor = kSky;
        c.farClip = 200;
    });

    SceneObject& sun = rt.create("Sun");
    sun.setLocalEuler({50, -35, 0});
    sun.addWith<Light>([](Light& l) { l.intensity = 0.85f; });

    SceneObject& bend = rt.create("WorldBend");
    bend.addWith<WorldBend>([](WorldBend& b) {
        b.bendX = 0.003f;
        b.bendY = -0.0006f;
        b.bendOffsetX = 8;
        b.bendOffsetY = 8;
    });

    buildStreet(rt);
    buildRunner(rt);
    buildTexts(rt);
}

// Passes the builder itself and creates no objects here. The name is a string_view, hence the
// explicit string.
void registerDemoScene(Runtime& rt) { rt.registerScene(std::string(kDemoSceneName), buildDemoScene); }
