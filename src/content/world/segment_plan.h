#pragma once
#include <string>
#include <vector>

#include "state/game_types.h"

namespace content::street {

struct Palette;

// Barrier pieces a segment is made of. Lengths along z are fixed per kind (see PieceLength).
enum class PieceKind {
    fence,       // low fence: jump it
    bar,         // high bar on posts: duck under it
    cones,       // traffic cones: only slow the hero down
    parked,      // parked vehicle: dodge it
    rampParked,  // parked vehicle behind a ramp: climb it and run on its roof
    oncoming,    // vehicle driving at the hero with horn and lights
    wall,        // police barricade wall: dodge it, its sides are wall bumps
    containers,  // container row behind a ramp, a roof to run on
};

float PieceLength(PieceKind kind);

struct ObstaclePlan {
    PieceKind kind;
    int lane;     // -1, 0, 1
    float z;      // centre, from the segment's centre
    int percentShow = 100;
    int other = -1;  // index into the segment's alternative obstacles
};

// A line of coins in one lane; each line is one coin group.
struct CoinPlan {
    int lane;
    float z;           // first coin
    int count;
    float spacing = 2.5f;
    float height = 1.0f;
    float arc = 0;      // extra height in the middle of the line (over a fence or a gap)
    float slope = 0;    // height gained per unit along z (up a ramp)
};

struct PickupPlan {
    TypeItems type;
    int lane;
    float z;
    int percentShow = 100;
    float height = 1.2f;
    int otherCoins = -1;  // index into the segment's alternative coin lines, shown instead
};

struct SegmentPlan {
    std::string code;
    float length = 30;
    // Kinds that may take this one's place. The streamer only takes a pooled kind that is not on the
    // street: before this one in the pool and more than the chain's length back, or at least the
    // chain's length (4) ahead; a kind placed in between never appears.
    std::vector<std::string> variants;
    int percentRan = 0;
    bool supportMenu = true;
    std::vector<ObstaclePlan> obstacles;
    std::vector<ObstaclePlan> insteads;
    std::vector<CoinPlan> coins;
    std::vector<CoinPlan> coinInsteads;
    std::vector<PickupPlan> pickups;
    bool trafficLights = false;
    bool tunnel = false;
    bool windmills = false;
    bool overpass = false;   // a road bridge across the middle of the segment
    bool platforms = false;  // crumbling bonus-road platforms instead of solid ground
};

struct ScenePlan {
    std::string name;
    const Palette* palette = nullptr;
    bool bonus = false;
    std::vector<SegmentPlan> kinds;     // every kind the scene uses once
    std::vector<std::string> codeList;  // the order the street plays them
};

// Every scene of the street: the ordinary ones first, then the bonus roads.
const std::vector<ScenePlan>& AllScenes();
std::vector<int> NormalSceneIndexes();
std::vector<int> BonusSceneIndexes();

ScenePlan DayStreet();
ScenePlan NightStreet();
ScenePlan IndustrialStreet();
ScenePlan GoldBonusRoad();
ScenePlan RainbowBonusRoad();

}  // namespace content::street
