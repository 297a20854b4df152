#pragma once
#include "platform/core/component.h"

// Spins a decoration about its own z axis.
class RotateQuads : public engine::Cloneable<RotateQuads> {
public:
    float speedRotate = 100;  // degrees per second

    void onPhysicsStep() override;
};
