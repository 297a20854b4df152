#pragma once
#include "platform/core/component.h"
#include "platform/render/material.h"

// Turns the sky slowly, `speed` degrees per second, unless effects are at their lowest.
class RotateSkyBox : public engine::Cloneable<RotateSkyBox> {
public:
    engine::MaterialPtr myMatSky;
    float speed = 1.0f;

    void onFrame() override;
};
