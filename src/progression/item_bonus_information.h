#pragma once
#include "platform/core/component.h"
#include "platform/core/math.h"

// What a mystery-box prize display stands for: its prize code (0 coins, 1 keys, 2 hoverboards, 3 head
// starts, 4 score boosters), the index of its name and description in the localised prize tables, and
// the smallest and largest amount it gives.
class ItemBonusInformation : public engine::Cloneable<ItemBonusInformation> {
public:
    int codeItem = 0;
    int indexInfo = 0;
    engine::Vec2 valueItem{0, 0};
};
