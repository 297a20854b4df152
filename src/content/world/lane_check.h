#pragma once
#include <string>
#include <vector>

#include "content/world/segment_plan.h"

namespace content::street {

// Whether the hero can always get through: for every ordered pair of segment kinds a scene can play
// back to back (including variants and every alternative), from every lane that is open where the
// first one starts, some sequence of lane changes reaches the end of the second. Fences, bars, cones
// and climbable ramps do not close a lane; parked vehicles and walls close theirs over their length;
// an oncoming vehicle closes its lane from its start back to where it meets the hero.
struct LaneProblem {
    std::string first, second;
    int lane = 0;
};

// Street distance an oncoming vehicle covers before it meets the hero, at any speed: both speeds
// grow with the game speed, so the meeting point is fixed.
constexpr float kOncomingReach = 30.0f;
// Street distance a lane change needs with both lanes open.
constexpr float kLaneChangeDistance = 6.0f;

std::vector<LaneProblem> CheckScene(const ScenePlan& scene);

// The open lanes of `plans` (placed end to end) at street position z, as a bit mask (bit 0 = lane -1).
int OpenLanes(const std::vector<const SegmentPlan*>& plans, float z);

}  // namespace content::street
