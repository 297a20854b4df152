/*
 * Lays out the industrial street as ten segment kinds and their playing order, in the same form as
 * the day street. Container rows and ramps carry raised coin lines, while walls, parked and
 * oncoming vehicles close lanes and force a change. Variants keep to kinds at least four places
 * further on or earlier in the list. After the last code the lane check wraps to I00, so I09 and
 * its variants must also lead into that one.
 */
#include "content/world/segment_plan.h"
#include "content/world/street_palette.h"

namespace content::street {

// A dusty industrial zone: rust and concrete, container rows to run on, turning fans, barricades.
ScenePlan IndustrialStreet() {
    using P = PieceKind;
    using T = TypeItems;
    ScenePlan s;
    s.name = "IndustrialStreet";
    // The plan holds a pointer, not a copy, so the palette has to stay alive as long as the plan
    // is used.
    s.palette = &IndustrialPalette();
    SegmentPlan i00{.code = "I00", .windmills = true};
    i00.obstacles = {{P::cones, 0, 6}};
    i00.coins = {{1, -12, 8}};
    i00.pickups = {{T::key, -1, 8, 30}};

    SegmentPlan i01{.code = "I01", .variants = {"I05", "I06"}, .percentRan = 60, .supportMenu = false};
    i01.obstacles = {{P::containers, -1, 0}, {P::containers, 1, 0}, {P::fence, 0, 4}};
    // Three coins 2.0 apart climb from -8 to -2, and 1.0 + 0.5 * 6 = 4.0 is the height at which
    // the second row carries on along the containers.
    i01.coins = {{-1, -8, 3, 2.0f, 1.0f, 0, 0.5f}, {-1, -2, 4, 2.5f, 4.0f}};
    i01.pickups = {{T::magnet, 0, -8, 40}};

    SegmentPlan i02{.code = "I02", .variants = {"I07"}, .percentRan = 60, .overpass = true};
    // Both outer lanes are closed at the same place, so the middle must stay passable here; its
    // coins show the way.
    i02.obstacles = {{P::wall, -1, 2}, {P::wall, 1, 2}};
    i02.coins = {{0, -12, 10}};
    i02.pickups = {{T::xpoint, 0, 12, 35}};

    SegmentPlan i03{.code = "I03", .variants = {"I07", "I08"}, .percentRan = 60, .supportMenu = false};
    i03.obstacles = {{P::oncoming, 1, 10}, {P::cones, -1, 0}};
    // These coins lie in the oncoming vehicle's lane. With its centre at 10 and a reach of 30, the
    // lane check counts that lane as closed from before -20, so another lane has to stay open.
    i03.coins = {{1, -12, 10}};
    i03.pickups = {{T::sneaker, -1, 10, 40}};

    SegmentPlan i04{.code = "I04", .variants = {"I08", "I09"}, .percentRan = 60, .supportMenu = false, .windmills = true};
    // Bars across all three lanes leave no way round, so the hero has to duck; the lane check
    // still counts the lanes as open.
    i04.obstacles = {{P::bar, -1, -2}, {P::bar, 0, -2}, {P::bar, 1, -2}, {P::fence, 0, 8, 60, 0}};
    i04.insteads = {{P::cones, 0, 8}};
    i04.coins = {{0, -12, 4}, {1, 2, 4}};
    i04.pickups = {{T::hoverboard, -1, 8, 40}};

    SegmentPlan i05{.code = "I05", .variants = {"I09", "I00"}, .percentRan = 60};
    // The parked vehicle closes the left lane beside the containers, which leaves the right lane
    // as the way through at street level.
    i05.obstacles = {{P::containers, 0, 0}, {P::parked, -1, 4}};
    i05.coins = {{0, -8, 3, 2.0f, 1.0f, 0, 0.5f}, {0, -2, 4, 2.5f, 4.0f}};
    i05.pickups = {{T::trampoline, 1, 0, 30}};

    SegmentPlan i06{.code = "I06", .variants = {"I00", "I01"}, .percentRan = 60, .supportMenu = false};
    i06.obstacles = {{P::parked, 0, -3}, {P::cones, 1, 6}};
    i06.coins = {{-1, -12, 10}};
    i06.pickups = {{T::mysteryBox, 1, -8, 25}, {T::jetpack, -1, 12, 20}};

    SegmentPlan i07{.code = "I07", .variants = {"I01", "I02"}, .percentRan = 60};
    i07.obstacles = {{P::rampParked, -1, 0}, {P::fence, 1, 2}};
    i07.coins = {{-1, -9, 4, 2.0f, 1.0f, 0, 0.36f}, {-1, -1, 4, 2.5f, 3.9f}};
    i07.pickups = {{T::hoverbike, 0, 8, 20}};

    SegmentPlan i08{.code = "I08", .variants = {"I02", "I03"}, .percentRan = 60, .tunnel = true};
    i08.obstacles = {{P::fence, -1, 0}, {P::cones, 1, -6}};
    i08.coins = {{0, -12, 10}};
    // Start and end markers sit 14 either side of the middle and belong with the tunnel flag.
    i08.pickups = {{T::startTunner, 0, -14}, {T::endTunner, 0, 14}, {T::missions, -1, 8}, {T::challenge, 1, 8}};

    SegmentPlan i09{.code = "I09", .variants = {"I03", "I04"}, .percentRan = 60, .windmills = true};
    i09.obstacles = {{P::cones, 1, 0}};
    i09.coins = {{-1, 2, 4}};
    // The alternative row has the same start and count, moved from the left lane to the middle.
    i09.coinInsteads = {{0, 2, 4}};
    i09.pickups = {{T::balloon, 0, 4, 20, 1.2f, 0}, {T::nextGate, -1, -6, 40}, {T::roadBonus, 1, 10, 15},
                   {T::headStart, 0, -12, 20}, {T::scoreBooster, -1, 12, 20}};

    // The segments are copied in here, so later changes to the local plans would not reach the
    // scene.
    s.kinds = {i00, i01, i02, i03, i04, i05, i06, i07, i08, i09};
    s.codeList = {"I00", "I01", "I02", "I03", "I04", "I05", "I06", "I07", "I08", "I09"};
    return s;
}

}  // namespace content::street
