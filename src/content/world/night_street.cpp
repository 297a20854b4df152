/*
 * Fills a ScenePlan with ten segment kinds and the order they play in. It is data only:
 * BuildSegmentTemplate turns a plan into objects. Each segment keeps the default length of 30, so
 * z runs from -15 to 15 around its centre.
 */
#include "content/world/segment_plan.h"
#include "content/world/street_palette.h"

namespace content::street {

// A neon night street: dark asphalt with cyan lines, lit windows, headlights coming at the hero.
ScenePlan NightStreet() {
    using P = PieceKind;
    using T = TypeItems;
    ScenePlan s;
    s.name = "NightStreet";
    s.palette = &NightPalette();
    SegmentPlan n00{.code = "N00", .trafficLights = true};
    n00.obstacles = {{P::cones, 1, 4}};
    n00.coins = {{-1, -12, 8}, {0, 4, 4}};
    n00.pickups = {{T::key, 0, 10, 30}};

    // Variants keep the distance rule noted at SegmentPlan: N05 and N06 sit four and five places
    // ahead of N01, while later kinds reach five or six places back, as N07 does to N02 and N01.
    SegmentPlan n01{.code = "N01", .variants = {"N05", "N06"}, .percentRan = 60, .supportMenu = false};
    n01.obstacles = {{P::oncoming, -1, 6}, {P::bar, 0, 0}};
    n01.coins = {{1, -12, 10}};
    n01.pickups = {{T::magnet, 0, 10, 40}};

    SegmentPlan n02{.code = "N02", .variants = {"N06", "N07"}, .percentRan = 60, .supportMenu = false};
    n02.obstacles = {{P::rampParked, -1, 0}, {P::parked, 1, 3}, {P::fence, 0, 6}};
    // The first line climbs the ramp vehicle, which covers z -9 to 9: coins at z -9, -7, -5 and -3
    // rise by 0.72 each, from 1.0 to 3.16. The second runs level along the roof at 3.9.
    n02.coins = {{-1, -9, 4, 2.0f, 1.0f, 0, 0.36f}, {-1, -1, 4, 2.5f, 3.9f}};
    n02.pickups = {{T::sneaker, 0, -8, 50}};

    SegmentPlan n03{.code = "N03", .variants = {"N07", "N08"}, .percentRan = 60, .supportMenu = false, .overpass = true};
    n03.obstacles = {{P::fence, -1, -4}, {P::fence, 0, -4}, {P::bar, 1, -4}, {P::cones, 0, 8}};
    // Six coins 2.4 apart run from z -10 to 2, which puts the top of the arc at z -4, over the
    // fence.
    n03.coins = {{0, -10, 6, 2.4f, 1.0f, 2.5f}};
    n03.pickups = {{T::xpoint, 1, 8, 35}};

    SegmentPlan n04{.code = "N04", .variants = {"N08", "N09"}, .percentRan = 60, .supportMenu = false};
    n04.obstacles = {{P::wall, 0, 2}, {P::fence, 1, 0}};
    n04.coins = {{-1, -12, 10}};
    n04.pickups = {{T::hoverboard, 1, 10, 40}};

    SegmentPlan n05{.code = "N05", .variants = {"N09", "N00"}, .percentRan = 60, .supportMenu = false};
    n05.obstacles = {{P::oncoming, 0, 8}, {P::cones, 1, -3}};
    n05.coins = {{-1, -12, 10}};
    n05.pickups = {{T::mysteryBox, -1, 12, 25}};

    SegmentPlan n06{.code = "N06", .variants = {"N00"}, .percentRan = 60, .supportMenu = false, .trafficLights = true};
    // The cones' last 0 indexes insteads, pairing them with the fence at the same lane and z.
    n06.obstacles = {{P::bar, -1, 0}, {P::bar, 0, 0}, {P::cones, 1, 0, 70, 0}};
    n06.insteads = {{P::fence, 1, 0}};
    n06.coins = {{0, -12, 10}};
    n06.pickups = {{T::trampoline, 1, 10, 30}};

    SegmentPlan n07{.code = "N07", .variants = {"N01", "N02"}, .percentRan = 60};
    n07.obstacles = {{P::rampParked, 0, 0}, {P::fence, -1, 6}};
    n07.coins = {{0, -9, 4, 2.0f, 1.0f, 0, 0.36f}, {0, -1, 4, 2.5f, 3.9f}};
    n07.pickups = {{T::jetpack, 1, 4, 25}};

    SegmentPlan n08{.code = "N08", .variants = {"N02", "N03"}, .percentRan = 60, .tunnel = true};
    n08.obstacles = {{P::cones, -1, -6}, {P::bar, 1, 4}};
    n08.coins = {{0, -12, 10}};
    n08.pickups = {{T::startTunner, 0, -14}, {T::endTunner, 0, 14}, {T::missions, 1, -6}, {T::challenge, -1, 6}};

    SegmentPlan n09{.code = "N09", .variants = {"N03", "N04"}, .percentRan = 60};
    n09.obstacles = {{P::cones, 0, -6}};
    n09.coins = {{1, 0, 4}};
    n09.coinInsteads = {{0, 4, 4}};
    // The balloon's last 0 likewise picks the first line of coinInsteads.
    n09.pickups = {{T::balloon, 0, 6, 20, 1.2f, 0}, {T::nextGate, 1, -6, 40}, {T::roadBonus, -1, 10, 15},
                   {T::hoverbike, 1, 12, 20}, {T::headStart, -1, -10, 20}, {T::scoreBooster, 1, -12, 20}};

    s.kinds = {n00, n01, n02, n03, n04, n05, n06, n07, n08, n09};
    s.codeList = {"N00", "N01", "N02", "N03", "N04", "N05", "N06", "N07", "N08", "N09"};
    return s;
}

}  // namespace content::street
