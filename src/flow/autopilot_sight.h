#pragma once
#include <array>

#include "platform/core/math.h"

// What the autopilot sees of the street ahead of the hero, lane by lane, read from the barrier parts
// of the active segments (their colliders' world bounds and their barrier data).
struct LaneThreat {
    enum class Kind { none, jump, duck, block };
    Kind kind = Kind::none;
    float distance = 1e9f;     // street distance to the nearest threat's near edge (0 when it is level)
    float blockDistance = 1e9f;  // distance to the nearest part that neither a jump nor a duck passes
};

struct StreetAhead {
    std::array<LaneThreat, 3> lanes;  // lanes -1, 0, +1
    float speed = 0;                  // street units per second towards the hero
    const LaneThreat& lane(int index) const { return lanes[static_cast<std::size_t>(index + 1)]; }
};

// Reads the street within `range` units in front of `hero` (a world position).
StreetAhead LookAhead(engine::Vec3 hero, float range);
