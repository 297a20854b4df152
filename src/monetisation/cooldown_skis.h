#pragma once
#include "monetisation/cooldown_box.h"

// The menu's free-hoverboard box.
class CooldownSkis : public engine::Cloneable<CooldownSkis, CooldownBox> {
protected:
    Reward Names() const override;
};
