#pragma once
#include "platform/core/component.h"
#include "platform/core/math.h"

// A button's usable and greyed-out looks: Enable()/Disable() set its usable flag and tint its
// background, and its label and icon (every other graphic under it).
class ButtonStatus : public engine::Cloneable<ButtonStatus> {
public:
    engine::Color enableColorBackground{0.20f, 0.78f, 0.45f, 1}, enableColorText{1, 1, 1, 1};
    engine::Color disableColorBackground{0.35f, 0.38f, 0.45f, 0.9f}, disableColorText{0.70f, 0.72f, 0.78f, 1};

    void Enable();
    void Disable();

private:
    void Apply(bool usable, engine::Color background, engine::Color text);
};
