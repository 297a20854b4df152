// The payout of a watched rewarded video.
#include <algorithm>

#include "platform/core/random.h"
#include "state/modules.h"
#include "state/profile_codec.h"

namespace {

// An integer from the range's lower end up to but excluding its upper end, both rounded.
int Draw(engine::Vec2 range) {
    return engine::random::range(ProfileCodec::RoundHalfEven(range.x), ProfileCodec::RoundHalfEven(range.y));
}

}  // namespace

void Modules::RewardKeysSkis() {
    if (itemBonusViewAds == "Skis") {
        totalSkis = std::min(totalSkis + Draw(numberSkisBonus), maxHoverboard);
        SaveSkis();
    } else if (itemBonusViewAds == "Key") {
        totalKey += Draw(numberKeyBonus);
        SaveKey();
    }
}
