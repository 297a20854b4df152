#pragma once
#include "content/world/segment_plan.h"
#include "content/world/street_kit.h"
#include "content/world/street_palette.h"

namespace content::street {

// A barrier of `plan.kind` under `parent`, centred at the plan's lane and z.
engine::SceneObject& BuildObstacle(engine::Runtime& rt, engine::SceneObject& parent, const Palette& pal,
                                   const ObstaclePlan& plan);

// A coin; airborne coins show only while the hero is in the air.
engine::SceneObject& BuildCoin(engine::Runtime& rt, engine::SceneObject& parent, const Palette& pal,
                               engine::Vec3 position, bool airborne = false);

// Any other pickup or zone.
engine::SceneObject& BuildPickup(engine::Runtime& rt, engine::SceneObject& parent, const Palette& pal,
                                 const PickupPlan& plan, bool airborne = false);

}  // namespace content::street
