/*
 * Lays out the day street as data: ten segment kinds, each with its obstacles, coin rows and
 * pickups, plus the order they are played in. Lanes run from -1 to 1 and an obstacle's position
 * counts from the middle of its segment. Variants name other kinds that may take a slot, and here
 * they sit at least four places further on or earlier in the list. CheckScene in lane_check.cpp
 * tries neighbouring slots with all their variants, so a changed obstacle matters to more pairs
 * than its own.
 */
#include "content/world/segment_plan.h"
#include "content/world/street_palette.h"

namespace content::street {

// A bright day street: red-brick and sky-blue houses, white fences, colourful parked cars.
ScenePlan DayStreet() {
    using P = PieceKind;
    using T = TypeItems;
    ScenePlan s;
    s.name = "DayStreet";
    // Only the address is kept, so the palette must outlive the plan.
    s.palette = &DayPalette();
    SegmentPlan d00{.code = "D00", .trafficLights = true};
    d00.obstacles = {{P::fence, -1, 5}};
    d00.coins = {{0, -10, 8}};
    d00.pickups = {{T::key, 1, 8, 30}};

    // The second segment of a run keeps the middle lane free of anything that ends it (D05's bar
    // would), so a new run, a race above all, gets a moment before it needs a duck.
    SegmentPlan d01{.code = "D01", .variants = {"D06"}, .percentRan = 60, .supportMenu = false};
    d01.obstacles = {{P::fence, -1, 0}, {P::fence, 0, 0}, {P::fence, 1, 0}};
    // Fences close off every way round, so the hero has to jump. Six coins 2.4 apart run from -6
    // to 6, which centres their arc on the fences at 0.
    d01.coins = {{0, -6, 6, 2.4f, 1.0f, 2.5f}};
    d01.pickups = {{T::magnet, 1, 10, 50}};

    SegmentPlan d02{.code = "D02", .variants = {"D06", "D07"}, .percentRan = 60, .supportMenu = false};
    d02.obstacles = {{P::parked, -1, -3}, {P::parked, 1, 6}, {P::bar, 0, 10}};
    d02.coins = {{0, -12, 9}};

    SegmentPlan d03{.code = "D03", .variants = {"D07", "D08"}, .percentRan = 60};
    d03.obstacles = {{P::rampParked, 0, 0}, {P::cones, 1, 5}};
    // The first row climbs the ramp: four coins 2.0 apart reach -1, and 1.0 + 0.36 * 8 = 3.88
    // meets the second row, which starts there at 3.9.
    d03.coins = {{0, -9, 4, 2.0f, 1.0f, 0, 0.36f}, {0, -1, 4, 2.5f, 3.9f}};
    d03.pickups = {{T::sneaker, -1, 0, 60}};

    SegmentPlan d04{.code = "D04", .variants = {"D09"}, .percentRan = 60, .supportMenu = false};
    d04.obstacles = {{P::oncoming, 1, 5}, {P::fence, -1, 0}};
    d04.coins = {{0, -12, 10}};
    d04.pickups = {{T::hoverboard, -1, 10, 40}};

    SegmentPlan d05{.code = "D05", .variants = {"D09", "D00"}, .percentRan = 60, .supportMenu = false, .trafficLights = true, .overpass = true};
    d05.obstacles = {{P::cones, -1, 0}, {P::cones, 1, 0}, {P::bar, 0, 4}};
    d05.coins = {{-1, -12, 8}};
    d05.pickups = {{T::mysteryBox, 0, 8, 25}};

    SegmentPlan d06{.code = "D06", .variants = {"D00", "D01"}, .percentRan = 60};
    // Wall and parked vehicle stand side by side, leaving the middle as the one open lane; the
    // coins lead into it.
    d06.obstacles = {{P::wall, -1, 2}, {P::parked, 1, 2}};
    d06.coins = {{0, -12, 10}};
    d06.pickups = {{T::xpoint, 0, 12, 40}};

    SegmentPlan d07{.code = "D07", .variants = {"D01", "D02"}, .percentRan = 60, .supportMenu = false};
    d07.obstacles = {{P::rampParked, 1, 0}, {P::bar, -1, 0}, {P::fence, 0, -8, 60, 0}};
    // The cones share the fence's lane and place as its alternative. OpenLanes looks at both
    // lists, and neither piece closes a lane.
    d07.insteads = {{P::cones, 0, -8}};
    d07.coins = {{1, -9, 4, 2.0f, 1.0f, 0, 0.36f}, {1, -1, 4, 2.5f, 3.9f}};
    d07.pickups = {{T::trampoline, -1, 10, 30}};

    SegmentPlan d08{.code = "D08", .variants = {"D02", "D03"}, .percentRan = 60, .supportMenu = false, .tunnel = true};
    d08.obstacles = {{P::bar, -1, -5}, {P::fence, 1, 0}, {P::cones, 1, 8}};
    d08.coins = {{1, -12, 10}};
    // The two tunnel markers bracket the segment, 14 before and 14 after its middle, and go with
    // the tunnel flag above.
    d08.pickups = {{T::startTunner, 0, -14}, {T::endTunner, 0, 14}, {T::missions, 0, 0}, {T::challenge, -1, 8}};

    SegmentPlan d09{.code = "D09", .variants = {"D03", "D04"}, .percentRan = 60};
    d09.obstacles = {{P::fence, 1, 4}};
    d09.coins = {{0, 4, 4}};
    d09.coinInsteads = {{-1, 4, 4}};
    d09.pickups = {{T::nextGate, 0, 0, 50}, {T::balloon, -1, 8, 20, 1.2f, 0}, {T::roadBonus, 1, 10, 15},
                   {T::scoreBooster, 0, -8, 20}, {T::headStart, 1, -8, 20}, {T::jetpack, 0, 12, 25},
                   {T::hoverbike, -1, -10, 20}};

    s.kinds = {d00, d01, d02, d03, d04, d05, d06, d07, d08, d09};
    // The lane check looks codes up in kinds and silently passes over one it does not find, so a
    // new segment needs an entry in both lists.
    s.codeList = {"D00", "D01", "D02", "D03", "D04", "D05", "D06", "D07", "D08", "D09"};
    return s;
}

}  // namespace content::street
