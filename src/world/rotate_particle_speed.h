#pragma once
#include "platform/core/component.h"

// Aims the speed streaks of a flight at the screen's shape: wider screens turn them further.
class RotateParticleSpeed : public engine::Cloneable<RotateParticleSpeed> {
public:
    float numChange = 15;

    // The yaw in degrees for a screen of `width` × `height` pixels.
    float AngleFor(int width, int height) const;

    void onFrame() override;
};
