#include "content/world/street_decor.h"

#include <map>

#include "content/world/scenery_batch.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/mesh_tiling.h"
#include "world/bonus_road_down.h"
#include "world/change_light_fence.h"
#include "world/overhead_clearance.h"
#include "world/rotate_quads.h"

namespace content::street {

namespace {
using engine::Vec3;
constexpr float kStreetWidth = 16.0f;

// Dashed lane lines for one segment length, merged into one mesh so they cost one draw.
engine::MeshPtr LaneMarkings(float length) {
    static std::map<int, engine::MeshPtr> cache;
    auto& m = cache[static_cast<int>(length * 10)];
    if (m) return m;
    m = std::make_shared<engine::Mesh>();
    m->name = "LaneMarkings";
    // Paint on the road: a dash's sides are thinner than a pixel from the run camera.
    auto dash = engine::shapes::boxFaces(Vec3(0.25f, 0.04f, 2.5f), engine::shapes::kTopFace);
    for (float z = -0.5f * length + 1.25f; z < 0.5f * length; z += 5.0f)
        for (float x : {-0.5f * kLaneWidth, 0.5f * kLaneWidth})
            m->append(*dash, engine::Mat4::trs(Vec3(x, 0.02f, z), engine::Quat::identity(), Vec3::one()));
    m->changed();
    return m;
}

// Every row of windows on the street side of a house, in one mesh: one draw per house instead of one
// per row.
engine::MeshPtr WindowRows(float height, int side) {
    static std::map<std::pair<int, int>, engine::MeshPtr> cache;
    auto& m = cache[{static_cast<int>(height * 10), side}];
    if (m) return m;
    auto rows = std::make_shared<engine::Mesh>();
    // Only the face towards the street is ever seen (the run camera looks along the street), so each
    // row is one quad just proud of the wall instead of a box of which five faces stay hidden.
    const engine::Quat towardsStreet = engine::Quat::fromEuler(Vec3(0, 90.0f * static_cast<float>(side), 0));
    for (float y = 2.5f; y < height - 1; y += 3.0f)
        rows->append(*engine::shapes::quad(7.5f, 1.2f),
                     engine::Mat4::trs(Vec3(-side * 3.56f, y - 0.5f * height, 0), towardsStreet, Vec3::one()));
    rows->changed();
    m = engine::tiled(*rows);
    m->name = "WindowRows";
    return m;
}

engine::MaterialPtr LightMaterial(const char* name, engine::Color c) {
    static std::map<std::string, engine::MaterialPtr> cache;
    auto& m = cache[name];
    if (!m) m = Glowing(name, c);
    return m;
}
}  // namespace

void BuildGround(engine::Runtime& rt, engine::SceneObject& segment, const Palette& pal, float length) {
    engine::SceneObject& ground = AddGroup(rt, segment, "Ground");
    ground.setLayer("QTV-Terrain");
    AddBox(ground, Vec3(kStreetWidth, 1, length), Vec3(0, -0.5f, 0));
    // Kerbs and sidewalks cover the asphalt's sides, and segments meet end to end: only its top shows.
    ground.add<engine::MeshRenderer>(BoxFaces(Vec3(kStreetWidth, 0.1f, length), engine::shapes::kTopFace), pal.asphalt);
    AddVisual(rt, ground, "Markings", LaneMarkings(length), pal.marking, Vec3(0, 0.05f, 0));
    for (int side : {-1, 1}) {
        // Strips run the segment's whole length, so their near ends are covered by the segment before.
        const unsigned seen = StreetSideFaces(side) & ~engine::shapes::kNearFace;
        AddVisual(rt, ground, "Kerb", BoxFaces(Vec3(0.5f, 0.35f, length), seen), pal.kerb, Vec3(side * 8.25f, 0.17f, 0));
        AddVisual(rt, ground, "Sidewalk", BoxFaces(Vec3(4, 0.3f, length), seen), pal.sidewalk,
                  Vec3(side * 10.5f, 0.15f, 0));
    }
    MergeScenery(rt, ground);
}

engine::SceneObject& BuildSides(engine::Runtime& rt, engine::SceneObject& segment, const Palette& pal, float length,
                                int seed) {
    engine::SceneObject& sides = AddGroup(rt, segment, "TwoSide");
    int n = 0;
    for (int side : {-1, 1})
        for (float z = -0.5f * length + 5; z < 0.5f * length; z += 10, ++n) {
            float height = 8.0f + static_cast<float>((seed * 7 + n * 5) % 4) * 4.0f;
            engine::SceneObject& house =
                AddVisual(rt, sides, "House", BoxFaces(Vec3(7, height, 9.5f), StreetSideFaces(side)), pal.building[(seed + n) % 3],
                          Vec3(side * 16.0f, 0.5f * height, z));
            AddVisual(rt, house, "Windows", WindowRows(height, side), pal.window, Vec3());
        }
    MergeScenery(rt, sides);
    return sides;
}

void BuildTrafficLights(engine::Runtime& rt, engine::SceneObject& parent, const Palette& pal, float z) {
    static const auto red = LightMaterial("LightRed", engine::Color(1, 0.1f, 0.1f));
    static const auto green = LightMaterial("LightGreen", engine::Color(0.1f, 1, 0.3f));
    static const auto yellow = LightMaterial("LightYellow", engine::Color(1, 0.8f, 0.1f));
    for (int side : {-1, 1}) {
        engine::SceneObject& pole = AddVisual(rt, parent, "TrafficLight", Cylinder(0.15f, 6), pal.post,
                                              Vec3(side * 9.0f, 3, z));
        engine::SceneObject& lamp = AddVisual(rt, pole, "Lamp", Box(Vec3(0.6f, 1.6f, 0.5f)), red, Vec3(0, 3.5f, 0));
        lamp.addWith<ChangeLightFence>([&](ChangeLightFence& light) {
            light.lightRed = red;
            light.lightGreen = green;
            // One side keeps a plain red and green cycle.
            if (side > 0) light.lightYellow = yellow;
        });
    }
}

void BuildTunnel(engine::Runtime& rt, engine::SceneObject& parent, const Palette& pal, float length) {
    // High enough that the run camera (7.5 over the hero) passes under it on the ground; a jump or a
    // roof run lifts the camera higher, and then the clearance hides the roof.
    constexpr float kUnderside = 10.0f;
    engine::SceneObject& tunnel = AddGroup(rt, parent, "Tunnel");
    for (int side : {-1, 1})
        AddVisual(rt, tunnel, "TunnelWall", Box(Vec3(1, kUnderside, length)), pal.wall,
                  Vec3(side * 8.5f, 0.5f * kUnderside, 0));
    engine::SceneObject& roof = AddGroup(rt, tunnel, "Roof");
    AddVisual(rt, roof, "TunnelRoof", Box(Vec3(18, 0.8f, length)), pal.roof, Vec3(0, kUnderside + 0.4f, 0));
    for (float z = -0.5f * length + 2.5f; z < 0.5f * length; z += 5)
        AddVisual(rt, roof, "TunnelLamp", Box(Vec3(3, 0.15f, 0.6f)), pal.headlight, Vec3(0, kUnderside - 0.05f, z));
    tunnel.addWith<OverheadClearance>([&](OverheadClearance& clear) {
        clear.overhead = &roof;
        clear.undersideY = kUnderside;
        clear.halfLength = 0.5f * length;
    });
}

void BuildOverpass(engine::Runtime& rt, engine::SceneObject& parent, const Palette& pal, float z) {
    constexpr float kUnderside = 9.5f;
    constexpr float kDepth = 6.0f;
    engine::SceneObject& bridge = AddGroup(rt, parent, "Overpass", Vec3(0, 0, z));
    for (int side : {-1, 1}) {
        AddVisual(rt, bridge, "Pier", Box(Vec3(1.4f, kUnderside, 4)), pal.wall, Vec3(side * 9.6f, 0.5f * kUnderside, 0));
        AddVisual(rt, bridge, "PierCap", Box(Vec3(2, 0.5f, 4.6f)), pal.post, Vec3(side * 9.6f, kUnderside - 0.25f, 0));
    }
    engine::SceneObject& deck = AddGroup(rt, bridge, "Deck");
    AddVisual(rt, deck, "DeckSlab", Box(Vec3(22, 1.2f, kDepth)), pal.roof, Vec3(0, kUnderside + 0.6f, 0));
    AddVisual(rt, deck, "DeckStripe", Box(Vec3(22.1f, 0.3f, kDepth + 0.1f)), pal.marking, Vec3(0, kUnderside + 0.9f, 0));
    for (int side : {-1, 1})
        AddVisual(rt, deck, "Railing", Box(Vec3(22, 0.9f, 0.2f)), pal.post,
                  Vec3(0, kUnderside + 1.65f, side * (0.5f * kDepth - 0.1f)));
    for (float x : {-5.0f, 0.0f, 5.0f})
        AddVisual(rt, deck, "DeckLamp", Box(Vec3(1.6f, 0.12f, 0.5f)), pal.headlight, Vec3(x, kUnderside - 0.05f, 0));
    bridge.addWith<OverheadClearance>([&](OverheadClearance& clear) {
        clear.overhead = &deck;
        clear.undersideY = kUnderside;
        clear.halfLength = 0.5f * kDepth;
    });
}

void BuildWindmills(engine::Runtime& rt, engine::SceneObject& parent, const Palette& pal, float length) {
    for (int side : {-1, 1}) {
        engine::SceneObject& mast = AddVisual(rt, parent, "FanMast", Cylinder(0.3f, 14), pal.post,
                                              Vec3(side * 12.0f, 7, 0.25f * length * side));
        engine::SceneObject& hub = AddVisual(rt, mast, "FanHub", Sphere(0.6f), pal.bar, Vec3(0, 7, -0.6f));
        for (float a : {0.0f, 120.0f, 240.0f})
            AddVisual(rt, hub, "Blade", Box(Vec3(0.5f, 4.5f, 0.1f)), pal.fence, Vec3(), Vec3(0, 0, a))
                .setLocalPosition(engine::Quat::fromEuler(Vec3(0, 0, a)) * Vec3(0, 2.3f, 0));
        hub.add<RotateQuads>().speedRotate = 90.0f * side;
    }
}

engine::SceneObject& BuildPlatforms(engine::Runtime& rt, engine::SceneObject& segment, const Palette& pal,
                                    float length) {
    engine::SceneObject& group = AddGroup(rt, segment, "Platforms");
    int n = 0;
    for (int lane = -1; lane <= 1; ++lane)
        for (float z = -0.5f * length + 5; z < 0.5f * length; z += 10, ++n) {
            engine::SceneObject& platform = AddGroup(rt, group, "Platform", Vec3(LaneX(lane), 0, z));
            platform.setLayer("QTV-Terrain");
            AddBox(platform, Vec3(4.4f, 1, 9.6f), Vec3(0, -0.5f, 0));
            AddVisual(rt, platform, "Slab", Box(Vec3(4.4f, 1, 9.6f)), pal.platform, Vec3(0, -0.5f, 0));
            AddVisual(rt, platform, "Edge", Box(Vec3(4.5f, 0.2f, 0.3f)), pal.marking, Vec3(0, 0.05f, -4.7f));
            platform.addWith<BonusRoadDown>([&](BonusRoadDown& down) {
                down.parentTran = &platform;
                // Some rows hold, so every road keeps a way through.
                down.percentPlay = (n % 3 == 1) ? 0 : 70;
            });
        }
    return group;
}

}  // namespace content::street
