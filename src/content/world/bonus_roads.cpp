#include "content/world/segment_plan.h"
#include "content/world/street_palette.h"

namespace content::street {

namespace {
constexpr int kBonusKinds = 8;

std::string Code(char letter, int i) { return std::string(1, letter) + "0" + std::to_string(i); }

// Each kind may be swapped for the one four places away: the streamer only takes a variant from
// before the current pool place or beyond the four segments it keeps ahead.
void AddVariant(SegmentPlan& seg, char letter, int i) {
    seg.variants = {Code(letter, i < kBonusKinds / 2 ? i + kBonusKinds / 2 : i - kBonusKinds / 2)};
    seg.percentRan = 30;
}

ScenePlan Road(const std::string& name, const Palette& pal) {
    ScenePlan s;
    s.name = name;
    s.palette = &pal;
    s.bonus = true;
    return s;
}
}  // namespace

// The gold road: long straight coin lanes that switch sides, bonus boxes at the ends, low fences
// to hop in the odd kinds.
ScenePlan GoldBonusRoad() {
    using P = PieceKind;
    using T = TypeItems;
    ScenePlan s = Road("GoldBonusRoad", GoldRoadPalette());
    for (int i = 0; i < kBonusKinds; ++i) {
        SegmentPlan seg{.code = Code('B', i), .platforms = true};
        int lane = i % 3 - 1;
        seg.coins = {{lane, -12, 10}, {-lane, -6, 6, 2.4f, 1.0f, 2.0f}};
        seg.pickups = {{T::boxBonus, (lane + 2) % 3 - 1, 6, 60}};
        if (i % 2 == 1) seg.obstacles = {{P::fence, -lane, 6}};
        if (i == 2) seg.pickups.push_back({T::magnet, lane, 0, 50});
        if (i == 5) seg.pickups.push_back({T::xpoint, -lane, 10, 50});
        AddVariant(seg, 'B', i);
        s.kinds.push_back(seg);
        s.codeList.push_back(seg.code);
    }
    return s;
}

// The rainbow road: coins arc over bars to duck and fences to jump, weaving through all three
// lanes in one segment, with keys and boxes on the high arcs.
ScenePlan RainbowBonusRoad() {
    using P = PieceKind;
    using T = TypeItems;
    ScenePlan s = Road("RainbowBonusRoad", RainbowRoadPalette());
    for (int i = 0; i < kBonusKinds; ++i) {
        SegmentPlan seg{.code = Code('R', i), .platforms = true};
        const int from = i % 2 == 0 ? -1 : 1;
        seg.coins = {{from, -13, 4}, {0, -3, 4, 2.5f, 1.0f, 2.8f}, {-from, 7, 4}};
        if (i % 3 == 0) seg.obstacles = {{P::bar, 0, 0}};
        if (i % 3 == 1) seg.obstacles = {{P::fence, 0, 1}, {P::fence, -from, 10}};
        seg.pickups = {{T::boxBonus, from, 3, 50, 2.6f}};
        if (i == 3) seg.pickups.push_back({T::key, -from, -4, 40, 2.6f});
        if (i == 6) seg.pickups.push_back({T::xpoint, 0, 12, 50});
        AddVariant(seg, 'R', i);
        s.kinds.push_back(seg);
        s.codeList.push_back(seg.code);
    }
    return s;
}

}  // namespace content::street
