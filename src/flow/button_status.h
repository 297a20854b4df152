#pragma once
#include "platform/core/component.h"
#include "platform/core/math.h"

// The usable and greyed-out looks of a button: its background image on the object and its label
// and icon (the first two graphics among its children).
class ButtonStatus : public engine::Cloneable<ButtonStatus> {
public:
    engine::Color enableColorBackground{0.20f, 0.28f, 0.52f, 1};
    engine::Color enableColorText{1, 1, 1, 1};
    engine::Color disableColorBackground{0.30f, 0.32f, 0.38f, 0.85f};
    engine::Color disableColorText{0.62f, 0.64f, 0.70f, 1};

    void Enable();
    void Disable();

private:
    void Apply(bool usable, engine::Color background, engine::Color text);
};
