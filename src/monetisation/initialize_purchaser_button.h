#pragma once
#include "monetisation/product_iap.h"
#include "platform/core/component.h"

// Fills its object with one store button per catalogue product of one kind, copied from a template.
class InitializePurchaserButton : public engine::Cloneable<InitializePurchaserButton> {
public:
    ModificationType Type = ModificationType::Coin;
    ObjectHandle itemButton;  // the template button, a hidden child of this object afterwards

    void onFirstFrame() override;
    void CreateButton();
};
