#pragma once
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/world_bend.h"

// Bends the whole world slowly and at random: each of the four bend values wanders between its
// limits in straight runs whose slope grows with the game speed.
class CurvedController : public engine::Cloneable<CurvedController> {
public:
    engine::Handle<engine::WorldBend> myCurved;
    float maxXBend = 0, minXBend = 0;
    float maxXBias = 0, minXBias = 0;
    float maxYBend = 0, minYBend = 0;
    float maxYBias = 0, minYBias = 0;
    engine::Vec2 speedXBend{-0.01f, 0.01f};
    engine::Vec2 speedYBend{-0.01f, 0.01f};
    engine::Vec2 speedXBias{-0.01f, 0.01f};
    engine::Vec2 speedYBias{-0.01f, 0.01f};
    bool mesRunXBend = false, mesRunYBend = false, mesRunXBias = false, mesRunYBias = false;
    float valueXBend = 0, valueYBend = 0, valueXBias = 0, valueYBias = 0;

    void onFirstFrame() override;
    void onPhysicsStep() override;
};
