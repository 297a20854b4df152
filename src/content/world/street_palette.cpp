/*
 * Turns one table of plain colours per street scene into a set of named materials and hands it out
 * as a shared, read-only palette. Each palette function fills a Tones value, passes it through
 * Make and keeps the result in a function-local static, so the work happens on the first call and
 * later calls return the same object. The street builders copy material pointers out of it, so
 * objects drawn from one palette share materials, and changing one material changes them all. Sky
 * and fog are carried along as plain colours.
 */
#include "content/world/street_palette.h"

#include <memory>

namespace content::street {

// Allocates a new material on each call and does no caching, so a caller who wants sharing has to
// keep the pointer, as the palettes do.
engine::MaterialPtr Lit(const std::string& name, engine::Color c) { return std::make_shared<engine::Material>(name, c); }

// The emission is 80% of the base colour, channel by channel, with alpha fixed at 1. An orange of
// (1, 0.5, 0.05) therefore emits (0.8, 0.4, 0.04), which keeps its hue in the dark.
engine::MaterialPtr Glowing(const std::string& name, engine::Color c) {
    auto m = std::make_shared<engine::Material>(name, c);
    m->setEmission(engine::Color(c.r * 0.8f, c.g * 0.8f, c.b * 0.8f, 1));
    return m;
}

namespace {
using engine::Color;

// Ramps stay clear of gold, so a coin line running up a ramp stands out against it.
struct Tones {
    // The palette functions fill these fields by position, so the order here is a contract with
    // all five tables below. Since every entry has the same type, swapping or inserting a field
    // still compiles but shifts the colours after it: a new colour put before window, for
    // instance, would take the window's value and push window onto the fence's. Change the struct
    // and the tables together.
    Color asphalt, marking, sidewalk, kerb, buildingA, buildingB, buildingC, window, fence, bar, post, cone,
        vehicleA, vehicleB, vehicleC, glass, wheel, ramp, wall, roof, platform, sky, fog;
    // Last in the tables, after the fog colour. It is true for the night, gold and rainbow scenes
    // and false for day and industrial.
    bool glowingWindows;
};

// Prefixes each material with the scene's name, giving names such as DayAsphalt and NightAsphalt,
// so the same part can be told apart between scenes. Which parts glow is decided here rather than
// in the tables: markings, bars, cones, headlights, pickups and tokens do in every scene.
Palette Make(const std::string& name, const Tones& t) {
    Palette p;
    p.name = name;
    p.asphalt = Lit(name + "Asphalt", t.asphalt);
    p.marking = Glowing(name + "Marking", t.marking);
    p.sidewalk = Lit(name + "Sidewalk", t.sidewalk);
    p.kerb = Lit(name + "Kerb", t.kerb);
    p.building[0] = Lit(name + "BuildingA", t.buildingA);
    p.building[1] = Lit(name + "BuildingB", t.buildingB);
    p.building[2] = Lit(name + "BuildingC", t.buildingC);
    // The one material whose kind depends on the scene: lit windows at night, plain painted ones
    // by day.
    p.window = t.glowingWindows ? Glowing(name + "Window", t.window) : Lit(name + "Window", t.window);
    p.fence = Lit(name + "Fence", t.fence);
    p.bar = Glowing(name + "Bar", t.bar);
    p.post = Lit(name + "Post", t.post);
    p.cone = Glowing(name + "Cone", t.cone);
    p.vehicle[0] = Lit(name + "VehicleA", t.vehicleA);
    p.vehicle[1] = Lit(name + "VehicleB", t.vehicleB);
    p.vehicle[2] = Lit(name + "VehicleC", t.vehicleC);
    p.glass = Lit(name + "Glass", t.glass);
    // Wheels and headlights look the same in every scene, so their colours are written here, as
    // are those of the coin, pickup and token.
    p.wheel = Lit(name + "Wheel", Color(0.08f, 0.08f, 0.1f));
    p.headlight = Glowing(name + "Headlight", Color(1, 0.95f, 0.6f));
    p.ramp = Lit(name + "Ramp", t.ramp);
    p.wall = Lit(name + "Wall", t.wall);
    p.roof = Lit(name + "Roof", t.roof);
    // Coins are painted by their mesh's colours; a faint glow keeps them readable in shade and at night.
    p.coin = Lit(name + "Coin", Color(1, 1, 1));
    // Set by hand instead of through Glowing, which would make the white base emit 0.8 in each
    // channel and drown the gold of the mesh.
    p.coin->setEmission(Color(0.16f, 0.11f, 0.0f, 1));
    p.pickup = Glowing(name + "Pickup", Color(0.2f, 0.9f, 1));
    p.token = Glowing(name + "Token", Color(1, 0.3f, 0.8f));
    p.platform = Lit(name + "Platform", t.platform);
    p.sky = t.sky;
    p.fog = t.fog;
    return p;
}
}  // namespace

// The reference stays valid until the program shuts down, so callers may hold on to it. The
// language guarantees that the static is initialised once, even if two threads make the first call
// together.
const Palette& DayPalette() {
    static const Palette p = Make("Day", {Color(0.36f, 0.37f, 0.4f), Color(1, 1, 1), Color(0.78f, 0.74f, 0.66f),
                                          Color(0.9f, 0.9f, 0.88f), Color(0.95f, 0.55f, 0.35f), Color(0.45f, 0.7f, 0.95f),
                                          Color(0.98f, 0.85f, 0.4f), Color(0.55f, 0.8f, 0.95f), Color(0.95f, 0.95f, 0.95f),
                                          Color(0.95f, 0.2f, 0.2f), Color(0.3f, 0.3f, 0.35f), Color(1, 0.5f, 0.05f),
                                          Color(0.2f, 0.5f, 0.95f), Color(0.95f, 0.25f, 0.3f), Color(0.25f, 0.8f, 0.4f),
                                          Color(0.6f, 0.85f, 1), Color(), Color(0.3f, 0.55f, 0.72f), Color(0.85f, 0.8f, 0.75f),
                                          Color(0.6f, 0.35f, 0.25f), Color(), Color(0.5f, 0.78f, 1), Color(0.75f, 0.87f, 1),
                                          false});
    return p;
}

// Dark surfaces set against bright markings, bars and vehicles: since Make gives the markings and
// bars emission, they stay readable where the asphalt, at about 0.12 to 0.2 per channel, nearly
// vanishes.
const Palette& NightPalette() {
    static const Palette p = Make("Night", {Color(0.12f, 0.13f, 0.2f), Color(0.3f, 1, 1), Color(0.25f, 0.24f, 0.32f),
                                            Color(0.4f, 0.4f, 0.5f), Color(0.25f, 0.2f, 0.4f), Color(0.15f, 0.25f, 0.4f),
                                            Color(0.35f, 0.18f, 0.3f), Color(1, 0.85f, 0.35f), Color(0.7f, 0.7f, 0.85f),
                                            Color(1, 0.15f, 0.6f), Color(0.2f, 0.2f, 0.3f), Color(1, 0.45f, 0.1f),
                                            Color(0.9f, 0.85f, 0.2f), Color(0.1f, 0.9f, 0.8f), Color(0.8f, 0.2f, 0.9f),
                                            Color(0.3f, 0.5f, 0.9f), Color(), Color(0.3f, 0.9f, 0.4f), Color(0.3f, 0.3f, 0.45f),
                                            Color(0.3f, 0.15f, 0.35f), Color(), Color(0.05f, 0.06f, 0.18f),
                                            Color(0.1f, 0.1f, 0.25f), true});
    return p;
}

const Palette& IndustrialPalette() {
    static const Palette p = Make("Industrial", {Color(0.3f, 0.28f, 0.26f), Color(1, 0.8f, 0.1f), Color(0.5f, 0.48f, 0.44f),
                                                 Color(0.7f, 0.65f, 0.5f), Color(0.6f, 0.3f, 0.15f), Color(0.5f, 0.52f, 0.55f),
                                                 Color(0.35f, 0.45f, 0.3f), Color(0.9f, 0.7f, 0.3f), Color(1, 0.75f, 0.1f),
                                                 Color(0.95f, 0.45f, 0.05f), Color(0.25f, 0.25f, 0.25f), Color(1, 0.4f, 0),
                                                 Color(0.9f, 0.55f, 0.1f), Color(0.2f, 0.45f, 0.6f), Color(0.7f, 0.15f, 0.1f),
                                                 Color(0.5f, 0.7f, 0.8f), Color(), Color(0.42f, 0.48f, 0.56f),
                                                 Color(0.55f, 0.55f, 0.6f), Color(0.55f, 0.25f, 0.15f), Color(),
                                                 Color(0.85f, 0.7f, 0.55f), Color(0.8f, 0.7f, 0.6f), false});
    return p;
}

// The asphalt itself is gold here, so the ramp is violet (0.55, 0.35, 0.8) to keep a coin line on
// it visible.
const Palette& GoldRoadPalette() {
    static const Palette p = Make("GoldRoad", {Color(0.95f, 0.75f, 0.25f), Color(1, 1, 0.8f), Color(0.9f, 0.6f, 0.2f),
                                               Color(1, 0.9f, 0.5f), Color(0.8f, 0.5f, 0.9f), Color(0.5f, 0.8f, 1),
                                               Color(1, 0.6f, 0.7f), Color(1, 1, 0.7f), Color(1, 1, 1), Color(1, 0.3f, 0.5f),
                                               Color(0.6f, 0.4f, 0.2f), Color(1, 0.5f, 0.2f), Color(0.9f, 0.3f, 0.3f),
                                               Color(0.3f, 0.6f, 0.9f), Color(0.4f, 0.9f, 0.4f), Color(0.8f, 0.9f, 1),
                                               Color(), Color(0.55f, 0.35f, 0.8f), Color(0.9f, 0.7f, 0.4f), Color(0.7f, 0.4f, 0.2f),
                                               Color(1, 0.82f, 0.3f), Color(0.45f, 0.3f, 0.75f), Color(0.6f, 0.45f, 0.85f),
                                               true});
    return p;
}

const Palette& RainbowRoadPalette() {
    static const Palette p = Make("RainbowRoad", {Color(0.3f, 0.85f, 0.95f), Color(1, 1, 1), Color(0.9f, 0.4f, 0.8f),
                                                  Color(1, 0.8f, 1), Color(0.4f, 0.95f, 0.5f), Color(1, 0.5f, 0.3f),
                                                  Color(0.6f, 0.5f, 1), Color(1, 1, 1), Color(1, 1, 1), Color(1, 0.2f, 0.9f),
                                                  Color(0.4f, 0.3f, 0.6f), Color(1, 0.6f, 0), Color(0.95f, 0.3f, 0.6f),
                                                  Color(0.3f, 0.95f, 0.7f), Color(0.95f, 0.9f, 0.2f), Color(0.9f, 0.95f, 1),
                                                  Color(), Color(0.5f, 1, 0.9f), Color(0.7f, 0.6f, 0.95f),
                                                  Color(0.5f, 0.3f, 0.7f), Color(0.5f, 0.9f, 1), Color(0.95f, 0.6f, 0.85f),
                                                  Color(1, 0.75f, 0.9f), true});
    return p;
}

}  // namespace content::street
