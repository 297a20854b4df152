#pragma once
#include "content/world/segment_plan.h"
#include "content/world/street_palette.h"
#include "platform/core/runtime.h"

namespace content::street {

// The segment template of one plan: ground (or bonus platforms), sides, barriers, coin lines and
// pickups, described to the streamer by its TerrainInformation.
engine::SceneObject& BuildSegmentTemplate(engine::Runtime& rt, const SegmentPlan& plan, const Palette& pal);

}  // namespace content::street
