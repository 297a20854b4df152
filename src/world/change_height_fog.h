#pragma once
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/material.h"

// On the camera, during a balloon flight: the fog closes in and the painted city fades as the hero
// rises.
class ChangeHeightFog : public engine::Cloneable<ChangeHeightFog> {
public:
    float maxHeight = 50.0f;
    engine::Vec2 fogOrigin{70, 130};
    engine::Vec2 fogMinValue{0, 30};
    engine::MaterialPtr matBGFakeCity;
    engine::Color colorOrigin = engine::Color::white();

    void ResetValue();

    void onPhysicsStep() override;
};
