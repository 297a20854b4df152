#pragma once
#include "content/world/segment_plan.h"
#include "content/world/street_kit.h"
#include "content/world/street_palette.h"

namespace content::street {

// Road surface, kerbs and lane markings, with the ground collider.
void BuildGround(engine::Runtime& rt, engine::SceneObject& segment, const Palette& pal, float length);
// Houses along both sides; the group is hidden at the lowest effects level.
engine::SceneObject& BuildSides(engine::Runtime& rt, engine::SceneObject& segment, const Palette& pal, float length,
                                int seed);
void BuildTrafficLights(engine::Runtime& rt, engine::SceneObject& parent, const Palette& pal, float z);
void BuildTunnel(engine::Runtime& rt, engine::SceneObject& parent, const Palette& pal, float length);
// A road bridge across the street at `z`, high over the lanes.
void BuildOverpass(engine::Runtime& rt, engine::SceneObject& parent, const Palette& pal, float z);
void BuildWindmills(engine::Runtime& rt, engine::SceneObject& parent, const Palette& pal, float length);
// The bonus road's crumbling platforms, one row per lane; returns their group.
engine::SceneObject& BuildPlatforms(engine::Runtime& rt, engine::SceneObject& segment, const Palette& pal,
                                    float length);

}  // namespace content::street
