#pragma once
#include "platform/core/component.h"
#include "platform/core/math.h"

// Turns its object about its local z axis while started (a board thumbnail spinning on its entry);
// stopping puts it back at its starting angle.
class RotateZModels : public engine::Cloneable<RotateZModels> {
public:
    float speedRotate = 100;  // degrees per second
    bool startStatus = false;
    engine::Vec3 originAngle;

    void StartRotate() { startStatus = true; }
    void StopRotate();

    void onPhysicsStep() override;
};
