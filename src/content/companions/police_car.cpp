/*
 * Builds a template of a police car from boxes and cylinders under one Body joint, then puts a
 * looping animation on the root that swaps the two roof lights. The clip finds the lights by their
 * path from the root, so the object names in the builder and the paths in RoofLights have to
 * change together.
 */
#include "content/companions/companion_content.h"
#include "content/companions/companion_kit.h"
#include "platform/animation/animation_state_machine.h"
#include "platform/render/mesh_shapes.h"

namespace content::companions {
namespace {

using kit::Paint;
using kit::Visual;
namespace shapes = engine::shapes;

// Red and blue take turns on the roof bar.
Clip RoofLights() {
    auto c = std::make_shared<engine::AnimationClip>("PoliceLights", 0.5f);
    c->shown("Body/LightBar/LightRed", 0, true).shown("Body/LightBar/LightBlue", 0, false);
    c->shown("Body/LightBar/LightRed", 0.25f, false).shown("Body/LightBar/LightBlue", 0.25f, true);
    // The last keys repeat the first ones, so the loop closes without a jump: red shows from 0,
    // blue from 0.25 s, and red again at 0.5 s.
    c->shown("Body/LightBar/LightRed", 0.5f, true).shown("Body/LightBar/LightBlue", 0.5f, false);
    return c;
}

}  // namespace

engine::SceneObject& BuildPoliceCarTemplate(engine::Runtime& rt) {
    engine::MaterialPtr paint = Paint("PoliceWhite", {0.93f, 0.94f, 0.96f});
    engine::MaterialPtr door = Paint("PoliceNavy", {0.1f, 0.14f, 0.35f});
    engine::MaterialPtr glass = Paint("PoliceGlass", {0.2f, 0.3f, 0.38f});
    engine::MaterialPtr tyre = Paint("PoliceTyre", {0.06f, 0.06f, 0.06f});
    engine::MaterialPtr lamp = Paint("PoliceHeadlight", {1, 0.96f, 0.8f}, true);

    engine::SceneObject& root = rt.createTemplate("PoliceCar");
    engine::SceneObject& body = kit::Joint(rt, root, "Body", {});
    Visual(rt, body, "Hull", shapes::box({2.2f, 0.8f, 4.6f}), paint, {0, 0.75f, 0});
    // At 2.24 wide against the hull's 2.2, the stripe stands out 0.02 on each side. With equal
    // widths the two surfaces would share a plane and flicker.
    Visual(rt, body, "DoorStripe", shapes::box({2.24f, 0.34f, 2.2f}), door, {0, 0.72f, -0.1f});
    Visual(rt, body, "Cabin", shapes::box({1.9f, 0.66f, 2.3f}), paint, {0, 1.48f, -0.2f});
    Visual(rt, body, "Windscreen", shapes::box({1.8f, 0.5f, 0.06f}), glass, {0, 1.5f, 0.97f}, {-20, 0, 0});
    Visual(rt, body, "SideWindows", shapes::box({1.94f, 0.42f, 1.8f}), glass, {0, 1.52f, -0.25f});
    for (int i = 0; i < 2; ++i) {
        float x = i == 0 ? -0.7f : 0.7f;
        Visual(rt, body, i == 0 ? "HeadlightL" : "HeadlightR", shapes::box({0.4f, 0.16f, 0.04f}), lamp,
               {x, 0.85f, 2.31f});
    }
    const char* wheelNames[4] = {"WheelFL", "WheelFR", "WheelBL", "WheelBR"};
    for (int i = 0; i < 4; ++i) {
        // Even indices are left and the first two are front, in step with wheelNames: 2 gives x
        // -1.05 and z -1.45, the back left wheel.
        float x = i % 2 == 0 ? -1.05f : 1.05f;
        float z = i < 2 ? 1.45f : -1.45f;
        // The turn about z lays the upright cylinder across the car. The centre height equals the
        // radius, 0.38, so the tyre just touches the ground.
        Visual(rt, body, wheelNames[i], shapes::cylinder(0.38f, 0.3f, 14), tyre, {x, 0.38f, z}, {0, 0, 90});
    }
    // The cabin roof is at 1.48 + 0.33 = 1.81, so the bar sits just above it.
    engine::SceneObject& bar = kit::Joint(rt, body, "LightBar", {0, 1.86f, -0.2f});
    Visual(rt, bar, "LightBase", shapes::box({1.3f, 0.08f, 0.3f}), door);
    Visual(rt, bar, "LightRed", shapes::box({0.55f, 0.16f, 0.26f}), Paint("PoliceRed", {1, 0.1f, 0.1f}, true),
           {-0.33f, 0.11f, 0});
    Visual(rt, bar, "LightBlue", shapes::box({0.55f, 0.16f, 0.26f}), Paint("PoliceBlue", {0.15f, 0.35f, 1}, true),
           {0.33f, 0.11f, 0});

    auto& lights = root.add<engine::AnimationStateMachine>();
    lights.addState({"Lights", RoofLights(), 1, true});
    return root;
}

}  // namespace content::companions
