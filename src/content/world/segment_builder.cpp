/*
 * Turns a SegmentPlan into a template object: first the road and its surroundings, then four
 * groups for barriers, coins and their alternatives. TerrainInformation on the root receives the
 * plan's settings and pointers to those groups. Alternatives are built hidden and before the
 * pieces that refer to them, because those links are resolved by index as each piece is made.
 */
#include "content/world/segment_builder.h"

#include <cmath>
#include <vector>

#include "content/world/street_decor.h"
#include "content/world/street_kit.h"
#include "content/world/street_pieces.h"
#include "world/barrier_controller.h"
#include "world/item_information.h"
#include "world/terrain_information.h"

namespace content::street {

namespace {
// The arc term 4t(1-t) is 0 at both ends and 1 in the middle. With six coins, height 1 and arc
// 2.5, the third coin has t = 0.4 and sits at 1 + 2.5 * 0.96 = 3.4.
engine::SceneObject& BuildCoinLine(engine::Runtime& rt, engine::SceneObject& parent, const Palette& pal,
                                   const CoinPlan& line) {
    engine::SceneObject& group = AddGroup(rt, parent, "CoinLine");
    for (int i = 0; i < line.count; ++i) {
        float along = static_cast<float>(i) * line.spacing;
        // A single coin takes the middle of the arc, which also avoids dividing by zero.
        float t = line.count > 1 ? static_cast<float>(i) / static_cast<float>(line.count - 1) : 0.5f;
        float y = line.height + line.slope * along + line.arc * 4 * t * (1 - t);
        BuildCoin(rt, group, pal, engine::Vec3(LaneX(line.lane), y, line.z + along));
    }
    return group;
}
}  // namespace

engine::SceneObject& BuildSegmentTemplate(engine::Runtime& rt, const SegmentPlan& plan, const Palette& pal) {
    engine::SceneObject& root = rt.createTemplate("Segment" + plan.code);
    auto& info = root.add<TerrainInformation>();
    info.codeTerrain = plan.code;
    info.lengthTerrain = plan.length;
    info.listTerrainRan = plan.variants;
    info.percentRan = plan.percentRan;
    info.supportMenu = plan.supportMenu;

    if (plan.platforms)
        info.listObjectChilds.emplace_back(&BuildPlatforms(rt, root, pal, plan.length));
    else
        BuildGround(rt, root, pal, plan.length);
    // Summing the characters gives a code the same houses on every build: "N00" gives 78 + 48 + 48
    // = 174. Codes with the same characters in another order share a seed.
    int seed = 0;
    for (char c : plan.code) seed += c;
    if (!plan.platforms) info.objectTwoSide = &BuildSides(rt, root, pal, plan.length, seed);
    // Two units inside the low-z end: -13 for a length of 30.
    if (plan.trafficLights) BuildTrafficLights(rt, root, pal, -0.5f * plan.length + 2);
    if (plan.tunnel) BuildTunnel(rt, root, pal, plan.length);
    if (plan.windmills) BuildWindmills(rt, root, pal, plan.length);
    if (plan.overpass) BuildOverpass(rt, root, pal, 0);

    engine::SceneObject& displays = AddGroup(rt, root, "Displays");
    engine::SceneObject& insteads = AddGroup(rt, root, "Insteads");
    engine::SceneObject& coinDisplays = AddGroup(rt, root, "CoinDisplays");
    engine::SceneObject& coinInsteads = AddGroup(rt, root, "CoinInsteads");
    info.containDisplays = &displays;
    info.containInsteads = &insteads;
    info.coinDisplays = &coinDisplays;
    info.coinInsteads = &coinInsteads;

    // Filled in plan order, one entry per instead, so a plan's index can be used here directly.
    std::vector<engine::SceneObject*> alternatives;
    for (const ObstaclePlan& o : plan.insteads) {
        engine::SceneObject& alt = BuildObstacle(rt, insteads, pal, o);
        alt.setShown(false);
        alternatives.push_back(&alt);
    }
    for (const ObstaclePlan& o : plan.obstacles) {
        engine::SceneObject& barrier = BuildObstacle(rt, displays, pal, o);
        // The default of -1, or an index past the end, leaves the barrier without an alternative.
        if (o.other >= 0 && o.other < static_cast<int>(alternatives.size()))
            barrier.get<BarrierController>()->objectOther = alternatives[o.other];
    }
    for (const CoinPlan& line : plan.coins) BuildCoinLine(rt, coinDisplays, pal, line);
    std::vector<engine::SceneObject*> coinAlternatives;
    for (const CoinPlan& line : plan.coinInsteads) {
        engine::SceneObject& group = BuildCoinLine(rt, coinInsteads, pal, line);
        // The coins are hidden one by one while their group stays shown, so revealing the line
        // means showing its children.
        for (engine::SceneObject* coin : group.children()) coin->setShown(false);
        coinAlternatives.push_back(&group);
    }
    for (const PickupPlan& p : plan.pickups) {
        // Pickups share the Displays group with the barriers; only coin lines have a group of
        // their own.
        engine::SceneObject& pickup = BuildPickup(rt, displays, pal, p);
        if (p.otherCoins >= 0 && p.otherCoins < static_cast<int>(coinAlternatives.size()))
            pickup.get<ItemInformation>()->objectOther = coinAlternatives[p.otherCoins];
    }
    return root;
}

}  // namespace content::street
