#include "content/world/lane_check.h"

#include <cmath>

namespace content::street {

namespace {
constexpr float kSample = 0.5f;

int LaneBit(int lane) { return 1 << (lane + 1); }

// The blocked street interval of one obstacle of a segment starting at `start`.
bool Blocks(const ObstaclePlan& o, float segmentStart, float segmentLength, float z) {
    float centre = segmentStart + 0.5f * segmentLength + o.z;
    float half = 0.5f * PieceLength(o.kind);
    switch (o.kind) {
        case PieceKind::parked:
        case PieceKind::wall:
            return z >= centre - half && z <= centre + half;
        case PieceKind::oncoming:
            return z >= centre - half - kOncomingReach && z <= centre + half;
        default:
            return false;
    }
}

const SegmentPlan* FindKind(const ScenePlan& scene, const std::string& code) {
    for (const SegmentPlan& k : scene.kinds)
        if (k.code == code) return &k;
    return nullptr;
}

// Every kind that can stand in slot `code`: itself and its variants.
std::vector<const SegmentPlan*> SlotKinds(const ScenePlan& scene, const std::string& code) {
    std::vector<const SegmentPlan*> out;
    if (const SegmentPlan* k = FindKind(scene, code)) {
        out.push_back(k);
        for (const std::string& v : k->variants)
            if (const SegmentPlan* alt = FindKind(scene, v)) out.push_back(alt);
    }
    return out;
}

bool ThroughFrom(const std::vector<const SegmentPlan*>& plans, int startLane) {
    float total = 0;
    for (const SegmentPlan* p : plans) total += p->length;
    int reachable = LaneBit(startLane) & OpenLanes(plans, 0);
    if (!reachable) return true;  // not a lane the hero can be in here
    // `pending[l]` holds the street position at which a lane change into l completes.
    float pending[3] = {-1, -1, -1};
    for (float z = 0; z < total; z += kSample) {
        int open = OpenLanes(plans, z);
        for (int l = -1; l <= 1; ++l)
            if (pending[l + 1] >= 0 && z >= pending[l + 1]) {
                reachable |= LaneBit(l) & open;
                pending[l + 1] = -1;
            }
        reachable &= open;
        if (!reachable) {
            bool changing = pending[0] >= 0 || pending[1] >= 0 || pending[2] >= 0;
            if (!changing) return false;
            continue;
        }
        // Start changes towards neighbours whose lane and ours stay open for the whole change.
        for (int l = -1; l <= 1; ++l) {
            if (!(reachable & LaneBit(l))) continue;
            for (int n : {l - 1, l + 1}) {
                if (n < -1 || n > 1 || (reachable & LaneBit(n)) || pending[n + 1] >= 0) continue;
                bool clear = true;
                for (float s = z; s <= z + kLaneChangeDistance && clear; s += kSample)
                    clear = (OpenLanes(plans, s) & (LaneBit(l) | LaneBit(n))) == (LaneBit(l) | LaneBit(n));
                if (clear) pending[n + 1] = z + kLaneChangeDistance;
            }
        }
    }
    return true;
}
}  // namespace

int OpenLanes(const std::vector<const SegmentPlan*>& plans, float z) {
    int open = 0b111;
    float start = 0;
    for (const SegmentPlan* p : plans) {
        for (const auto* list : {&p->obstacles, &p->insteads})
            for (const ObstaclePlan& o : *list)
                if (Blocks(o, start, p->length, z)) open &= ~LaneBit(o.lane);
        start += p->length;
    }
    return open;
}

std::vector<LaneProblem> CheckScene(const ScenePlan& scene) {
    std::vector<LaneProblem> problems;
    const auto& codes = scene.codeList;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        // The street wraps to its first code at the end of an ordinary scene.
        const std::string& nextCode = codes[(i + 1) % codes.size()];
        for (const SegmentPlan* a : SlotKinds(scene, codes[i]))
            for (const SegmentPlan* b : SlotKinds(scene, nextCode))
                for (int lane = -1; lane <= 1; ++lane)
                    if (!ThroughFrom({a, b}, lane)) problems.push_back({a->code, b->code, lane});
    }
    return problems;
}

}  // namespace content::street
