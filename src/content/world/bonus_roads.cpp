#include "content/world/segment_plan.h"
#include "content/world/street_palette.h"

namespace content::street {

namespace {
// A bonus road of floating platforms: coin lines and bonus boxes, a few low fences to hop.
ScenePlan BonusRoad(const std::string& name, const Palette& pal, char letter) {
    using P = PieceKind;
    using T = TypeItems;
    ScenePlan s;
    s.name = name;
    s.palette = &pal;
    s.bonus = true;
    auto code = [&](int i) { return std::string(1, letter) + "0" + std::to_string(i); };
    for (int i = 0; i < 8; ++i) {
        SegmentPlan seg{.code = code(i), .platforms = true};
        int lane = i % 3 - 1;
        seg.coins = {{lane, -12, 10}, {-lane, -6, 6, 2.4f, 1.0f, 2.0f}};
        seg.pickups = {{T::boxBonus, (lane + 2) % 3 - 1, 6, 60}};
        if (i % 2 == 1) seg.obstacles = {{P::fence, -lane, 6}};
        if (i == 2) seg.pickups.push_back({T::magnet, lane, 0, 50});
        if (i == 5) seg.pickups.push_back({T::xpoint, -lane, 10, 50});
        // Even kinds may be swapped for the next odd one, so no two bonus rides are the same.
        if (i % 2 == 0) {
            seg.variants = {code(i + 1)};
            seg.percentRan = 25;
        }
        s.kinds.push_back(seg);
        s.codeList.push_back(seg.code);
    }
    return s;
}
}  // namespace

ScenePlan GoldBonusRoad() { return BonusRoad("GoldBonusRoad", GoldRoadPalette(), 'B'); }
ScenePlan RainbowBonusRoad() { return BonusRoad("RainbowBonusRoad", RainbowRoadPalette(), 'R'); }

}  // namespace content::street
