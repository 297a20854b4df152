#include "flow/autopilot_sight.h"

#include <algorithm>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/core/scene_object.h"
#include "state/modules.h"
#include "world/barrier_information.h"
#include "world/terrain_controller.h"

namespace {

constexpr float kLaneWidth = 5.0f;
constexpr float kLaneHalf = 1.1f;     // part of a lane the hero's body occupies
constexpr float kDuckClear = 1.5f;    // parts starting this high above the ground pass over a duck
constexpr float kJumpClear = 1.5f;    // parts ending this low are jumped
constexpr float kRampGap = 2.0f;      // a roof this close behind a ramp is reached by running up it

struct Part {
    engine::Bounds box;
    const BarrierInformation* info;
};

bool InLane(const engine::Bounds& b, int lane) {
    const float x = kLaneWidth * static_cast<float>(lane);
    return b.min().x < x + kLaneHalf && b.max().x > x - kLaneHalf;
}

// Whether a ramp in the same lane leads onto this part, so running into its front is running up.
bool ReachedByRamp(const Part& part, const std::vector<Part>& ramps, int lane) {
    for (const Part& r : ramps)
        if (InLane(r.box, lane) && r.box.min().z < part.box.min().z && r.box.max().z >= part.box.min().z - kRampGap)
            return true;
    return false;
}

}  // namespace

StreetAhead LookAhead(engine::Vec3 hero, float range) {
    StreetAhead out;
    TerrainController* terrain = TerrainController::Find();
    if (!terrain) return out;
    out.speed = terrain->numEditSpeed * Modules::speedGame * Modules::speedAddMoreUse;

    std::vector<Part> parts, ramps;
    std::vector<BarrierInformation*> found;
    for (const ObjectHandle& segment : terrain->listShowTerrain) {
        if (!segment || !segment->shown()) continue;
        found.clear();
        segment->collectInChildren(found, false);
        for (BarrierInformation* info : found) {
            engine::SceneObject* obj = info->object();
            if (!obj || !obj->shown()) continue;
            auto* collider = obj->get<engine::Collider>();
            if (!collider || !collider->isActive()) continue;
            const engine::Bounds b = collider->bounds();
            if (b.max().z < hero.z - 0.5f || b.min().z > hero.z + range) continue;
            if (info->typeBarrier == TypeBarrier::neverFall) ramps.push_back({b, info});
            else if (!info->isWallLeft && !info->isWallRight) parts.push_back({b, info});
        }
    }

    for (int lane = -1; lane <= 1; ++lane) {
        LaneThreat& threat = out.lanes[static_cast<std::size_t>(lane + 1)];
        for (const Part& p : parts) {
            if (!InLane(p.box, lane)) continue;
            // Already above it (on a roof reached by a ramp, or high in the air): nothing to avoid.
            if (hero.y > p.box.max().y - 0.3f) continue;
            // Heights count from the street (or the roof the hero runs on), not from the top of a jump.
            const float ground = hero.y > Modules::pointHeroTerrain + 2.5f ? hero.y : Modules::pointHeroTerrain;
            float distance = std::max(0.0f, p.box.min().z - hero.z);
            // Oncoming vehicles close in at about twice the street's speed.
            if (p.info->typeFalling == TypeFalling::backScene) distance *= 0.5f;
            LaneThreat::Kind kind;
            if (p.info->typeBarrier == TypeBarrier::slowSpeed || p.box.max().y < ground + kJumpClear)
                kind = LaneThreat::Kind::jump;
            else if (p.box.min().y > ground + kDuckClear)
                kind = LaneThreat::Kind::duck;
            else if (ReachedByRamp(p, ramps, lane))
                continue;
            else
                kind = LaneThreat::Kind::block;
            if (kind == LaneThreat::Kind::block) threat.blockDistance = std::min(threat.blockDistance, distance);
            if (distance < threat.distance) {
                threat.distance = distance;
                threat.kind = kind;
            }
        }
    }
    return out;
}
