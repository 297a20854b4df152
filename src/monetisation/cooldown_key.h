#pragma once
#include "monetisation/cooldown_box.h"

// The menu's free-key box.
class CooldownKey : public engine::Cloneable<CooldownKey, CooldownBox> {
protected:
    Reward Names() const override;
};
