/*
 * Turns a draw into a prize kind and pays it into the matching counter. Credit adds coins exactly
 * as given, so a coin amount must go through CoinAmount first.
 */
#include "progression/mystery_box_prize.h"

#include <algorithm>

#include "state/modules.h"
#include "state/profile_codec.h"

namespace mystery_box_prize {
namespace {

// What exceeds the cap is lost: 8 held plus 5 won under a cap of 10 gives 10.
void AddCapped(int& counter, int amount, int cap) { counter = std::min(counter + amount, cap); }

}  // namespace

Prize FromDraw(int r) {
    // The bounds are running totals, each excluding its own value: 39 is still coins, 40 is keys.
    if (r < 40) return coins;
    if (r < 60) return keys;
    if (r < 75) return hoverboards;
    if (r < 90) return headStarts;
    return scoreBoosters;
}

int CoinAmount(int drawn) {
    const int atLeast = std::max(drawn, 100);
    // Dividing by 100.0 keeps the fraction for the rounding: 250 becomes 2.5, then 2, and pays
    // 200, while 350 pays 400.
    return ProfileCodec::RoundHalfEven(atLeast / 100.0) * 100;
}

void Credit(Prize prize, int amount) {
    switch (prize) {
        case coins:
            Modules::totalCoin += amount;
            return Modules::SaveCoin();
        case keys:
            Modules::totalKey += amount;
            return Modules::SaveKey();
        case hoverboards:
            AddCapped(Modules::totalSkis, amount, Modules::maxHoverboard);
            return Modules::SaveSkis();
        case headStarts:
            AddCapped(Modules::totalHeadStart, amount, Modules::maxHeadstart);
            return Modules::SaveHeadStart();
        case scoreBoosters:
            AddCapped(Modules::totalScoreBooster, amount, Modules::maxScorebooster);
            return Modules::SaveScoreBooster();
    }
}

}  // namespace mystery_box_prize
