#pragma once
#include "platform/core/component.h"

// Shows the segment pool together with its own object and hides it with it.
class CheckActiveMain : public engine::Cloneable<CheckActiveMain> {
public:
    void onShow() override;
    void onHide() override;
};
