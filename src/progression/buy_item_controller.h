#pragma once
#include "platform/core/component.h"
#include "state/modules.h"

// The total label of a consumable row of the shop: how many the player holds ("Total 3"), or
// "Use right away" for the mystery box.
class BuyItemController : public engine::Cloneable<BuyItemController> {
public:
    int codeItem = 0;
    TextHandle textTotal;

    void LoadDataNow();
    void onShow() override { LoadDataNow(); }
};
